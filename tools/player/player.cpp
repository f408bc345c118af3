/*
 * Drives a game in-process by counted steps: the waits and the inputs set something on the scene
 * or the clock and then step the game, so that it sees the change. Launching builds a game from
 * the options kept here, and both relaunches go through it again on the same data folder, which is
 * how a save carries over. The pointer methods here take places on the screen; those that take a
 * target find its place first and then call these.
 */
#include "player/player.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "platform/services/clock.h"
#include "platform/services/save_store.h"
#include "player/monkey.h"

namespace {

std::filesystem::path new_temporary_folder() {
    std::string name = std::filesystem::temp_directory_path() / "hearthwall-XXXXXX";
    // `mkdtemp` writes its choice over the six X's in place, so `name` is the real path from here
    // on.
    if (!mkdtemp(name.data())) throw PlayerError("cannot make a temporary folder");
    return name;
}

std::chrono::sys_seconds parse_clock(const std::string& text) {
    namespace chrono = std::chrono;
    int year = 0, hour = 0, minute = 0;
    unsigned month = 0, day = 0;
    // The date is checked as well as the count of fields, since 2026-02-30 reads as five good
    // numbers.
    const int fields = std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d", &year, &month, &day, &hour, &minute);
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    if (fields != 5 || !date.ok()) throw PlayerError(fmt::format("{} is not a time like 2026-01-31T12:00", text));
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute);
}

// Rounds to the nearest step: 0.1 s is 6 steps at 60 a second, and less than half a step is none.
int steps_in(float duration) {
    return int(std::lround(duration * SceneTime::steps_per_second));
}

}  // namespace

// The order of the members matters: `owns_folder_` must note that the folder was left empty before
// the body fills it in.
Player::Player(PlayerOptions options)
    : options_(std::move(options)),
      owns_folder_(options_.data_folder.empty()),
      launch_time_(parse_clock(options_.clock)),
      whim_(options_.seed) {
    if (owns_folder_) options_.data_folder = new_temporary_folder();
    launch();
}

Player::~Player() {
    // The game goes before the folder that it keeps its data in. The error code keeps a failed
    // removal from throwing out of a destructor.
    game_.reset();
    std::error_code ignored;
    if (owns_folder_) std::filesystem::remove_all(options_.data_folder, ignored);
}

void Player::launch() {
    // Each launch takes the next seed: 1 and then 2 by default.
    game_ = std::make_unique<Game>(GameOptions{.services = {.data_folder = options_.data_folder,
                                                            .fixed_start = launch_time_,
                                                            .language = options_.language,
                                                            .device_id = options_.device_id,
                                                            .adjust_settings = options_.adjust_settings},
                                               .seed = options_.seed++});
    scene().input.screen = options_.size;
    if (!options_.state.empty()) write_first_state();
    // Cleared so that a relaunch goes on from the saved game and does not write the first state
    // over it.
    options_.state.clear();
    if (options_.prepare_services) options_.prepare_services(services());

    game_->launch();
    if (options_.from_launch) return;
    constexpr float longest_launch = 60;
    if (!wait_for([this] { return scene().name() == scene_names::main; }, longest_launch))
        throw PlayerError("the main scene did not load");
    wait(0.1f);
}

void Player::write_first_state() const {
    const std::optional<PlayerState> state = new_game_with(options_.state);
    if (!state) throw PlayerError("the state is not a save record");
    if (!services().saves().save(std::string(save_identifier), write_record(*state)))
        throw PlayerError(services().saves().last_error());
}

void Player::relaunch() {
    game_->quit();
    relaunch_unsaved();
}

void Player::relaunch_unsaved() {
    // The clock belongs to the old game, so it is read before the reset. Starting from it keeps
    // the hours that were skipped.
    launch_time_ = services().clock().utc_now();
    // Without this the new game would be built, on the same folder, while the old one still lived.
    game_.reset();
    launch();
}

GameManger& Player::state() const {
    return sole<GameManger>();
}

std::string Player::record() const {
    return write_record(state());
}

void Player::step(int count) {
    for (; count > 0; --count, ++steps_) game_->step();
}

void Player::wait(float duration) {
    step(steps_in(duration));
}

bool Player::wait_for(const std::function<bool()>& condition, float limit) {
    // The condition is tried before the first step and again after the last: a limit of 0.05 s is
    // 3 steps and up to 4 tries.
    for (int steps_left = steps_in(limit); !condition(); --steps_left) {
        if (steps_left == 0) return false;
        step();
    }
    return true;
}

void Player::skip_hours(float hours) {
    services().clock().skip(std::chrono::seconds(std::lround(hours * 3600)));
    step();
}

void Player::type(std::string text) {
    if (!scene().input.wants_text) throw PlayerError("no text field has the focus");
    scene().input.text_events.push_back({TextEvent::insert, std::move(text)});
    step();
}

void Player::back() {
    scene().input.back = true;
    step(2);
}

void Player::monkey(int inputs) {
    // Drawn from the player's own random numbers, so a second call differs from the first, yet the
    // same seed repeats both.
    Monkey monkey(*this, whim_.next());
    while (inputs-- > 0) {
        // An input may have asked the game to quit; the same monkey then carries on in the new
        // launch.
        if (scene().quit_requested()) relaunch();
        monkey.act();
    }
}

void Player::press(Vec2 place, float duration) {
    scene().input.press(0, place);
    // A tap has a duration of 0, and still needs one step with the finger down for the game to see
    // it.
    step(std::max(steps_in(duration), 1));
    scene().input.release(0, place);
    step(2);
}

void Player::swipe(Vec2 from, Vec2 to) {
    constexpr int strokes = 12;
    scene().input.press(0, from);
    step();
    for (int stroke = 1; stroke <= strokes; ++stroke) {
        // The last stroke is 12/12, so the finger ends on `to` itself; a swipe of 120 units moves
        // 10 a step.
        scene().input.move(0, blend(from, to, float(stroke) / strokes));
        step();
    }
    step(strokes);  // at rest, so that a list is not flung
    scene().input.release(0, to);
    step(2);
}

#pragma once

#include <filesystem>
#include <iosfwd>

#include "scenes/game.h"

class GameManger;

struct PlayerOptions {
    /// JSON of save-record fields, laid over a new game and saved before the launch.
    std::string state;
    std::string language = "en";
    Vec2 size{1280, 720};
    std::uint64_t seed = 1;
    std::string clock = "2026-01-31T12:00";
    /// Empty: a temporary folder that goes with the player.
    std::filesystem::path data_folder;
    /// Stops at the first scene, in place of waiting for the main one.
    bool from_launch = false;
    std::string device_id;
    std::function<void(Settings&)> adjust_settings;
    /// Runs before each launch, to script the services.
    std::function<void(Services&)> prepare_services;
};

/// The player was asked for something that cannot be done.
struct PlayerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game with no window, through pointer events, as fast as it can. The `hearthwall-drive` program, the
/// tests and the benchmarks all play through it.
///
/// A target is the end of an object's path ("upgrade/close"), a visible caption in double quotes, or a place given as
/// shares of the screen ("0.5,0.5").
class Player {
public:
    explicit Player(PlayerOptions options = {});
    ~Player();

    Game& game() const { return *game_; }
    Scene& scene() const { return game_->scene; }
    Services& services() const { return game_->services; }
    template <class T>
    T& sole() const {
        return scene().sole<T>();
    }
    /// The main scene's state holder; another one after each load.
    GameManger& state() const;

    // Time, in real seconds.

    void step(int count = 1);
    void wait(float duration);
    /// False when the time runs out first.
    bool wait_for(const std::function<bool()>& condition, float limit = 600);
    void until(std::string_view target, float limit = 600);
    void skip_hours(float hours);
    /// The time that the game has run under this player, at 60 steps a second, across relaunches.
    double seconds_played() const { return double(steps_) / SceneTime::steps_per_second; }
    /// Quits as a player would, and launches again on the same data.
    void relaunch();
    /// Launches again without the save that quitting makes, as after a power cut.
    void relaunch_unsaved();

    // Input. A target in a list is first scrolled into view; one that is hidden or covered is a `PlayerError`.

    void tap(std::string_view target) { hold(target, 0); }
    void hold(std::string_view target, float duration);
    void drag(std::string_view from, std::string_view to);
    void type(std::string text);
    void back();
    /// Closes the open notices by their buttons.
    void dismiss();
    /// Random inputs: see `Monkey`.
    void monkey(int inputs);

    // Looking.

    bool sees(std::string_view target) const;
    /// Whether a tap would reach the target.
    bool can_tap(std::string_view target) const;
    std::string caption(std::string_view target) const;
    /// A line for each visible control and text.
    std::string describe_screen() const;
    /// The paths of the visible texts that do not fit.
    std::vector<std::string> clipped_texts() const;
    /// The visible texts in Hangul, each as its path and caption, less the names of players and what they typed.
    std::vector<std::string> korean_texts() const;
    std::string record() const;

private:
    void launch();
    void write_first_state() const;
    Vec2 reach(std::string_view target);
    void press(Vec2 place, float duration);
    void swipe(Vec2 from, Vec2 to);

    PlayerOptions options_;
    bool owns_folder_;
    std::chrono::sys_seconds launch_time_;
    Random whim_;
    std::uint64_t steps_ = 0;
    std::unique_ptr<Game> game_;
};

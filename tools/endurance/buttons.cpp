#include <fmt/format.h>

#include <iostream>
#include <set>

#include "core/save_record.h"
#include "core/scene_names.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "platform/widgets/button.h"
#include "platform/widgets/canvas.h"
#include "player/player.h"

namespace {

/// Long enough for a window to open or a notice to show.
constexpr float settling = 0.5f;
/// The steps that a tap takes.
constexpr int tap_steps = 3;

/// The tints and gauges of the shown images and the colours of the texts, which mark what is chosen or switched on.
void add_looks(const Widget& widget, std::string& looks) {
    if (const auto* image = dynamic_cast<const Image*>(&widget)) {
        for (const Colour& colour : {image->skin.top, image->colour})
            looks += fmt::format("{:.2f} {:.2f} {:.2f} {:.2f} ", colour.r, colour.g, colour.b, colour.a);
        looks += fmt::format("{:.2f}\n", image->fill());
    }
    if (const auto* text = dynamic_cast<const Text*>(&widget)) {
        const Colour& colour = text->style.colour;
        looks += fmt::format("{:.2f} {:.2f} {:.2f} {:.2f}\n", colour.r, colour.g, colour.b, colour.a);
    }
    for (const Widget* child : widget.shown_children()) add_looks(*child, looks);
}

/// What a player could tell apart: the screen and how it looks, the save and the rest of the scene.
std::string fingerprint(const Player& player) {
    const bool main = player.scene().name() == scene_names::main;
    std::string looks;
    add_looks(player.scene().sole<Canvas>(), looks);
    return fmt::format("{}\n{}\n{}\n{}\n{}", player.scene().name(), player.scene().hash(), player.describe_screen(),
                       looks, main ? player.record() : "");
}

void gather_buttons(Widget& widget, const Player& player, std::vector<std::string>& paths) {
    const auto* button = dynamic_cast<const Button*>(&widget);
    if (button && button->enabled) {
        const std::string path = widget.object().path();
        if (player.can_tap(path)) paths.push_back(path);
    }
    for (Widget* child : widget.shown_children()) gather_buttons(*child, player, paths);
}

/// Walks the windows of the main scene from one save: every enabled button of every screen that the taps reach is
/// tapped on a fresh launch, and one that changes nothing a player could tell is listed.
class ButtonWalk {
public:
    ButtonWalk(const Trial& trial, std::string record) : trial_(trial), record_(std::move(record)) {}

    std::string walk() {
        std::vector<std::vector<std::string>> screens{{}};
        std::set<std::vector<std::string>> seen;
        std::set<std::string> tried;
        for (std::size_t next = 0; next < screens.size() && launches_ < trial_.count; ++next) {
            const std::vector<std::string> route = screens[next];
            auto player = launch_along(route);
            if (!player) continue;
            std::vector<std::string> buttons;
            gather_buttons(player->scene().sole<Canvas>(), *player, buttons);
            player->step(tap_steps);
            player->wait(settling);
            const std::string unchanged = fingerprint(*player);
            for (const std::string& button : buttons) {
                if (button.ends_with("/quit") || !tried.insert(button).second || launches_ >= trial_.count) continue;
                auto tapped = launch_along(route);
                if (!tapped || !tapped->can_tap(button)) continue;
                tapped->tap(button);
                tapped->wait(settling);
                if (tapped->scene().quit_requested()) continue;
                ++buttons_tried_;
                if (fingerprint(*tapped) == unchanged) {
                    idle_.push_back(button);
                    continue;
                }
                std::vector<std::string> now;
                gather_buttons(tapped->scene().sole<Canvas>(), *tapped, now);
                std::ranges::sort(now);
                if (route.size() < deepest && seen.insert(now).second) {
                    screens.push_back(route);
                    screens.back().push_back(button);
                }
            }
        }
        std::string idle;
        for (const std::string& button : idle_) idle += "\n  " + button;
        return fmt::format("{} buttons tried on {} screens in {} launches; {} changed nothing:{}", buttons_tried_,
                           screens.size(), launches_, idle_.size(), idle);
    }

private:
    static constexpr std::size_t deepest = 4;

    std::unique_ptr<Player> launch_along(const std::vector<std::string>& route) {
        ++launches_;
        auto player = std::make_unique<Player>(PlayerOptions{.state = record_, .seed = trial_.seed});
        for (const std::string& tap : route) {
            if (!player->can_tap(tap)) return nullptr;
            player->tap(tap);
            player->wait(settling);
        }
        if (trial_.trace) std::cout << fmt::format("{} taps: {}", route.size(), fmt::join(route, ", ")) << std::endl;
        return player;
    }

    const Trial& trial_;
    std::string record_;
    int launches_ = 0;
    int buttons_tried_ = 0;
    std::vector<std::string> idle_;
};

}  // namespace

std::string walk_the_buttons(const Trial& trial) {
    Random chance(trial.seed);
    return ButtonWalk(trial, write_record(state_at(Stage(trial.seed % int(Stage::count)), chance))).walk();
}

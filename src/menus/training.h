#pragma once

#include <array>

#include "platform/scene/component.h"

class Button;
class GameManger;
class Image;
class Text;
namespace theme {
class Dialog;
class Stars;
}  // namespace theme

/// The values of `GameManger::Townpage`.
enum Town_page : int { town_closed = -1, town_front, town_training, town_slimes };

/// The row of one troop on the training page.
class TrainingObj : public Component {
public:
    static constexpr const char* idle_caption = "AD";

    Required<Image> obj;
    Required<theme::Stars> Star;
    Required<Text> dmg, hp, up;
    Required<Button> AD;  ///< Counts down while the troop trains.
};

/// The parts of the town panel that `GameManger::OpenTownList` fills: the training page and the slime page.
class TownList : public Component {
public:
    /// By `Minimi_kind`. Riders and gunners have no row.
    std::array<TrainingObj*, 4> TownTraining{};
    Required<theme::Dialog> mini_tra_stop;
    /// By `Slime_record`.
    std::array<Text*, 2> Achievements_t{};
};

/// Keeps `GameManger::Townpage` and fills a page of the town panel, however the player came to it.
class TownPage : public Component {
public:
    explicit TownPage(Town_page page) : page_(page) {}

private:
    void on_enable() override;
    void on_disable() override;

    Sole<GameManger> gameManger;
    Town_page page_;
};

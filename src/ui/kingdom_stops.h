#pragma once

#include <functional>
#include <vector>

#include "content/world/layout.h"
#include "platform/scene/component.h"

class CameraRig;
class GameManger;
class frame;

/// The way round the kingdom: which of its stops the camera is at, and which panels that stop offers.
class KingdomStops : public Component {
public:
    /// The layer of the ground that answers a double tap.
    static constexpr int touch_layer = 31;

    /// A button that is shown at the stops which offer `panel`, or at the stop of `project` until that is bought.
    struct Entry {
        layout::Panel panel = layout::Panel::none;
        std::optional<int> project = {};
        Object* button = nullptr;
        std::function<void()> open;
    };

    std::vector<Entry> entries;

    int stop() const { return stop_; }
    void go_to(int stop);
    /// The arrows: one stop on or back, round and round.
    void next_cube(int direction);
    /// A double tap: goes to the stop whose ground lies under a pixel, if any does.
    void Pick_mod(Vec2 pixel);
    void open(layout::Panel panel);

private:
    void on_attach() override;
    void on_frame() override;

    bool is_offered(const Entry& entry) const;

    Sole<GameManger> gameManger;
    Sole<frame> screen;
    Sole<CameraRig> rig;
    int stop_ = layout::home_stop;
};

#pragma once

#include <vector>

#include "platform/scene/component.h"

class GameManger;
class frame;

/// The windows that exclude each other and give way to any menu: the kingdom's panels, the raids, the achievements.
/// A window is open while its object is shown, so one fills itself in `on_enable` and tidies up in `on_disable`.
class Panels : public Component {
public:
    void add(Object& window) { windows_.push_back(&window); }

    /// Closes the menus and the other panels, and shows this one with the opening sound.
    void open(Object& window);
    /// Closes them all with the closing sound, and frees the camera.
    void close();
    void hide_all();

private:
    void on_frame() override;

    Sole<GameManger> gameManger;
    Sole<frame> screen;
    std::vector<Object*> windows_;
    Object* opened_ = nullptr;
};

#pragma once

#include <array>
#include <vector>

#include "core/kinds.h"
#include "platform/scene/component.h"

class Citizen_Manager;
class GameManger;
class Glogin;
class Text;
class frame;

/// Sells the nine development projects. A project is done and paid for from the moment that it is bought; the scene
/// in which its workers build the area is only for show, and may be skipped.
class MoutienDevel_Manage : public Component {
public:
    static constexpr std::array<int, project_count> prices{8'000,   25'000,  50'000,  80'000, 130'000,
                                                           150'000, 210'000, 300'000, 450'000};

    /// By `Development_project`. A worker begins when it is shown.
    std::array<std::vector<Object*>, project_count> workers;
    Required<Object> Waring;
    Required<Text> text_waring;
    Required<Object> Skip_button;

    void Develp(int project);
    /// Sends the workers home and ends their scene.
    void Skip();
    void Skip_false() { Skip_button->hide(); }
    /// Gives the screen back to the player, with the area finished.
    void end_scene();
    bool is_ready_for(int project) const;

private:
    Sole<Citizen_Manager> city_manager;
    Sole<GameManger> gm;
    Sole<frame> screen;
    Sole<Glogin> glogin;
    int set_num = 0;  ///< The project that was started last.
};

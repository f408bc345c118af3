#pragma once

#include <array>

#include "content/sounds/sounds.h"
#include "core/kinds.h"
#include "platform/scene/component.h"

class AudioSource;
class Camera;
class CameraRig;
class GameManger;
class JoyStick;
class KingdomStops;
class Panels;

enum Sound_channel : int {
    music_channel,
    effects_channel,
    weapons_channel,
    interface_channel,
    skills_channel,
    thunder_channel,
    electric_channel,
    sound_channel_count
};

/// The hub of the main scene's screen, on the object named "Camera": what the player looks at, the touches that move
/// the view, the way into the kingdom, and every sound. The camera is moved only when something asks for it, so a
/// dragon or the arena may take it over and give it back with `release_camera`.
class frame : public Component {
public:
    // Sound (ui/sound_hub.cpp). Each call plays a clip once, over whatever its channel is playing.

    static constexpr float calm_music_volume = 0.35f;
    static constexpr float battle_music_volume = 0.7f;

    std::array<AudioSource*, sound_channel_count> audioSource{};

    void Sound(Sound_clip clip) { play(effects_channel, clip); }
    void week_sound(Sound_clip clip) { play(weapons_channel, clip); }
    void SoundArrow() { play(weapons_channel, Sound_clip::arrow); }
    void SoundDeath(Sound_clip clip) { play(interface_channel, clip); }
    void SoundUi(Sound_clip clip) { play(interface_channel, clip); }
    void SkillSound(Sound_clip clip) { play(skills_channel, clip); }
    void Thunder_sound() { play(thunder_channel, Sound_clip::thunder); }
    void Skillsound_stop();
    /// Starts or stops the electric towers' hum.
    void ele_sound(bool humming);
    /// Changes to the calm or the battle tune, at that tune's volume.
    void play_music(Sound_clip tune);
    /// Mutes and unmutes the channels by the player's two switches.
    void apply_sound_switches();

    // The view (ui/frame.cpp).

    Required<Camera> cam;
    int camera_view = side_view;   ///< A `Defence_view`.
    bool Drag_flag = true;         ///< Drags move the camera. Windows clear it while they are open.
    bool dragon_rotation = false;  ///< Drags turn the flown dragon, while `Drag_flag` is clear.
    bool interface_shown = true;   ///< The arena clears it, which hides the main screen and locks the camera.
    Object* MiddleDragon = nullptr;
    JoyStick* joys = nullptr;

    /// Ends a hero's follow view and changes to the other battle view.
    void cam_chage();
    /// Follows a unit from behind and above, in the front view, until the view is next changed.
    void Char_zoom(Object& unit);
    /// Takes the camera off whatever carries it, back to the battle view or to the kingdom stop.
    void release_camera();
    /// Ends a hero's follow view and releases the camera into a `Defence_view`, which the units are told of.
    void change_view(int view);
    /// True while the arena or a development scene has the screen.
    bool staged() const { return !interface_shown || !developing; }
    void get_Dragon(Object& dragon, JoyStick& stick);

    // The kingdom (ui/frame_kingdom.cpp).

    /// The arguments of `Kingdom_update`.
    enum Kingdom_request : int { open_dragon_evolution = 12, close_windows = 20 };

    /// The scenery of a `Development_project` before and after it; the builder may leave either out.
    struct Area {
        Object* wild = nullptr;
        Object* built = nullptr;
    };

    std::array<Area, project_count> areas;
    /// False while a development scene plays, which hides the main screen and locks the camera.
    bool developing = true;

    bool in_kingdom() const { return in_kingdom_; }
    /// Changes between the battle and the kingdom.
    void Go_Kingdom();
    /// Closes every kingdom panel, silently.
    void CloseCanvas();
    void Kingdom_update(int request);
    /// The town panel's buttons, by `TownWindow::Request` (kingdom/population/town_window.cpp).
    void Kingdom_Town(int request);
    /// Marks a project as bought and locks the screen for its scene.
    void Forest_develing(int project);
    /// Show each area of the mountain, or of the coast, as the state has it.
    void set_Moutien_Devel();
    void set_Sea_Devel();

private:
    void on_create() override;
    void on_frame() override;

    void play(Sound_channel channel, Sound_clip clip);
    void announce_view();
    void show_areas(int first_project, int end_project);

    Sole<GameManger> gameManger;
    Sole<CameraRig> rig;
    Sole<KingdomStops> stops;
    Sole<Panels> panels;
    bool in_kingdom_ = false;
};

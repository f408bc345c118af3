/*
 * Creates the game state and, in a separate step, the camera, sound, stop and panel objects that
 * the HUD's builders look up in the scene.
 */
#include "scenes/frame_scene.h"

#include "core/game_manger.h"
#include "platform/sound/audio_source.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/camera_shaker.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"
#include "ui/panels.h"
#include "ui/tutorial_manger.h"

void build_game_state(Scene& scene) {
    scene.add("GameManger").add<GameManger>();
}

void build_frame(Scene& scene) {
    Object& speakers = scene.add("Sound");
    Object& camera = scene.add("Camera");
    auto& hub = camera.add<frame>();
    // The loop variable refers to the hub's own pointers, so each slot gets a source of its own,
    // all on one object.
    for (AudioSource*& source : hub.audioSource) source = &speakers.add<AudioSource>();
    hub.cam = camera.add<Camera>();
    camera.add<CameraShaker>();
    camera.add<CameraRig>();
    camera.add<tutorialManger>();
    scene.add("Kingdom stops").add<KingdomStops>();
    scene.add("Panels").add<Panels>();
}

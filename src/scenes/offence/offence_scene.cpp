/*
 * Assembles the whole offence scene: island, sea and sky, the camera, and a "Battle" object
 * carrying both managers and the sound sources. The managers must come first, because the three
 * builders called at the end fill in their fields. Buildings go before the screen, which looks up
 * the player's castle and reads the barracks and the slime castle from the managers.
 */
#include "scenes/offence/offence_scene.h"

#include "content/offence/island.h"
#include "content/offence/lane.h"
#include "content/town/ships.h"
#include "offence/enemy_manager.h"
#include "offence/offence_camera.h"
#include "offence/offence_manager.h"
#include "platform/sound/audio_source.h"
#include "platform/visuals/camera.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/sky.h"
#include "platform/visuals/water.h"

namespace {

// The view crosses the lane at a slant, so that both castles fit a wide screen.
constexpr Vec3 camera_place{12.6f, lane::ground_y + 11.5f, -10.4f};
constexpr Vec3 camera_angles{37, -50, 0};
constexpr float field_of_view = 50;

constexpr float music_volume = 0.6f;

void build_island(Scene& scene) {
    Object& world = scene.add("World");
    world.add<Sky>(Atmosphere{.fog_start = 35, .fog_end = 260});
    Object& land = world.add_child("Land");
    for (const Model* part :
         {&models::offence_ground, &models::offence_wilds, &models::offence_field, &models::offence_far_isles})
        land.add_child("part").add<ModelView>(*part);
    world.add_child("Sea", {0, lane::sea_y, 0}).add<Water>(Vec2{600}, &land).shallows_width = 3.5f;
    world.add_child("landing_boat", {11.2f, lane::sea_y, 5.5f}).set_yaw(8).add<ModelView>(models::ship_of_class(1));
    world.add_child("flagship", {-19, lane::sea_y, -5}).set_yaw(-20).add<ModelView>(models::ship_of_class(3));
}

void build_camera(Scene& scene) {
    Object& camera = scene.add("Camera", camera_place).set_rotation(euler(camera_angles));
    // The camera's controller works on the Camera beside it on the same object, so it is handed
    // that component here.
    camera.add<offence_camera>().cam = camera.add<Camera>(field_of_view);
}

}  // namespace

void build_offence_scene(Scene& scene) {
    build_island(scene);
    build_camera(scene);

    Object& controller = scene.add("Battle");
    auto& offence = controller.add<Offence_Manager>();
    auto& opponent = controller.add<Enemy_Manager>();
    // Each field gets a source of its own on the same object, so the volume set for the music
    // leaves the effects alone.
    for (auto* source : {&offence.BGM, &offence.Effect_catles, &offence.Effect, &offence.Effect_shot})
        *source = controller.add<AudioSource>();
    offence.BGM->volume = music_volume;

    build_offence_buildings(offence, opponent);
    build_offence_walkers(offence, opponent);
    build_offence_screen(offence, opponent);
}

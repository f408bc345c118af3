/*
 * Builds what every boss has, namely a body, a bar and remains, and offers the pieces a particular
 * boss may ask for. Parts and effects are children of the boss and move with it. Bats, lane marks
 * and the remains hang beside it under the shared parent, so they can be seen while the boss
 * itself is hidden. Showing the remains starts their routine, which ends by hiding them, ready for
 * another showing.
 */
#include "scenes/bosses/boss_builder.h"

#include "battle/bosses/bat_attack.h"
#include "battle/enemies/slime.h"
#include "content/bosses/boss_effects.h"
#include "content/bosses/boss_models.h"
#include "content/enemies/enemy_models.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/enemies/enemy_builders.h"

namespace {

/// A slain boss leaves the field at once. This plays its death in its place, sends up a skull, and sinks away.
class Remains : public Component {
public:
    Required<Shell_crab> boss;
    Required<ModelView> corpse;
    Required<ModelView> skull;

private:
    void on_enable() override { start(fade()); }

    Routine fade() {
        constexpr float lying_time = 2.5f, whole_time = 4, sinking_speed = 3.5f;
        // Taken when the remains appear, not when they are built, so the corpse wears whatever
        // model the boss had at that moment.
        corpse->model = boss->body->model;
        for (float age = 0; age < whole_time; age += frame_time()) {
            // The first turtle to fall stays on show by itself.
            corpse->set_shown(!boss->shown());
            // The maximum keeps the corpse still for the first 2.5 seconds. After that it sinks,
            // to -1.75 at 3 seconds and to nearly -5.25 at the end.
            corpse->offset.y = -sinking_speed * std::max(0.f, age - lying_time);
            skull->offset.y = 3 + 1.2f * age;
            // The first factor swells the skull during the first third of a second, and the second
            // shrinks it during the last half second, so it does not pop in or out.
            skull->scale = Vec3{1.1f * smooth(3 * age) * smooth(2 * (whole_time - age))};
            co_await next_frame();
        }
        hide();
    }
};

}  // namespace

// Makes two objects: a shown one with the boss's name, which also becomes the parent of its loose
// objects, and the hidden boss inside it. "raid_bosses" must already be in the scene.
Object& BossBuilder::add_object(Scene& scene, const Identity& identity) {
    return scene.find("raid_bosses")->add_child(identity.name).add_hidden_child("boss", identity.place).set_yaw(180);
}

// The driver's object must have a parent, which becomes loose_. The identity is copied, but its
// model is held by reference and has to outlive the builder.
BossBuilder::BossBuilder(Shell_crab& driver, const Identity& identity)
    : boss_(driver), identity_(identity), scene_(driver.scene()), loose_(*driver.object().parent()) {
    Object& body = boss_.object().add_child("body");
    boss_.aim_s = body.add<Animator>(identity.model);
    boss_.body = body.add<ModelView>(identity.model);
    add_bar();
    add_remains();
}

void BossBuilder::add_remains() {
    Object& object = add_loose("remains");
    object.add<EffectView>(effects::boss_fall);
    auto& remains = object.add<Remains>();
    remains.boss = boss_;
    remains.skull = object.add_child("skull").add<ModelView>(models::boss_skull).turned(-45);
    // Starts hidden because fade() decides in each frame whether the corpse is shown. The skull is
    // a shown child and appears together with the remains.
    Object& corpse = object.add_hidden_child("corpse");
    remains.corpse = corpse.add<ModelView>(identity_.model);
    auto& animator = corpse.add<Animator>(identity_.model);
    animator.ignore_other_events();
    animator.set("Die", true);
    boss_.Scull = object;
}

// Links both ways: the part knows its boss through Crap_Born, and the boss finds its parts in
// Fase2, in the order they were added.
Slime& BossBuilder::add_part(Vec3 place, float radius) {
    Slime& part = make_boss_part(boss_.object().add_hidden_child("part", place), {radius});
    part.Crap_Born = &boss_;
    boss_.Fase2.push_back(&part);
    return part;
}

Object& BossBuilder::add_effect(std::string name, const Effect& effect, Vec3 place, float scale) {
    Object& object = boss_.object().add_hidden_child(std::move(name), place);
    object.add<EffectView>(effect).scaled(scale);
    return object;
}

Object& BossBuilder::add_loose(std::string name, Vec3 place) {
    return loose_.add_hidden_child(std::move(name), place);
}

bat_attack& BossBuilder::add_bat(Vec3 place) {
    Object& bat = add_loose("bat", place);
    bat.add<ModelView>(models::bat_swarm).scaled(1.2f).offset = {0, 0.4f, 0};
    bat.add<TrailView>(palette::dark.with_alpha(0.35f), 0.14f, 0.15f);
    return bat.add<bat_attack>();
}

Object& BossBuilder::add_lane_mark(const std::string& name, Lane lane) {
    constexpr float near_z = 1, far_z = 23;
    // The mark is centred at z = 12 and 22 long, so it reaches from 1 to 23. The lift of 0.03
    // keeps it from flickering against the ground.
    Object& mark = add_loose(name, layout::on_field(lane.middle_x, (near_z + far_z) / 2) + axis_y * 0.03f);
    // One coat of red looks brown on grass, so a throbbing one lies over a still one.
    for (const float pulse : {0.f, 2.f})
        mark.add_child("coat").add<GroundMark>(MarkShape::zone, palette::ruby, Vec2{lane.width, far_z - near_z}).pulse =
            pulse;
    return mark;
}

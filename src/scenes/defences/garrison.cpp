#include "scenes/defences/garrison.h"

#include "battle/bosses/drake_breath.h"
#include "battle/defences/defences.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/waking_archer.h"
#include "battle/defences/wall_archer.h"
#include "battle/defences/wall_guns.h"
#include "content/allies/troops.h"
#include "content/defences/castle.h"
#include "content/defences/effects.h"
#include "content/defences/garrison.h"
#include "content/effects/common.h"
#include "content/kit/palette.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/defences/armoury.h"

namespace {

constexpr float front_row = -0.5f, back_row = -1.35f;

/// Along x and z, in the order in which the squad's grades fill them.
constexpr Vec2 archer_posts[]{{0, front_row},     {-5.1f, front_row},  {5.1f, front_row},  {-0.85f, front_row},
                              {0.85f, front_row}, {-5.85f, front_row}, {5.85f, front_row}, {-4.35f, front_row},
                              {4.35f, front_row}, {-9.3f, front_row},  {9.3f, front_row},  {0, back_row},
                              {-4.7f, back_row},  {4.7f, back_row},    {-0.85f, back_row}, {0.85f, back_row},
                              {-5.5f, back_row},  {5.5f, back_row}};

Object& add_animated(Object& parent, std::string name, Vec3 position, const Model& model) {
    Object& object = parent.add_hidden_child(std::move(name), position);
    object.add<ModelView>(model);
    object.add<Animator>(model);
    return object;
}

Wall_archer& add_archer(Object& castle, Vec2 post, const Armoury& armoury) {
    Object& object =
        add_animated(castle, "archer", on_wall({post.x, wall_plan::walk_y, post.y}), models::wall_archer(1));
    object.need<ModelView>().scaled(0.85f);
    auto& archer = object.add<Wall_archer>();
    archer.bow = object.add_child("bow", {0, 0.55f, 0.3f});
    archer.shooter = several(
        3, [&]() -> auto& {
            Object& missile = armoury.missile("arrow", models::wall_arrow);
            missile.add<TrailView>(palette::white.with_alpha(0.45f), 0.06f, 0.16f);
            auto& arrow = missile.add<Wall_arrow>();
            arrow.GM_fire = missile.add_hidden_child("fire", {0, 0, 0.3f});
            arrow.GM_fire->add<TrailView>(effects::fire, 0.4f);
            armoury.give_shadow(arrow.arc, 0.35f);
            return arrow;
        });
    return archer;
}

setUpgread& add_cannon(Object& castle, float x, const Armoury& armoury) {
    Object& object = add_animated(castle, "cannon", on_wall({x, wall_plan::cannon_y, 0.1f}), models::wall_cannon);
    Object& ball = armoury.missile("shell", models::cannon_ball);
    ball.add<TrailView>(effects::smoke, 0.35f);
    auto& shell = ball.add<Wall_cannonboulet>();
    shell.explostion_object = armoury.burst(effects::explosion, 1.5f);
    armoury.give_shadow(shell.arc, 0.6f);

    auto& cannon = object.add<Wall_cannon>();
    cannon.shooter = shell;
    cannon.fire = armoury.burst(effects::muzzle_flash, 1.5f, object.to_world({0, 0.2f, 0.9f}));
    auto& slot = object.add<setUpgread>(castle_index);
    slot.slot_objects.push_back(&shell);
    return slot;
}

Archer_Cannon& add_turret(Object& castle, float side, const Armoury& armoury) {
    const Vec3 foot = on_wall(wall_plan::corner_tower * Vec3{side, 1, 1});
    auto& turret =
        add_animated(castle, "turret", foot + axis_y * models::turret_height, models::wall_turret).add<Archer_Cannon>();
    turret.shooter = several(
        3, [&]() -> auto& {
            auto& shell = armoury.loose_object("turret_shell").add<Fly_Cannon>();
            shell.ball = shell.object().add_child("ball");
            shell.ball->add<ModelView>(models::cannon_ball).scaled(0.8f);
            shell.ball->add<TrailView>(palette::fire_light, 0.22f, 0.18f);
            shell.explostion_object = armoury.burst(effects::explosion, 1.2f);
            return shell;
        });
    return turret;
}

Waking_Archer& add_beast(Object& castle, float x, bool drake) {
    // Its scale is its reach, so the model is scaled back to its own size.
    const float scale = drake ? 0.8f : 1.6f;
    Object& object = add_animated(castle, drake ? "drake" : "griffin", on_wall({x, 4, 1.5f}),
                                  drake ? models::wall_drake : models::griffin);
    object.set_local_scale(scale).need<ModelView>().scaled(1 / scale);
    auto& beast = object.add<Waking_Archer>(drake);
    if (!drake) return beast;
    beast.Dragon_Breah =
        &object.add_hidden_child("breath", Vec3{0, 1.1f, 1.3f} / scale).set_local_rotation(euler(55, 0, 0));
    beast.Dragon_Breah->add<EffectView>(effects::drake_fire);
    beast.Dragon_Breah->add<Drake_Breath>().reach({1, 2.2f, 3.4f});
    return beast;
}

}  // namespace

void build_garrison(Object& castle, Defences& defences, const Armoury& armoury) {
    for (const Vec2& post : archer_posts) defences.MiniarcherS.push_back(&add_archer(castle, post, armoury));
    castle.add<Archer_time>().archers = defences.MiniarcherS;
    for (const float x : wall_plan::cannon_x)
        for (const float side : {-1.f, 1.f}) defences.Canon.push_back(&add_cannon(castle, side * x, armoury));
    for (const float side : {-1.f, 1.f}) defences.Trruet.push_back(&add_turret(castle, side, armoury));
    for (const float x : {-5.f, 5.f, -9.f, 9.f}) defences.Griffin_.push_back(&add_beast(castle, x, false));
    for (const float x : {-5.f, 5.f}) defences.Drake_.push_back(&add_beast(castle, x, true));
}

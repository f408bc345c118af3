#include "scenes/defences/tower_weapons.h"

#include "battle/defences/balista.h"
#include "battle/defences/catapult.h"
#include "battle/defences/electric.h"
#include "battle/defences/fortifications.h"
#include "battle/defences/heal_beam.h"
#include "battle/defences/laser.h"
#include "battle/defences/magic_shot.h"
#include "battle/defences/magic_tower.h"
#include "battle/defences/set_upgread.h"
#include "battle/defences/tower_skil.h"
#include "content/defences/effects.h"
#include "content/defences/garrison.h"
#include "content/defences/towers.h"
#include "content/effects/common.h"
#include "content/kit/palette.h"
#include "core/rules.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/line_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/defences/armoury.h"

namespace {

constexpr int skill_extras = Rules::top_skill_level;

/// One place on a tower from which it shoots. Only the first of a tower is heard.
struct Focus {
    const Armoury& armoury;
    setUpgread& tower;
    Object& at;
    bool first;

    /// Where the skill's extra beams come from: a fan above the focus.
    Object& extra(int index) const {
        return at.add_hidden_child("extra", {0.45f * float(index - 1), index == 1 ? 0.65f : 0.4f, 0});
    }

    void enlist(DefenceWeapon& weapon) const {
        tower.slot_objects.push_back(&weapon);
        tower.skill_weapons.push_back(&weapon);
    }
};

// The towers that throw magic

struct Element {
    int kind;
    Battle_tag::Tag tag;
    const Model* model;
    const Effect *orb, *trail, *burst;
};

const Element elements[]{
    {tower_stone, Battle_tag::stone, &models::thrown_stone, &effects::sparkle, &effects::dust_trail, &effects::rubble},
    {tower_fire, Battle_tag::Fire, nullptr, &effects::fire_orb, &effects::fire, &effects::fire_burst},
    {tower_ice, Battle_tag::ice, &models::ice_dart, &effects::ice_orb, &effects::ice, &effects::ice_burst},
    {tower_poison, Battle_tag::Poison, nullptr, &effects::poison_orb, &effects::poison, &effects::poison_burst},
    {tower_undead, Battle_tag::dark, nullptr, &effects::dark_orb, &effects::dark, &effects::dark_burst}};

Tower_magicFly& plain_shot(const Armoury& armoury, const Element& element, float size) {
    Object& object = element.model ? armoury.missile("shot", *element.model, size) : armoury.loose_object("shot");
    object.set_layer(Battle_layer::magic_shot).tag = element.tag;
    object.add<Collider>(SphereCollider{0.35f}, masks::all_enemies);
    if (element.orb) object.add<EffectView>(*element.orb).scaled(0.7f * size);
    object.add<TrailView>(*element.trail, 0.5f * size);
    auto& shot = object.add<Tower_magicFly>();
    shot.last_explosion = armoury.burst(*element.burst, size);
    return shot;
}

template <class T>
Object* area_effect(const Armoury& armoury, const Effect& effect) {
    Object& object = armoury.loose_object("area");
    object.add<EffectView>(effect);
    object.add<T>();
    return &object;
}

Tower_magicFly& magic_shot(const Armoury& armoury, const Element& element) {
    Tower_magicFly& shot = plain_shot(armoury, element, 1.3f);
    switch (element.kind) {
        case tower_stone:
            shot.shards = several(
                6, [&]() -> auto& { return plain_shot(armoury, element, 0.6f); });
            break;
        case tower_poison: shot.Stone_proliferation = area_effect<poison_smoke>(armoury, effects::poison_cloud); break;
        case tower_fire:
            shot.Stone_proliferation = area_effect<fire_wall>(armoury, effects::burning_ground);
            shot.Stone_proliferation2 = area_effect<fire_wall>(armoury, effects::fire_explosion);
            break;
        case tower_ice:
            shot.Stone_proliferation = area_effect<ice_SkillTower>(armoury, effects::slowing_burst);
            shot.Stone_proliferation2 = area_effect<ice_SkillTower>(armoury, effects::frost_burst);
            break;
    }
    return shot;
}

void arm_magic(const Focus& focus, int kind) {
    const Element& element = *std::ranges::find(elements, kind, &Element::kind);
    auto& weapon = focus.at.add<Tower>(kind);
    weapon.Sound_set = focus.first;
    weapon.shooter = magic_shot(focus.armoury, element);
    weapon.Multi_shooter = several(
        skill_extras, [&]() -> auto& { return magic_shot(focus.armoury, element); });
    if (focus.first) focus.at.add<EffectView>(kind == tower_stone ? effects::sparkle : *element.trail).scaled(0.6f);
    focus.enlist(weapon);
}

// The towers with beams

template <class Beam>
Beam& add_beam(const Focus& focus, Object& object, Colour colour, const Effect& contact) {
    object.set_local_scale({1, 1, TowerBeam::rest_length}).tag = Battle_tag::Laser;
    auto& beam = object.add<Beam>();
    object.add<Collider>(CapsuleCollider{0.3f, {}, axis_z}, beam.layerMask);
    auto& line = object.add<LineView>(colour, focus.first && object.shown() ? 0.2f : 0.13f);
    line.local = true;
    line.between({}, axis_z);
    beam.bhp = focus.at.add_child("contact").add<EffectView>(contact).on_demand();
    return beam;
}

void arm_laser(const Focus& focus) {
    const auto bolts = several(
        20, [&]() -> auto& {
            Object& object = focus.armoury.loose_object("laser_bolt");
            object.add<EffectView>(effects::laser_orb);
            object.add<TrailView>(palette::laser, 0.18f, 0.15f);
            auto& bolt = object.add<Laser_shoot>();
            bolt.Laser_exp = focus.armoury.burst(effects::laser_burst);
            return bolt;
        });
    auto& laser = add_beam<LowPolyLaser>(focus, focus.at.add_child("beam"), palette::laser, effects::laser_hit);
    laser.Laser_ss = bolts;
    focus.enlist(laser);
    for (int i = 0; i < skill_extras; ++i) {
        auto& extra = add_beam<LowPolyLaser>(focus, focus.extra(i), palette::laser, effects::laser_hit);
        extra.Laser_ss = bolts;
        laser.Multishot.push_back(&extra);
        focus.tower.slot_objects.push_back(&extra);
    }
}

void arm_heal(const Focus& focus) {
    auto& heal = add_beam<LowPolyHear>(focus, focus.at.add_child("beam"), palette::heal, effects::heal_hit);
    heal.sharpe_heal = &focus.at.add_hidden_child("blast");
    heal.sharpe_heal->add<EffectView>(effects::healing_blast);
    for (int i = 0; i < skill_extras; ++i)
        heal.Multishot.push_back(&add_beam<LowPolyHear>(focus, focus.extra(i), palette::heal, effects::heal_hit));
    focus.enlist(heal);
}

void arm_electric(const Focus& focus) {
    auto& bolts = focus.at.scene().sole<Tower_skil>().Electric_Tower;
    ElectricBolt& bolt = focus.armoury.electric_bolt(focus.at, true);
    bolt.sound_set = focus.first;
    focus.enlist(bolt);
    bolts.push_back(&bolt);
    for (int i = 0; i < skill_extras; ++i) {
        ElectricBolt& extra = focus.armoury.electric_bolt(focus.extra(i), true);
        extra.sound_set = false;
        extra.lRend->width *= 0.55f;
        bolt.Multishot.push_back(&extra);
        focus.tower.slot_objects.push_back(&extra);
        bolts.push_back(&extra);
    }
    if (focus.first) focus.at.add<EffectView>(effects::electric).scaled(0.7f);
}

// The war machines

void arm_ballista(const Armoury& armoury, setUpgread& tower, int grade, float scale) {
    Object& object = tower.object();
    object.add<Animator>(models::tower(tower_balista, grade)).speed = 0.5f + 0.5f * float(grade);
    auto& ballista = object.add<Balista>();
    ballista.muzzle = object.add_child("muzzle", models::ballista_muzzle * scale);
    ballista.shooter = several(
        1 + grade, [&]() -> auto& {
            Object& missile = armoury.missile("bolt", models::heavy_bolt);
            missile.add<TrailView>(palette::white.with_alpha(0.6f), 0.14f);
            auto& bolt = missile.add<Balista_bolt>();
            armoury.give_shadow(bolt.arc, 0.7f);
            return bolt;
        });
    ballista.down_arrows = several(
        3 + 2 * grade, [&]() -> auto& {
            auto& arrow = armoury.loose_object("falling_arrow").add<Down_Arrow>();
            arrow.shaft = arrow.object().add_child("shaft");
            arrow.shaft->add<ModelView>(models::heavy_bolt).scaled(1.3f).glow = 0.5f;
            arrow.shaft->add<TrailView>(palette::arcane, 0.3f, 0.4f);
            arrow.exp = armoury.burst(effects::arrow_blast);
            return arrow;
        });
    tower.slot_objects.push_back(&ballista);
}

void arm_catapult(const Armoury& armoury, setUpgread& tower, int grade, float scale) {
    constexpr float stone_spacing = 0.36f;
    tower.object().add<Animator>(models::tower(tower_catapult, grade));
    auto& catapult = tower.object().add<Wall_Veh>();
    for (int i = 0; i < grade; ++i) {
        const float x = stone_spacing * (float((i + 1) % grade) - float(grade - 1) / 2);
        Object& object = tower.object().add_child("stone", (models::catapult_cup + axis_x * x) * scale);
        object.add<ModelView>(models::thrown_stone).scaled(i == 0 ? 1.25f : 0.95f);
        auto& stone = object.add<Wall_rock>();
        stone.dust = object.add_hidden_child("dust");
        stone.dust->add<TrailView>(effects::dust_trail, 0.8f);
        stone.Rock_down = armoury.burst(effects::stone_landing);
        stone.pull_effect = &armoury.burst(effects::stone_pull, i == 0 ? 1 : 0.75f);
        armoury.give_shadow(stone.arc, 0.9f);
        catapult.shooter.push_back(&stone);
    }
    tower.slot_objects.push_back(&catapult);
}

}  // namespace

void arm_tower(const Armoury& armoury, setUpgread& tower, int kind, int grade, float scale) {
    if (kind == tower_balista) return arm_ballista(armoury, tower, grade, scale);
    if (kind == tower_catapult) return arm_catapult(armoury, tower, grade, scale);
    if (is_golem(kind)) return;  // its golem comes with the allies
    for (const Vec3& muzzle : models::tower_muzzles(grade)) {
        const Focus focus{armoury, tower, tower.object().add_child("focus", muzzle * scale),
                          tower.slot_objects.empty()};
        switch (kind) {
            case tower_laser: arm_laser(focus); break;
            case tower_heal: arm_heal(focus); break;
            case tower_electric: arm_electric(focus); break;
            default: arm_magic(focus, kind);
        }
    }
}

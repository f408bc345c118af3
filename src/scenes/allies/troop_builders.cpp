/*
 * Builds the troops, both the minimi and the heroes who lead them, from one table. add_soldier()
 * makes what the two share: body, weapon effects, horse and first shot. add_minimi() and
 * add_hero() then add the skills of each kind. The order counts: give_sweep() reads the range and
 * shots that add_soldier() has set, and give_skill() reads heros_what. A hero's squad should be
 * filled before he is built, since the sword hero takes its members from it at once.
 */
#include "battle/allies/char_ally.h"
#include "battle/allies/hero_effects.h"
#include "battle/allies/mateo.h"
#include "battle/allies/minimi_shots.h"
#include "battle/allies/weapon_attack.h"
#include "battle/damage_source.h"
#include "content/allies/skill_effects.h"
#include "content/allies/troops.h"
#include "content/effects/common.h"
#include "content/world/layout.h"
#include "core/rules.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "scenes/allies/ally_body.h"
#include "scenes/allies/ally_builders.h"
#include "scenes/allies/skill_looks.h"
#include "scenes/defences/armoury.h"

namespace {

// A melee range of 0 marks the troops that shoot or cast. The post is read for heroes only.
struct Troop {
    const char* name;
    int weapon;  ///< a `Weapon_kind`
    float melee_range;
    Vec3 hero_post;
};

// The rows are found by minimi index. The empty one holds the place of an index with no troop, so
// that spear and gun keep theirs. Its name is null, from which no std::string may be made, so
// add_soldier() must not be called with that index.
constexpr ByMinimi<Troop> troops{{
    {"sword", weapon_sword, 1.15f, {10, layout::unit_y, 5.5f}},
    {"shield", weapon_axe, 1.05f, {13.5f, layout::unit_y, 6}},
    {"magic", weapon_hammer, 0, {11, layout::unit_y, 3}},
    {},
    {"spear", weapon_spear, 1.55f, {16, 1.151f, 5}},
    {"gun", weapon_gun, 0, {14.5f, layout::unit_y, 3}},
}};

constexpr float hero_extra_range = 0.35f;
// A share of the rider's own size, not a fixed height.
constexpr float saddle_height = 0.5f;
constexpr int spare_shots = 4, pooled_skills = 2;

/// In the hands of a figure 1 tall.
constexpr Vec3 weapon_point{0.3f, 0.6f, 0.25f}, muzzle_point{0.12f, 0.5f, 0.85f};

// Each bullet has a lightning object of its own. Both are loose, so neither is tied to the
// gunman's movements.
Gun_Boulet& add_bullet(const SkillLooks& looks, float size) {
    auto& bullet = looks.bullet(size).add<Gun_Boulet>();
    bullet.Lightning_off = looks.bullet_lightning().add<Lightining_bullet>();
    return bullet;
}

// The burst has the spell's size, so a hero's bigger spell also bursts bigger.
MiniMagic& add_spell(const SkillLooks& looks, float size) {
    auto& spell = looks.spell(size).add<MiniMagic>();
    spell.Explosion = looks.spell_burst(size);
    return spell;
}

// The horse is a shown child, so it appears and disappears with its rider. Its model is lowered to
// the field because the rider's object stands at unit height.
void mount(CharAlly& rider, const Model& model) {
    Object& horse = rider.object().add_child("horse");
    horse.add<ModelView>(model).lowered(layout::unit_y - layout::field_y);
    rider.horse = &horse.add<Riders>();
    rider.horse->animator = horse.add<Animator>(model);
    rider.Spear_buff_item = &SkillLooks::effect_on(rider.object(), effects::tailwind);
}

/// What a hero and his minimi have alike.
CharAlly& add_soldier(Object& parent, int troop, bool hero, const SkillLooks& looks) {
    const Troop& kind = troops[troop];
    const float size = hero ? layout::hero_height : layout::soldier_height;
    // Being mounted makes the body half as tall again, as size * (1 + 0.5), and lifts the weapon's
    // glow from 0.6 to 1.1 times the size. The body's last value ignores the seat.
    const float seat = troop == minimi_spear ? saddle_height : 0;
    const AllyBody body{hero ? models::hero(troop, 1) : models::minimi(troop), size * (1 + seat), 0.38f * size};
    CharAlly& soldier = add_fighter(parent, std::string(kind.name) + (hero ? "_hero" : "_minimi"), body, looks);
    Object& object = soldier.object();

    soldier.Giant = hero;
    // The weapon is counted up from the sword's entry, so the hero and minimi runs in
    // Damage_source must both follow the order of Weapon_kind.
    soldier.what_setAttack = kind.weapon + (hero ? Damage_source::sword_hero : Damage_source::sword_mini);
    soldier.unit.Damage_Range = kind.melee_range + (hero ? hero_extra_range : 0);
    soldier.Weapon_Awake = &looks.weapon_bursts<Weapon_Attack>(kind.weapon, pooled_skills);
    soldier.Mesh_effect =
        &SkillLooks::effect_on(object, effects::weapon_glow(kind.weapon), (weapon_point + axis_y * seat) * size, size);
    soldier.Mesh_effect->add<Weapon_script>().Mybody = &object;
    if (hero) soldier.HP_bar = &add_health_bar(object, body);

    if (troop == minimi_spear) mount(soldier, hero ? models::hero_mount(1) : models::mount());
    // add_hero() later tells casters and gunmen from melee heroes by whether Magic or Shooter was
    // set here.
    if (troop == minimi_magic) soldier.Magic = &add_spell(looks, size).object();
    if (troop == minimi_gun) {
        soldier.Shooter = &add_bullet(looks, size);
        soldier.SPlash = &SkillLooks::effect_on(object, effects::muzzle_flash, muzzle_point * size, 0.7f * size);
        soldier.lighting_shot = &SkillLooks::effect_on(object, effects::charged_muzzle, muzzle_point * size, size);
    }
    return soldier;
}

void give_sweep(CharAlly& hero) {
    hero.Weapone_pos = &hero.object().add_child("weapon_point", {0, 0.6f, hero.unit.Damage_Range - 0.4f});
    hero.SPlash = &SkillLooks::effect_on(*hero.Weapone_pos, effects::hero_sweep);
}

void give_skill(CharAlly& hero, Object& squad, const SkillLooks& looks) {
    Object& object = hero.object();
    switch (hero.heros_what) {
        case sword_hero:
            hero.Skill = &SkillLooks::effect_on(object, effects::war_cry);
            hero.Skill->add<Road>();
            // Lists the squad as it is at this moment, so a minimi added later is not in My_Ally.
            // Every child must carry a CharAlly. The spear and gun heroes keep the squad object
            // itself instead.
            for (const Object* member : squad.children())
                hero.Skill->need<Road>().My_Ally.push_back(member->get<CharAlly>());
            hero.Sword_Skillitem = looks.giant_swords<Swroid_Skill>();
            break;
        case shield_hero:
            hero.Skill = &looks.effect(effects::shield_blast);
            hero.Shield_SkillItem = {&SkillLooks::shield_ward(object, 2), &SkillLooks::shield_ward(object, 3)};
            break;
        case magic_hero:
            hero.Skill = &SkillLooks::effect_on(object, effects::meteor_call);
            // The pool covers meteors_per_grade for every grade up to the top one. The lambda
            // needs `-> auto&`, as plain deduction would return a copy and not the shot that is in
            // the scene.
            hero.Skill->add<Mateo>().Mateos = several(
                Rules::top_grade * MeteorShower::meteors_per_grade, [&]() -> auto& {
                    return looks.meteor<Mateo_shot>(SkillLooks::hero_meteor);
                });
            hero.Magition_SkillItem = {&looks.burning_field(2), &looks.burning_field(3)};
            // These come on top of the spell that add_soldier() put in Magic, which makes five in
            // all. The gun hero's bullets add up the same way.
            hero.Hero_Magic = several(
                spare_shots, [&]() -> auto& { return add_spell(looks, layout::hero_height); });
            break;
        case spear_hero:
            hero.Skill = &SkillLooks::effect_on(object, effects::charge_call);
            hero.Spear_Skill_item = &looks.tornadoes<Tornado_skill>();
            hero.Spears = &squad;
            break;
        case gun_hero:
            hero.Skill = &SkillLooks::effect_on(object, effects::storm_call);
            hero.Hero_Shooter = several(
                spare_shots, [&]() -> auto& { return add_bullet(looks, layout::hero_height); });
            hero.Gunmans = &squad;
            break;
    }
}

}  // namespace

// Sword and magic minimi get a shown pool with two hidden members, shield and spear a single
// effect on the body, and the gun an extra bullet apart from its Shooter.
CharAlly& add_minimi(Object& parent, int troop, const SkillLooks& looks) {
    CharAlly& minimi = add_soldier(parent, troop, false, looks);
    Object& object = minimi.object();
    switch (troop) {
        case minimi_sword:
            minimi.Skill = &SkillLooks::effect_on(object, effects::battle_fury);
            minimi.Mini_Sword_skill = &looks.pool("swords");
            for (int i = 0; i < pooled_skills; ++i) looks.small_sword<Mini_sword_skill>(*minimi.Mini_Sword_skill);
            break;
        case minimi_shield: minimi.Mini_Axe_skill = &SkillLooks::effect_on(object, effects::axe_quake); break;
        case minimi_magic:
            minimi.Mini_Mateo = &looks.pool("meteors");
            // Naming the pool as parent keeps the meteors together under Mini_Mateo, but their
            // blasts still go straight under the loose object.
            for (int i = 0; i < pooled_skills; ++i)
                looks.meteor<Mini_Mateo_shot>(SkillLooks::small_meteor, minimi.Mini_Mateo);
            break;
        case minimi_spear: minimi.Mini_Spear_skill = &SkillLooks::effect_on(object, effects::spear_sweep); break;
        case minimi_gun:
            minimi.Skill = &SkillLooks::effect_on(object, effects::gun_charge);
            minimi.Mini_Gunman_skill = &add_bullet(looks, 1.3f);
            break;
    }
    return minimi;
}

CharAlly& add_hero(Object& parent, int troop, Object& squad, const SkillLooks& looks) {
    CharAlly& hero = add_soldier(parent, troop, true, looks);
    // The hero kinds must follow the order of Weapon_kind, since the weapon is simply added to the
    // first of them.
    hero.heros_what = sword_hero + troops[troop].weapon;
    hero.post = troops[troop].hero_post;
    // Only for heroes who strike at close range. The gun hero already has his muzzle flash in
    // SPlash, which give_sweep() would overwrite.
    if (!hero.Magic && !hero.Shooter) give_sweep(hero);
    give_skill(hero, squad, looks);
    return hero;
}

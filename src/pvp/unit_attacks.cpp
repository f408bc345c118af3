/*
 * Turns the events of the attack clips into blows, bolts and bullets. Each handler first makes
 * sure that the target is still in play, then strikes it directly or launches a hidden projectile
 * from the unit's own pool, handing over damage, target and side. A minimi may add its skill on
 * the same event, on top of the ordinary attack.
 */
#include "core/game_manger.h"
#include "pvp/arena_shots.h"
#include "pvp/arena_skills.h"
#include "pvp/player_script.h"
#include "ui/frame.h"

namespace {

/// Whatever the unit's damage.
constexpr float melee_damage = 5;
constexpr int percent_per_skill_grade = 20;

constexpr float quake_radius = 4.3f, quake_share = 0.3f, fastest_slowed = 0.5f;
constexpr int most_quaked = 4, quake_slow_time = 3;
constexpr float sweep_radius = 3, sweep_share = 0.5f;
constexpr int most_swept = 3;
constexpr float lightning_bullet_share = 0.4f;

// At level 2 a minimi's bullet does 1.25 times its damage, without lightning and without the skill
// shot; the hero's bullet has lightning. Level 3 gives lightning to both and brings the skill shot
// back.
struct Gunnery {
    float factor;
    bool hero_lightning;
    bool minimi_lightning;
    bool minimi_skill;
};

/// By `Gun_manbuff`.
constexpr Gunnery gunnery[]{
    {1, false, false, true}, {1.1f, false, false, true}, {1.25f, true, false, false}, {1.4f, true, true, true}};

}  // namespace

/// The minimi of every side roll with the player's own levels.
bool Player_script::rolls_minimi_skill() {
    // A base of 5 and skill grade 2 give 5 + 20 * 2 = 45, and the roll must come out below that.
    // Heroes never pass, which matters to the callers: a hero may have no `Mini_skill`.
    const int chance =
        GAMM->minimi_skill2[what_setAttack] + percent_per_skill_grade * GAMM->minimi_skill[what_setAttack];
    return !Giant && chance > 0 && random().range(0, 100) < chance;
}

void Player_script::set_Attack() {
    if (!in_play(sel_target)) return;
    if (rolls_minimi_skill()) use_melee_skill();
    object().face(sel_target->position());
    Sound->Sound(random().one_in(2) ? Sound_clip::melee_1 : Sound_clip::melee_2);
    sel_target->Damage_unit(melee_damage);
}

void Player_script::use_melee_skill() {
    if (what_setAttack == minimi_sword) {
        const Vec3 target = sel_target->position();
        // With every sword of the pool in use, this skill is lost but the blow still lands.
        if (Object* sword = first_hidden(*Hero_Magic.front()))
            sword->need<Mini_sword_player_skill>().Down_of_Swrod(
                unit.Damage, SmallSword::usual_speed, with_y(target, SmallSword::start_height), target, what_me);
        return;
    }
    Mini_skill->restart();
    if (what_setAttack == minimi_shield) {
        // The circle is around the unit, not its target, and the four are picked by order of
        // entry, not by distance.
        for (Player_script* foe : first_units(scene(), position(), quake_radius, layerMask, most_quaked))
            foe->Slow(random().range(0.f, fastest_slowed), quake_share * unit.Damage, quake_slow_time);
    } else {
        for (Player_script* foe : first_units(scene(), position(), sweep_radius, layerMask, most_swept))
            foe->fly_death(center->position(), sweep_share * unit.Damage);
    }
}

void Player_script::set_Magic() {
    Object* bolt = first_hidden(Hero_Shooter);
    // With no free bolt there is no meteor either, unlike the gun, whose skill shot does not
    // depend on a free bullet.
    if (!bolt || !in_play(sel_target)) return;
    object().face(sel_target->position());
    if (Giant) Sound->week_sound(Sound_clip::magic_shot);
    bolt->need<vs_magicbolt>().fly(center->position(), sel_target, unit.Damage, Giant, what_me);
    if (rolls_minimi_skill()) call_meteor();
}

void Player_script::call_meteor() {
    if (Object* meteor = first_hidden(*Mini_skill))
        meteor->need<Mini_mateo_player>().shot_init(Meteor::low_start(random()), unit.Damage, center->position(), 1,
                                                    what_me);
}

void Player_script::Fire_gun() {
    if (!in_play(sel_target)) return;
    // `Gun_manbuff` is the row number here, so it must stay within 0 to 3.
    const Gunnery& drill = gunnery[Gun_manbuff];
    if (Object* bullet = first_hidden(Hero_Shooter)) {
        SPlash->restart();
        Sound->week_sound(Sound_clip::gun);
        shoot(*bullet, drill.factor, Giant ? drill.hero_lightning : drill.minimi_lightning);
    }
    // There is a single lightning bullet, so while it is still shown no other is fired.
    if (drill.minimi_skill && rolls_minimi_skill() && !Mini_skill->shown())
        shoot(*Mini_skill, lightning_bullet_share, true);
}

void Player_script::shoot(Object& bullet, float factor, bool lightning) {
    bullet.need<vs_bollet>().fly(SPlash->position(), sel_target, factor * unit.Damage, Giant, what_me, lightning);
}

/*
 * Turns the moments in a fighter's attack clips into harm or healing. The animator events bound in
 * CharAlly::on_wire() arrive here: set_Attack for a blow at arm's length, set_Magic for a spell or
 * a heal, Fire_gun for a bullet. Each looks at sel_target afresh, because the target may have
 * fallen since the loop chose the pose. Shots at enemies use objects that are taken while hidden
 * and reused, so a shot with no free object is left out.
 */
#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"
#include "battle/allies/minimi_shots.h"
#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

constexpr Splash hero_sweep{{1, masks::all_enemies, 4}};
constexpr int percent_per_skill_level = 20;

/// A squad's blow that slows the first few enemies around the minimi.
struct SlowingBlow {
    Reach reach;
    ClassShares shares;
    int foot_time, siege_time;
    bool taunts;

    void strike(CharAlly& minimi) const {
        for_each_enemy(minimi.scene(), minimi.position(), reach, [&](EnemyUnit& enemy) {
            enemy.Slow(minimi.random().range(0.f, 0.5f), minimi.unit.Damage * shares.of(enemy),
                       enemy.is_siege() ? siege_time : foot_time, minimi.what_setAttack);
            // Comes after the damage, so taunt() passes over an enemy that the blow has killed.
            if (taunts) taunt(enemy, minimi);
        });
    }
};

constexpr SlowingBlow axe_quake{{4.3f, masks::all_enemies, 4, Reach::oldest_first}, {0.3f, 0.3f, 0.2f}, 3, 3, false};
constexpr SlowingBlow spear_sweep{
    {3, masks::all_enemies, 4, Reach::oldest_first}, {0.5f, 0.5f, 0.3f, 0.4f}, 2, 3, true};

/// What a level of the gun hero's buff does to a shot.
struct Gunnery {
    float factor;
    bool hero_lightning;
    bool gunner_lightning;
    bool skill_roll;
};

// Indexed by Gun_manbuff, which must stay within 0 to 3. At level 2 a damage of 40 becomes 50,
// only a hero's bullet carries lightning, and the skill bullet is not rolled for.
constexpr Gunnery gunnery_levels[]{
    {1, false, false, true}, {1.1f, false, false, true}, {1.25f, true, false, false}, {1.4f, true, true, true}};
constexpr float skill_bullet_share = 0.4f;

}  // namespace

/// The loop takes the pose again in the next frame, if the target is still in range.
void CharAlly::end_attack() {
    set_gait(Gait::stand);
}

Sound_clip CharAlly::melee_sound() const {
    return random().one_in(2) ? Sound_clip::melee_1 : Sound_clip::melee_2;
}

bool CharAlly::squad_skill_fires(int minimi_kind) const {
    // Both figures are percentages: a base of 5 and skill level 2 give 5 + 20 * 2 = 45, so a draw
    // of 0 to 44 fires. A total of 100 or more always does.
    const int percent = GAMM->minimi_skill2[minimi_kind] + percent_per_skill_level * GAMM->minimi_skill[minimi_kind];
    return percent > 0 && random().range(0, 100) < percent;
}

void CharAlly::set_Attack() {
    end_attack();
    Sound->SoundDeath(melee_sound());
    if (!sel_target) return;
    if (Giant) {
        if (Heros_up > 1) SPlash->restart();
        hero_sweep.strike(scene(), Weapone_pos->position(), unit.Damage, what_setAttack);
        return;
    }
    Sound->Sound(melee_sound());
    // The skill goes first and may kill the target, so foe() is asked again before the plain blow.
    use_melee_skill();
    if (EnemyUnit* enemy = foe()) enemy->Damage_unit(unit.Damage, what_setAttack);
}

// At most one skill fires per blow. A failed roll falls through to the next test, so a unit with
// several of these effects rolls for each in turn.
void CharAlly::use_melee_skill() {
    if (Mini_Axe_skill && squad_skill_fires(minimi_shield)) {
        Mini_Axe_skill->restart();
        axe_quake.strike(*this);
    } else if (Mini_Spear_skill && squad_skill_fires(minimi_spear)) {
        Mini_Spear_skill->restart();
        spear_sweep.strike(*this);
    } else if (Mini_Sword_skill && foe() && squad_skill_fires(minimi_sword)) {
        const Vec3 target = sel_target->position();
        if (const Object* sword = first_hidden(*Mini_Sword_skill))
            sword->need<Mini_sword_skill>().Down_of_Swrod(unit.Damage, SmallSword::usual_speed,
                                                          with_y(target, SmallSword::start_height), target);
    }
}

void CharAlly::set_Magic() {
    end_attack();
    if (!in_play(sel_target)) return;
    // foe() looks for an EnemyUnit, which a patient is not, so a healer has to leave before the
    // cast.
    if (heal_unit) return Magic->need<Mini_heal>().fly(center->position(), sel_target->get<AllyUnit>(), unit.Damage);
    cast_at(*foe());
}

void CharAlly::cast_at(EnemyUnit& enemy) {
    const bool spare = Magic->shown();
    MiniMagic* shot = spare ? first_hidden(Hero_Magic) : &Magic->need<MiniMagic>();
    // With no missile free the cast is dropped, and the meteor roll below with it.
    if (!shot) return;
    spare ? Sound->Sound(Sound_clip::magic_shot) : Sound->week_sound(Sound_clip::magic_shot);
    shot->fly(center->position(), &enemy, unit.Damage, Giant, what_setAttack);

    if (!Mini_Mateo || !squad_skill_fires(minimi_magic)) return;
    if (const Object* meteor = first_hidden(*Mini_Mateo))
        meteor->need<Mini_Mateo_shot>().shot_init(Meteor::low_start(random()), unit.Damage, center->position(), 1);
}

void CharAlly::Fire_gun() {
    EnemyUnit* enemy = foe();
    if (!enemy) return;
    Sound->week_sound(Sound_clip::gun);
    Gun_Boulet* bullet = Shooter->shown() ? first_hidden(Hero_Shooter) : Shooter;
    if (!bullet) return;

    const Gunnery& gunnery = gunnery_levels[Gun_manbuff];
    (Gun_manbuff > 0 ? lighting_shot : SPlash)->restart();
    bullet->fly(SPlash->position(), *enemy, unit.Damage * gunnery.factor,
                Giant ? gunnery.hero_lightning : gunnery.gunner_lightning, Giant, what_setAttack);

    // One skill bullet at a time is in the air. It carries 0.4 of the unbuffed damage, so 16 for
    // 40.
    if (Mini_Gunman_skill && gunnery.skill_roll && squad_skill_fires(minimi_gun) && !Mini_Gunman_skill->shown())
        Mini_Gunman_skill->fly(SPlash->position(), *enemy, skill_bullet_share * unit.Damage, true, false,
                               what_setAttack);
}

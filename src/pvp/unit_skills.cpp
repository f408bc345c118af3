/*
 * Casts the heroes' skills and times how long they last. `cast_skill` picks a skill by weapon
 * kind, and each skill passes `begin_cast`, which starts `Colltime`; that one routine fills the
 * button, ends the extras and buffs, and finally allows the next cast. Buffs change `unit.Damage`,
 * `ori_SP` and `Gun_manbuff` in place, and are undone by writing back the stored starting value or
 * 0. Two more clocks give chances of a cast and of a weapon burst.
 */
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/widgets/image.h"
#include "pvp/arena_skills.h"
#include "pvp/player_script.h"
#include "ui/frame.h"

namespace {

// In seconds. The cooldown has to be the longest, because buffs and extras are ended from inside
// its loop; a buff that outlasted it would not be ended.
constexpr float Skill_CoolTime = 30, buff_time = 15, extra_time = 7;
constexpr float auto_skill_interval = 8;

// Each of these counts once for every grade.
constexpr float roar_factor = 1.3f;
constexpr float blast_radius = 7, blast_factor = 2;
constexpr float hero_haste = 0.2f, rider_haste = 0.15f;

constexpr float fastest_slowed = 0.5f;
constexpr int blast_slow_time = 5;
constexpr float shower_share = 0.7f;
/// By grade.
constexpr int tornado_counts[]{0, 0, 1, 5};

/// The ground under a hero, or as near to it as leaves a ring of swords or tornadoes room in the arena.
Vec3 clear_ground(Vec3 place) {
    // A hero 1 unit from the edge gets his ring centred 4.5 units from it. Height has no margin.
    constexpr Vec3 room{4.5f, 0, 4.5f};
    return glm::clamp(place, layout::arena.low_corner() + room, layout::arena.high_corner() - room);
}

void for_each_standing(const Object& squad, const auto& act) {
    for (const Object* member : squad.children())
        if (member->active()) act(member->need<Player_script>());
}

}  // namespace

void Player_script::try_auto_skill() {
    Auto_skill += frame_time();
    if (Auto_skill <= auto_skill_interval) return;
    // The clock restarts whether or not the coin falls for a cast, and a cast that comes during
    // the cooldown is simply lost.
    Auto_skill = 0;
    if (random().one_in(2)) cast_skill();
}

void Player_script::try_awakening() {
    Awake_Weapon += frame_time();
    if (Awake_Weapon <= Max_Weapon) return;
    // At level 0 no roll can be low enough, so there is no burst. At level 3 with a damage of 10
    // the burst gets 30.
    if (random().range(0, Rules::top_weapon_awakening) < awakening_) {
        Object* burst = first_hidden(*Weapon_Awake);
        // Leaves the clock past `Max_Weapon`, so the next call rolls again at once instead of
        // waiting for another full interval.
        if (!burst) return;
        burst->need<Weapone_Awake_player>().Target_set(float(awakening_) * unit.Damage, what_me);
    }
    Awake_Weapon = 0;
}

void Player_script::cast_skill() {
    switch (what_setAttack) {
        case minimi_sword: return Roar();
        case minimi_shield: return Shelid();
        case minimi_magic: return Mateo();
        case minimi_spear: return Spear_Skill();
        case minimi_gun: return Gun_Skill();
    }
}

bool Player_script::begin_cast() {
    // A refused cast must change nothing, so each skill asks this before it touches damage, speed
    // or effects.
    if (Skill_Cool || !active()) return false;
    Skill_Cool = true;
    animator->play("Skill");
    start(Colltime());
    return true;
}

/// Stops with the hero's death, so the buffs that his squad then has last for the rest of the match.
Routine Player_script::Colltime() {
    // The bar refills with time: 15 seconds after the cast it stands at half.
    for (float Skill_MaxTime = 0; Skill_MaxTime < Skill_CoolTime; Skill_MaxTime += frame_time()) {
        if (Skill_image) Skill_image->set_fill(Skill_MaxTime / Skill_CoolTime);
        end_what_has_run_out(Skill_MaxTime);
        co_await next_frame();
    }
    if (Skill_image) Skill_image->set_fill(1);
    Skill_Cool = false;
}

// Runs every frame, so between 15 and 30 seconds each ending is repeated many times. Whatever is
// added here must bear that, as writing back a stored value does and dividing by a factor would
// not.
void Player_script::end_what_has_run_out(float since_cast) {
    const bool has_extras = what_setAttack == minimi_shield || what_setAttack == minimi_magic;
    // The first entry is the cast itself and is left alone.
    if (has_extras && since_cast > extra_time) hide_all(Hero_Magic | std::views::drop(1));
    if (since_cast <= buff_time) return;
    if (what_setAttack == minimi_sword) {
        buff_end();
        Hero_Magic.front()->need<Road_sword_player>().Road_end(Hero_up);
    }
    if (what_setAttack == minimi_spear) Hero_spear_off();
    if (what_setAttack == minimi_gun) Gunman_Skill_off();
}

void Player_script::Roar() {
    if (!begin_cast()) return;
    const auto grade = float(Hero_up);
    Sound->SoundDeath(Sound_clip::roar);
    Hero_Magic.front()->need<Road_sword_player>().Road_shot(Hero_up);
    // Comes before the swords, which therefore fall with the raised damage: at grade 2 a damage of
    // 10 becomes 10 * 2.6 = 26, and each sword gets 2 * 26 = 52.
    buff(roar_factor * grade);

    // Moves the common parent, so the whole ring is placed at once.
    Hero_Magic.back()->parent()->set_position(clear_ground(position()));
    for (int i = 0; i < GiantSword::count_at(Hero_up); ++i) {
        const auto [speed, stop_time] = GiantSword::timings[i];
        // Entry 0 is the roar, so sword `i` is at `i + 1`.
        Hero_Magic[i + 1]->need<player_skill_sword>().Down_of_Swrod(grade * unit.Damage, speed, stop_time, Hero_up,
                                                                    what_me);
    }
}

Object& Player_script::buff_effect() const {
    return Giant ? *Hero_Magic.front() : *Mini_skill;
}

void Player_script::buff(float up) {
    // Multiplies the current damage, so two buffs at once compound; `buff_end` removes them
    // together.
    unit.Damage *= up;
    buff_effect().restart();
}

void Player_script::buff_end() {
    unit.Damage = ori_DM;
    buff_effect().hide();
}

void Player_script::show_extra() {
    // Grade 2 shows entry 1 and grade 3 entry 2; grade 1 has no extra.
    if (Hero_up >= 2) Hero_Magic[Hero_up - 1]->restart();
}

void Player_script::Shelid() {
    if (!begin_cast()) return;
    const auto grade = float(Hero_up);
    Sound->Sound(Sound_clip::shield_blast);
    Hero_Magic.front()->need<EffectView>().scale = grade;
    Hero_Magic.front()->set_position(position()).restart();
    show_extra();
    // At grade 3 the blast reaches 21 units and deals 6 times the hero's damage to each foe, with
    // no limit on their number.
    for (Player_script* foe : first_units(scene(), position(), blast_radius * grade, layerMask)) {
        foe->Damage_unit(blast_factor * grade * unit.Damage);
        // The blow may have felled the foe, and only one still active is slowed.
        if (Hero_up >= 2 && foe->active()) foe->Slow(random().range(0.f, fastest_slowed), unit.Damage, blast_slow_time);
    }
}

void Player_script::Mateo() {
    if (!begin_cast()) return;
    Sound->Sound(Sound_clip::meteor_cast);
    Hero_Magic.front()->restart();
    Hero_Magic.front()->need<Mateo_player>().Mateo_set(Hero_up, shower_share * unit.Damage, center->position(),
                                                       what_me);
    show_extra();
}

void Player_script::Spear_Skill() {
    if (!begin_cast()) return;
    Sound->week_sound(Hero_up >= 2 ? Sound_clip::tornado : Sound_clip::rider_buff);
    Spear_buff_item->restart();
    // At grade 2 the hero runs 1.4 times as fast and his riders 1.3 times.
    ori_SP *= 1 + hero_haste * float(Hero_up);
    for_each_standing(*Spears, [&](Player_script& rider) { rider.Spear_buff(Hero_up); });

    Hero_Magic.front()->parent()->set_position(clear_ground(position()));
    // Grade 1 brings haste alone, grade 2 one tornado, grade 3 five. The grade is an index into
    // the table and must not exceed 3.
    for (const Object* tornado : Hero_Magic | std::views::take(tornado_counts[Hero_up]))
        tornado->need<Tornado_player>().Tonado(Hero_up, unit.Damage, what_me);
}

void Player_script::Spear_buff(int hero_up) {
    ori_SP *= 1 + rider_haste * float(hero_up);
    Spear_buff_item->restart();
}

void Player_script::Spear_buff_end() {
    ori_SP = oriori_SP;
    Spear_buff_item->hide();
}

void Player_script::Hero_spear_off() {
    Spear_buff_end();
    for_each_standing(*Spears, [](Player_script& rider) { rider.Spear_buff_end(); });
    hide_all(Hero_Magic);
}

void Player_script::Gun_Skill() {
    if (!begin_cast()) return;
    Sound->Thunder_sound();
    Gunman_skill();
}

void Player_script::Gunman_skill() {
    set_gun_buff(Hero_up);
}

void Player_script::Gunman_Skill_off() {
    set_gun_buff(0);
}

// The level becomes the row of `gunnery` that the hero and his standing gunners shoot by, and any
// level above 0 lights his aura.
void Player_script::set_gun_buff(int level) {
    Gun_manbuff = level;
    Hero_Magic.front()->set_shown(level > 0);
    for_each_standing(*Gunmans, [level](Player_script& gunner) { gunner.Gun_manbuff = level; });
}

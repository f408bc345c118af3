/*
 * Runs the heroes' skills from the cast to the end of the cooldown. A cast picks the skill by hero
 * kind, and each skill first passes through begin_cast, which turns it down during a cooldown and
 * otherwise starts the Colltime routine. That routine is the clock for what follows: it fills the
 * skill's image, keeps the elapsed seconds in Skill_MaxTime and lets run_skill end buffs, wards
 * and fields at their times. Swords, wards, fields and tornadoes come in from grade 2.
 */
#include "battle/allies/area_strikes.h"
#include "battle/allies/char_ally.h"
#include "battle/allies/hero_effects.h"
#include "battle/allies/mateo.h"
#include "content/world/layout.h"
#include "core/game_manger.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/widgets/image.h"
#include "ui/frame.h"

namespace {

/// Seconds, by `Hero_kind`.
constexpr float Skill_CoolTime[]{30, 30, 25, 35, 30, 30};
// Seconds since the cast, held against Skill_MaxTime. The cooldowns are all longer than buff_time;
// a shorter one would stop Colltime before run_skill had ended the buffs.
constexpr float buff_time = 15, item_time = 7, burning_time = 5;

/// Out of `auto_skill_odds`; each level of the alliance's skill adds one.
constexpr int auto_skill_odds = 20, pack_chances = 10;

// Each of these counts once for every grade.
constexpr float roar_factor = 1.3f;
constexpr float blast_radius = 7;
constexpr float field_radius = 5;
constexpr ClassShares field_shares{0.015f, 0.01f, 0.005f};
constexpr float hero_haste = 0.2f, rider_haste = 0.15f;

constexpr int blast_slow_time = 5;
constexpr ClassShares blast_slow_shares{1, 1, 0.4f};
constexpr float meteor_share = 0.7f;
constexpr int tornado_count = 5;

// How far up the field from the hero each skill is centred.
constexpr float swords_ahead = 1.5f, field_ahead = 7, tornadoes_ahead = 1.5f;

/// The first of a hero's two extra effects is that of grade 2.
Object* item_at(const std::vector<Object*>& items, int grade) {
    // Grade 3 reads items[1], so the list must hold grade - 1 entries. Callers have to expect null
    // at grade 1.
    return grade >= 2 ? items[grade - 2] : nullptr;
}

void for_each_fielded(const Object& squad, const auto& act) {
    for (const Object* member : squad.children())
        if (member->active()) act(member->need<CharAlly>());
}

}  // namespace

void CharAlly::cast_skill() {
    switch (heros_what) {
        case sword_hero: return Roar();
        case shield_hero: return Shelid();
        case magic_hero: return Mateo();
        case spear_hero: return Spear_Skill();
        case gun_hero: return Gun_Skill();
    }
}

// With no alliance level and no pack the chances are 0 and the roll cannot succeed. A roll won
// during a cooldown is lost, because begin_cast turns the cast down.
void CharAlly::try_auto_skill() {
    const int chances =
        GAMM->alliance_skill(alliance_auto_skill) + (GAMM->Pakage_inapp[pack_auto_skill] ? pack_chances : 0);
    if (random().range(0, auto_skill_odds) < chances) cast_skill();
}

bool CharAlly::begin_cast() {
    if (Skill_Cool || !active()) return false;
    Skill_Cool = true;
    // Has to be emptied before Colltime starts, since that loops only while the fill is below 1.
    Skill_image->set_fill(0);
    animator->play("Skill");
    start_held(Colltime_s, Colltime());
    return true;
}

// Colltime finishes with this, and field_hero calls it too, so that a hero fielded in the middle
// of a cooldown has his skill ready.
void CharAlly::end_cooldown() {
    Colltime_s.stop();
    Skill_MaxTime = 0;
    Skill_image->set_fill(1);
    Skill_Cool = false;
}

/// What is placed stays put while the hero moves on, and keeps clear of the field's sides and of the enemy's gate.
void CharAlly::place_ahead(Object& effects, float distance) const {
    // A hero at z 15 with a distance of 12 would reach 27 and is held to 19. Sideways the place
    // stays within 3 of the field's middle, however far out he stands.
    constexpr float leeway = 3, last_z = 19;
    const float middle = layout::field.centre.x;
    const float x = std::clamp(position().x, middle - leeway, middle + leeway);
    effects.set_position(layout::on_field(x, std::min(position().z + distance, last_z)));
}

void CharAlly::Roar() {
    if (!begin_cast()) return;
    const auto grade = float(Heros_up);
    Sound->SoundDeath(Sound_clip::roar);
    Skill->need<Road>().Road_shot(Heros_up);
    // Comes before the swords, so that their damage includes it: at grade 2 a damage of 100
    // becomes 260, and each sword is given 520.
    buff(grade * roar_factor);

    // The swords start from local positions and fall onto markers beside them, so moving the
    // shared parent places the whole set, and must come before the drops. The first sword has to
    // exist even at grade 1, when none falls.
    place_ahead(*Sword_Skillitem.front()->object().parent(), swords_ahead);
    for (int i = 0; i < GiantSword::count_at(Heros_up); ++i) {
        const auto [speed, stop_time] = GiantSword::timings[i];
        Sword_Skillitem[i]->Down_of_Swrod(unit.Damage * grade, speed, stop_time, Heros_up);
    }
}

void CharAlly::buff(float up) {
    unit.Damage *= up;
    Skill->restart();
}

// Puts back the stored base instead of dividing by the factor, so repeated calls do no harm.
void CharAlly::buff_end() {
    unit.Damage = ori_DM;
    Skill->hide();
}

void CharAlly::Shelid() {
    if (!begin_cast()) return;
    const auto grade = float(Heros_up);
    Sound->Sound(Sound_clip::shield_blast);
    Skill->need<EffectView>().scale = grade;
    Skill->set_position(position()).restart();
    if (Object* ward = item_at(Shield_SkillItem, Heros_up)) {
        Sound->SkillSound(Sound_clip::shield_skill);
        ward->restart();
    }

    // At grade 3 the shares are 6, 3 and 1, and the blast reaches 21 units.
    const ClassShares shares{2 * grade, grade, 1};
    for_each_enemy(scene(), position(), {.radius = blast_radius * grade, .order = Reach::oldest_first},
                   [&](EnemyUnit& enemy) {
                       enemy.Damage_unit(unit.Damage * shares.of(enemy), what_setAttack);
                       // Only enemies still active after the blast are slowed, and only from grade
                       // 2.
                       if (Heros_up < 2 || !enemy.active()) return;
                       enemy.Slow(random().range(0.f, 0.5f), unit.Damage * blast_slow_shares.of(enemy), blast_slow_time,
                                  what_setAttack);
                   });
}

void CharAlly::Mateo() {
    if (!begin_cast()) return;
    Skill->restart();
    // The leading :: is needed because the method of the same name hides the class here. From a
    // damage of 100 the shower gets 70, and each meteor throws enemies with 0.7 of that, 49.
    Skill->need<::Mateo>().Mateo_set(Heros_up, meteor_share * unit.Damage, center->position());
    Sound->Sound(Sound_clip::meteor_cast);
    if (Object* field = item_at(Magition_SkillItem, Heros_up)) {
        Sound->SkillSound(Sound_clip::magic_skill);
        place_ahead(*field, field_ahead);
        field->restart();
    }
}

void CharAlly::burn_field() {
    Object* field = item_at(Magition_SkillItem, Heros_up);
    if (!field) return;
    const auto grade = float(Heros_up);
    // Strikes on each frame of the first 5 seconds, but not while time stands still. At grade 3
    // the radius is 15, and one strike carries 3 * 0.015 = 0.045 of the damage at the first share.
    if (Skill_MaxTime < burning_time && frame_time() > 0)
        Splash{{field_radius * grade}, field_shares}.strike(scene(), field->position(), grade * unit.Damage,
                                                            what_setAttack);
    // The field stays in view for two seconds after it stops burning. The shown test lets the
    // hiding and the sound stop happen once, though later frames come here too.
    if (Skill_MaxTime > item_time && field->shown()) {
        field->hide();
        Sound->Skillsound_stop();
    }
}

void CharAlly::Spear_Skill() {
    if (!begin_cast()) return;
    Skill->restart();
    Spear_buff_item->restart();
    // At grade 3 this is 1 + 0.2 * 3 = 1.6 times, and 1.45 times for the riders.
    ori_SP *= 1 + hero_haste * float(Heros_up);
    for_each_fielded(*Spears, [&](CharAlly& rider) { rider.Spear_buff(Heros_up); });
    if (Heros_up < 2) return;

    Sound->week_sound(Sound_clip::tornado);
    place_ahead(*Spear_Skill_item, tornadoes_ahead);
    Spear_Skill_item->show();
    // Grade 2 starts at index 4 and so uses the last child alone; grade 3 uses all five.
    for (int i = Heros_up == 2 ? tornado_count - 1 : 0; i < tornado_count; ++i)
        Spear_Skill_item->child(i).need<Tornado_skill>().Tonado(Heros_up, unit.Damage);
}

void CharAlly::Spear_buff(int hero_up) {
    Sound->week_sound(Sound_clip::rider_buff);
    ori_SP *= 1 + rider_haste * float(hero_up);
    Spear_buff_item->restart();
}

void CharAlly::Hero_spear_off() {
    Spear_buff_end();
    for_each_fielded(*Spears, [](CharAlly& rider) { rider.Spear_buff_end(); });
    hide_all(Spear_Skill_item->children());
}

void CharAlly::Gun_Skill() {
    if (!begin_cast()) return;
    Sound->Thunder_sound();
    Gunman_skill();
}

// Level 0 takes the charge away again, from the hero and from his active gunners.
void CharAlly::set_gun_buff(int level) {
    const auto charge = [level](CharAlly& gunner) {
        gunner.Gun_manbuff = level;
        gunner.Skill->set_shown(level > 0);
    };
    charge(*this);
    for_each_fielded(*Gunmans, charge);
}

/// Goes on after the hero's death, and so does his burning field.
Routine CharAlly::Colltime() {
    Skill_MaxTime = 0;
    while (Skill_image->fill() < 1) {
        co_await next_frame();
        Skill_MaxTime += frame_time();
        Skill_image->set_fill(Skill_MaxTime / Skill_CoolTime[heros_what]);
        // Judges the effects by this frame's time. end_cooldown sets Skill_MaxTime back to 0, so
        // it has to wait until the loop is over.
        run_skill();
    }
    end_cooldown();
}

void CharAlly::run_skill() {
    if (heros_what == magic_hero) burn_field();
    if (heros_what == shield_hero && Skill_MaxTime > item_time) hide_all(Shield_SkillItem);
    // From here to the end of the cooldown the calls below repeat on each frame, so they must bear
    // being repeated.
    if (Skill_MaxTime <= buff_time) return;
    if (heros_what == sword_hero) {
        buff_end();
        Skill->need<Road>().Road_end(Heros_up);
    }
    if (heros_what == spear_hero) Hero_spear_off();
    if (heros_what == gun_hero) Gunman_Skill_off();
}

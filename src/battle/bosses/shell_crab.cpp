/*
 * Keeps the state that raid bosses share and the operations that derived bosses build on. Both
 * kinds of start go through `begin`, which resets flags, clocks and widgets and then hands over to
 * the derived `enter`. `leave` goes through `stand_down`, which sets `Death` so that later hits
 * are ignored. A hit that empties the health calls the virtual `Boss_Death`, which here leaves the
 * field and then tells the gate. `Time_Attack` is advanced by the derived boss; `due_after` only
 * tests and resets it.
 */
#include "battle/bosses/shell_crab.h"

#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "battle/defences/test_wall.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/slime.h"
#include "content/bosses/bar_colours.h"
#include "core/game_manger.h"
#include "platform/scene/pool.h"
#include "platform/text/numbers.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr int lane_count = 3;
constexpr int wall_slamming_difficulty = 3;
/// A boss is hit many times a second, so it only blushes now and then: a flash would blot it out.
constexpr float flinch_period = 0.6f, flinch_time = 0.1f;
constexpr Colour flinch_tint{1, 0.78f, 0.74f};
/// Two grouped numbers of up to 17 digits, beyond which a double holds no whole numbers, and the stroke between.
constexpr std::size_t health_text_room = 2 * 23 + 1;

void set_shown_if_any(Object* object, bool shown) {
    if (object) object->set_shown(shown);
}

}  // namespace

Shell_crab::Shell_crab(Boss_kind kind) : what_boss(kind) {
    health_text_.reserve(health_text_room);
    whole_text_.reserve(health_text_room);
}

// Coming and going

void Shell_crab::start_raid(int difficulty, int round) {
    Current_round = round;
    begin(raid_strength(what_boss, difficulty, round, upgrade_power(*GAMM)), difficulty);
}

void Shell_crab::start_infinity(int infinity) {
    begin(infinity_strength(what_boss, infinity), random().range(2, 5));
}

void Shell_crab::begin(std::optional<BossStrength> strength, int difficulty) {
    Death = Busset = Attack_time = false;
    Time_Attack = Busset_Time = Dmage_attackTime = 0;
    Fase = 1;
    boss_difficulty = difficulty;
    if (strength) {
        Boss_HP = orgin_health = strength->HP;
        Damage = strength->Damage;
    }
    // Kept so that each hit needs only a multiplication, and it needs a whole health above zero.
    // With 2000 the rate is 0.0005, so 500 left fills a quarter of the bar.
    rate_health = 1 / orgin_health;

    HP_->colour = bar_colours::fresh;
    show_health();
    HP_bar->show();
    set_shown_if_any(Canvas_waring, true);
    hide_all(disable_UI);
    Button_false();
    Scull->hide();
    set_shown_if_any(BuserKet, false);
    object().restart();
    Sound->SkillSound(Sound_clip::monster_roar);
    // Comes last because it may set flags such as `Attack_time` and start routines, which the
    // resets above would otherwise undo.
    enter();
}

void Shell_crab::stand_down() {
    // Set before anything is cleared, so that a hit landing meanwhile is ignored.
    Death = true;
    // Routines stop before the field is cleared, or they could put out something new after it.
    stop_routines();
    clear_field();
    hide_all(Fase2);
    Layer_off();
    Button_false();
    HP_bar->hide();
    for (Object* sign : {Canvas_waring, left_wave_Cnavas, Right_wave_Cnavas, Middle_wave_Cnavas, BuserKet})
        set_shown_if_any(sign, false);
}

void Shell_crab::leave() {
    stand_down();
    // `begin` hid these controls. `stand_down` by itself leaves them hidden.
    for (Object* control : disable_UI) control->show();
    hide_all(one_hand);
    hide();
}

void Shell_crab::Boss_Death() {
    leave();
    Em_gate->RoundVictory();
}

// Health

void Shell_crab::Damage_boss(float damage) {
    if (Death) return;
    // A blow of 100 counts as 150 to 200 here.
    if (Attack_time) damage *= random().range(1.5f, 2.f);
    // Held at zero, so the text and the bar show no negative health after an overkill.
    Boss_HP = std::max(0., Boss_HP - damage);
    show_health();
    if (Boss_HP > 0) return flinch();
    // Placed while the boss still stands, since `Boss_Death` hides it.
    Scull->set_position(position()).set_rotation(object().rotation()).restart();
    Sound->SkillSound(Sound_clip::monster_roar);
    Boss_Death();
}

void Shell_crab::show_health() {
    write_grouped(health_text_, Boss_HP);
    write_grouped(whole_text_, orgin_health);
    HP__text->set(health_text_.append("/").append(whole_text_));
    HP_->set_fill(float(rate_health * Boss_HP));
}

float Shell_crab::health_share() const {
    return HP_->fill();
}

void Shell_crab::flinch() {
    if (scene().time.game < next_flinch_) return;
    next_flinch_ = scene().time.game + flinch_period;
    body->tint = flinch_tint;
    after(flinch_time, [this] { body->tint = {}; });
}

void Shell_crab::expose_parts(bool exposed) {
    for (Slime* part : Fase2) part->object().set_layer(exposed ? Battle_layer::enemy : Battle_layer::untargeted);
    set_shown_if_any(ward, !exposed);
}

float Shell_crab::get_HP(int round) const {
    // Rolled on every call, so two calls for one round differ: round 10 gives 6350 to 8600.
    return float(round * 450) * random().range(1.3f, 1.8f) + 500;
}

// The player's army

std::vector<CharAlly*> Shell_crab::army() const {
    return scene().sole<Troops>().raid_party();
}

void Shell_crab::Raid_reset() {
    for (CharAlly* ally : army()) {
        // Cleared for inactive allies too, so that none comes back with a target from before; only
        // the active ones are switched over.
        ally->sel_target = nullptr;
        if (ally->active()) ally->Boss_raid();
    }
}

void Shell_crab::move_ally(bool left) {
    for (CharAlly* ally : army())
        if (ally->active()) ally->Move_R(left);
}

void Shell_crab::move_allys(int left) {
    // Comes before the range check, so an unknown lane still closes the buttons but moves nobody.
    Button_false();
    if (left < 1 || left > lane_count) return;
    for (CharAlly* ally : army())
        if (ally->active()) ally->Move_unit(left);
}

void Shell_crab::Button_false() {
    hide_all(Button_move);
}

// Fighting

bool Shell_crab::due_after(float period) {
    // The period must be exceeded, not just met, and the surplus is dropped: at 10.02 of 10 the
    // clock restarts from 0.
    if (Time_Attack <= period) return false;
    Time_Attack = 0;
    return true;
}

bool Shell_crab::enrage_after(float delay) {
    // `Busset` is cleared only in `begin`, so the damage is doubled at most once a raid.
    if (Busset) return false;
    Busset_Time += frame_time();
    if (Busset_Time <= delay) return false;
    Busset = true;
    Damage *= 2;
    BuserKet->show();
    Sound->SkillSound(Sound_clip::monster_roar);
    return true;
}

float Shell_crab::roll(float low, float high) const {
    // At difficulty 3, a roll of 0.5 to 1.5 gives 1.5 to 4.5.
    return random().range(low * float(boss_difficulty), high * float(boss_difficulty));
}

void Shell_crab::slam_allies(float low, float high) {
    for (AllyUnit* ally : allies_near(scene(), search_centre(), reach)) {
        // Each ally gets two rolls of his own. At difficulty 2 with a Damage of 100, the blow is
        // 200 to 400, and a range of 0.7 to 1.3 spreads it to 140 to 520.
        const float blow = Damage * roll(1, 2);
        ally->Damage_unit(blow * random().range(low, high));
    }
}

void Shell_crab::OneHand_Attack() {
    for (Object* effect : one_hand) effect->restart();
    Sound->Sound(Sound_clip::wreck);
    slam_allies(0.7f, 1.3f);
    if (what_boss == Boss_kind::bone_dragon) Wall->Small_DMG(Damage * roll(0.15f, 1.1f));
    // Separate from the dragon's blow above: a bone dragon of difficulty 3 or more strikes the
    // wall twice, with a roll for each.
    if (boss_difficulty >= wall_slamming_difficulty) Wall->Small_DMG(Damage * roll(0.5f, 1.5f));
}

/*
 * Sets up a soldier, hero, golem, healer or undead pet and keeps its health, gait and death.
 * on_wire() binds the clip events and fixes range and Agro, and on_enable() clears the last
 * round's state and starts the loop. The set-up methods all go through set_figures(), whose ori_
 * values are what on_enable() restores and what healing is measured against. Harm and healing
 * alike pass through lose_health(), which updates the bars and calls DDeath() when nothing is
 * left.
 */
#include "battle/allies/char_ally.h"

#include "battle/allies/hero_effects.h"
#include "battle/allies/minimi_shots.h"
#include "battle/bosses/lasor_crab.h"
#include "battle/damage_source.h"
#include "battle/defences/heal_beam.h"
#include "content/kit/palette.h"
#include "core/game_manger.h"
#include "kingdom/population/riders.h"
#include "platform/animation/animator.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/image.h"
#include "ui/frame.h"

namespace {

constexpr float foot_speed = 3, rider_speed = 3.9f, golem_speed = 4.5f;
constexpr float magic_range = 15, gun_range = 11, golem_range = 8, undead_range = 0.5f;
constexpr int hero_agro = 4, golem_agro_per_strength = 5;
static_assert(Rules::top_grade * golem_agro_per_strength <= AllyUnit::most_drawn);
constexpr int last_carried_wakeup = 4, wakeup_beyond_that = 3;
constexpr float heal_beam_share = 0.5f;

/// By the level of the golem's tower skill.
constexpr float golem_attack_speeds[]{1.5f, 1.8f, 2.1f, 2.4f};

}  // namespace

void CharAlly::on_wire() {
    animator = &object().need<Animator>();
    animator->make_room_for({"Run", "Attack", "Attack_speed", "Death"});  // set whether or not a clip reads them
    body = &object().need<ModelView>();
    animator->on("set_Attack", [this] { set_Attack(); });
    animator->on("set_Magic", [this] { set_Magic(); });
    animator->on("Fire_gun", [this] { Fire_gun(); });
    animator->on("Golem_Attack", [this] { Golem_Attack(); });
    animator->on("Golem_Death", [this] { Golem_Death(); });

    // A golem with Golem_up 2 draws 2 * 5 = 10 enemies, a hero 4, anyone else 1.
    Agro = Golem ? Golem_up * golem_agro_per_strength : Giant ? hero_agro : 1;
    // Where several of these four hold, the last one wins; with none, the unit keeps the range it
    // already has.
    if (Magic) unit.Damage_Range = magic_range;
    if (Shooter) unit.Damage_Range = gun_range;
    if (Golem) unit.Damage_Range = golem_range;
    if (Undead) unit.Damage_Range = undead_range;
}

void CharAlly::on_enable() {
    enemys = Gun_manbuff = 0;
    sel_target = nullptr;
    Skill_MaxTime = fly_time = 0;
    fly = Move_Raid = Heal = false;
    touch_ground();
    set_gait(Gait::stand);
    // Awakening level 4 brings the wait of 8 to 10 seconds down to 6 to 8.
    if (Weapon_Awake) Max_Weapon = random().range(8.f, 10.f) - 0.5f * float(awakening_level());
    if (Mesh_effect) Mesh_effect->set_shown(awakening_level() > 0);
    // initunit_undead() gives the undead their figures and starts their loop, so the rest is not
    // for them.
    if (Undead) return;

    if (Giant) set_attack_speed();
    if (Joystic) joystic_set();
    put_away_effects();
    if (letro) ori_HP = 1;
    // Going back to the ori_ figures keeps harm and buffs of the previous round from carrying
    // over.
    unit.HP = ori_HP;
    unit.Damage = ori_DM;
    unit.move_Speed = ori_SP;
    show_health();
    if (Golem) wake_golem();
    start(Run_s, Run());
}

void CharAlly::put_away_effects() {
    for (Object* effect : {Skill, SPlash, lighting_shot, Mini_Axe_skill, Mini_Spear_skill, Spear_buff_item,
                           Spear_Skill_item, Golem_skill, Golem_buff})
        if (effect) effect->hide();
    if (Shooter) Shooter->hide();
    hide_all(Hero_Magic);
    hide_all(Sword_Skillitem);
    hide_all(Shield_SkillItem);
    hide_all(Magition_SkillItem);
    hide_all(Golem_Inifinit);
}

void CharAlly::set_attack_speed() {
    // The golem's skill level picks one of four speeds and must stay within 0 to 3.
    animator->set("Attack_speed", Golem ? golem_attack_speeds[GAMM->Tower_skill[golem_what]] : float(Heros_up));
}

int CharAlly::awakening_level() const {
    // Squads count from sword_mini, so a unit with that very source reads entry 0.
    return GAMM->Awake_Weapon[Giant ? what_setAttack : what_setAttack - Damage_source::sword_mini];
}

void CharAlly::set_figures(float health, float damage, float speed) {
    unit.HP = ori_HP = health;
    unit.Damage = ori_DM = damage;
    ori_SP = oriori_SP = speed;
    enemys = 0;
    show_health();
}

void CharAlly::SetUp(float tHP, float tDMG, float item) {
    // `item` scales health and speed but not damage: 200 health and 1.1 on foot give 220 and 3.3.
    set_figures(tHP * item, tDMG, (horse ? rider_speed : foot_speed) * item);
}

void CharAlly::setDamage(float Damage, int wake_up) {
    const auto strength = float(Golem_up);
    Golem_wake_up = wake_up <= last_carried_wakeup ? wake_up : wakeup_beyond_that;
    // Damage 100 at strength 2 gives 250 + 10 * 100 * 2 = 2250 health and 100 * 1.2 = 120 damage.
    set_figures(250 + 10 * Damage * strength, Damage * (1 + 0.1f * strength), golem_speed);
}

void CharAlly::Setup_heall(float tHP, float tDMG) {
    heal_time = 0;
    object().set_position(post).set_yaw(0);
    set_figures(tHP, tDMG, foot_speed);
}

/// The enemy may have died in mid-air, from where a pet's short arm would reach nobody.
void CharAlly::initunit_undead(float hp, float damage, const Object& init_tran) {
    set_figures(hp, damage, unit.move_Speed);
    object().set_position(with_y(init_tran.position(), post.y)).restart();
    start(Run_s, Run());
}

void CharAlly::Damage_unit(float Damage) {
    if (Damage > 0) body->flash(palette::red);
    lose_health(Damage);
}

bool CharAlly::lose_health(float amount) {
    // Healing stops at ori_HP: 90 of 100 with an amount of -20 gives 100, not 110.
    unit.HP = amount > 0 ? unit.HP - amount : std::min(unit.HP - amount, ori_HP);
    show_health();
    if (unit.HP <= 0) DDeath();
    // False tells tumble() and fly_death() that the unit has died and must not be moved or thrown.
    return unit.HP > 0;
}

void CharAlly::show_health() {
    const float share = ori_HP > 0 ? unit.HP / ori_HP : 0;
    if (HP_bar) HP_bar->fill = share;
    if (skill_hp) skill_hp->set_fill(share);
}

void CharAlly::DDeath() {
    if (!Golem) {
        if (Magic) Magic->hide();
        return vanish();
    }
    if (!active()) return;
    set_gait(Gait::stand);
    // The golem is not hidden here: it stays for its death clip, whose Golem_Death event calls the
    // method of that name.
    animator->set("Death", true);
}

void CharAlly::joystic_set() {
    if (Joystic) return Sound->cam_chage();
    GAMM->clear_joystics();
    // Set after the clearing, so that the clearing cannot take it away again.
    Joystic = true;
    Sound->Char_zoom(object());
}

void CharAlly::set_gait(Gait gait) {
    animator->set("Run", gait == Gait::run);
    animator->set("Attack", gait == Gait::attack);
    if (horse) gait == Gait::run ? horse->Run() : horse->Idle();
}

void CharAlly::on_trigger_stay(Object& other) {
    if (const auto* beam = other.get<LowPolyHear>()) {
        Heal = true;
        // The negative amount heals without the red flash: a beam with Damage 10 gives back 5 at
        // each call.
        Damage_unit(-heal_beam_share * beam->Damage);
    } else if (const auto* laser = other.get<Lasor_Crab>()) {
        Damage_unit(laser->Damage);
    }
}

void CharAlly::on_trigger_exit(Object& other) {
    if (other.get<LowPolyHear>()) Heal = false;
}

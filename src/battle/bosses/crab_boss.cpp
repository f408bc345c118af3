/*
 * Runs the crab's fight in two phases, calm at Fase 2 and hard at 3. The raid routine only picks
 * motions when the attack clock is due; the blows themselves land when a clip event calls back. A
 * wave takes three steps: announce_wave() shows a button and a warning, the end of the warning
 * sets the wave's motion, and that clip's event floods one half of the field and stops the towers
 * there.
 */
#include "battle/bosses/crab_boss.h"

#include <ranges>

#include "battle/allies/char_ally.h"
#include "battle/bosses/crab_tornado.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/tower_beam.h"
#include "battle/enemies/slime.h"
#include "content/bosses/bar_colours.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/visuals/camera_shaker.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/image.h"
#include "ui/frame.h"

namespace {

constexpr int laser_count = 2;  // the first of the parts
constexpr float part_range = 100;
constexpr float attack_period = 10, exposure = 8, rage_delay = 30;
constexpr float tornado_chance = 0.7f, slam_chance = 0.6f;
constexpr float wall_factor = 3;

}  // namespace

void CrabBoss::on_wire() {
    aim_s->on("OneHand_Attack", [this] {
        // Going back to "walk" clears the flag of the blow, so that it is not called for again.
        act("walk");
        OneHand_Attack();
    });
    aim_s->on("Twohand_Attack", [this] { Twohand_Attack(); });
    aim_s->on("Wave1", [this] { Wave1(); });
    aim_s->on("Wave2", [this] { Wave2(); });
}

void CrabBoss::enter() {
    // An earlier fight may have ended in a rage, which leaves the other model on the body.
    body->model = origin_Material;
    act("walk");
    aim_s->play("Rise");
    start(crab_Boss_Raid());
}

void CrabBoss::clear_field() {
    hide_all(Crab_Toarnado);
    hide_all(Two_hand);
    for (Slime* part : Fase2 | std::views::take(laser_count)) part->init_Laser();
}

// The phases

Routine CrabBoss::crab_Boss_Raid() {
    arm_parts();
    Raid_reset();
    for (Fase = 2;;) {
        co_await next_frame();
        Fase == 2 ? fight_calmly() : fight_hard();
    }
}

void CrabBoss::arm_parts() {
    for (int index = 0; index < int(Fase2.size()); ++index) {
        const bool laser = index < laser_count;
        // Difficulty 1 arms the first laser only, and higher ones arm both. The parts after the
        // lasers are armed at every difficulty.
        if (laser && index >= boss_difficulty) continue;
        Fase2[index]->show();
        Fase2[index]->init_crap(0, Damage, part_range, laser);
    }
}

void CrabBoss::fight_calmly() {
    // Health is looked at before the clock, so the frame that changes the phase makes no attack,
    // and the hard phase starts with a fresh count.
    if (health_share() < 0.5f) {
        HP_->colour = bar_colours::red;
        Fase = 3;
        Time_Attack = 0;
        return;
    }
    Time_Attack += frame_time();
    if (!due_after(attack_period)) return;
    act("OneHand");
    if (random().chance(tornado_chance)) fire_tornadoes();
}

void CrabBoss::fight_hard() {
    Time_Attack += frame_time();
    // announce_wave() sets the flag. It stays up until its own clock passes 8 seconds, and both
    // are then reset together.
    if (Attack_time) Dmage_attackTime += frame_time();
    if (Dmage_attackTime > exposure) {
        Dmage_attackTime = 0;
        Attack_time = false;
    }
    if (hard() && enrage_after(rage_delay)) go_berserk();
    if (!due_after(attack_period)) return;
    // On the hard difficulties a turn is a slam with tornadoes at 0.6 and otherwise a wave. On the
    // easier ones it is a slam alone.
    if (hard() && !random().chance(slam_chance)) return announce_wave();
    act("Twohand");
    if (hard()) fire_tornadoes();
}

void CrabBoss::go_berserk() {
    // A tornado under way keeps the damage it was launched with, so the current value has to be
    // handed to it here.
    for (crab_tornado* tornado : Crab_Toarnado) tornado->change(Damage);
    for (Slime* part : Fase2 | std::views::take(laser_count)) part->Crap_damage(Damage);
    body->model = Buserke_Material;
}

bool CrabBoss::hard() const {
    return boss_difficulty >= 3;
}

void CrabBoss::act(std::string_view motion) {
    // Every flag is written, so two motions are never called for at once. A name that is not in
    // this list would clear them all, so the spelling must match the callers', "wavw2" included.
    for (const char* each : {"walk", "OneHand", "Twohand", "wave1", "wavw2"}) aim_s->set(each, motion == each);
}

// The attacks

void CrabBoss::fire_tornadoes() {
    Sound->SkillSound(Sound_clip::tornado);
    for (crab_tornado* tornado : Crab_Toarnado | std::views::take(boss_difficulty)) {
        tornado->show();
        tornado->Crab_tornado(Damage);
    }
}

void CrabBoss::Twohand_Attack() {
    act("walk");
    camera_shsh->shake_here();
    for (Object* effect : Two_hand) effect->restart();
    Sound->Sound(Sound_clip::meteor_blast);
    slam_allies(2, 2.3f);
    // With Damage 100 and a roll of 2 the wall loses 600.
    Wall->Small_DMG(Damage * roll(1, 2) * wall_factor);
}

void CrabBoss::announce_wave() {
    Attack_time = true;
    // Side 0 goes with the right warning, any other with the left, and Button_move must follow the
    // same order.
    const int side = random().range(0, 2);
    Button_move[side]->show();
    (side == 0 ? Right_wave_Cnavas : left_wave_Cnavas)->restart();
    Sound->SkillSound(Sound_clip::roar);
}

void CrabBoss::wind_up_wave(std::string_view motion) {
    act(motion);
    // Which side was announced is not kept, so both warnings are hidden.
    left_wave_Cnavas->hide();
    Right_wave_Cnavas->hide();
}

void CrabBoss::Wave1() {
    douse_towers(high_half);
    flood(high_half, *left_wave);
}

void CrabBoss::Wave2() {
    douse_towers(low_half);
    flood(low_half, *Right_wave);
}

void CrabBoss::flood(Stretch stretch, Object& look) {
    act("walk");
    Button_false();
    look.restart();
    Sound->SkillSound(Sound_clip::breath);
    for (AllyUnit* ally : allies_near(scene(), search_centre(), reach)) {
        // Both ends of a stretch count, so an ally at exactly x = 12 is caught by either wave.
        if (!stretch.holds(ally->position())) continue;
        // Only a CharAlly can be thrown by the wave; other allies take plain damage.
        auto* soldier = dynamic_cast<CharAlly*>(ally);
        soldier ? soldier->fly_death(Damage) : ally->Damage_unit(Damage);
    }
    const float blow = Damage * roll(1, 2) * wall_factor;
    // A second draw multiplies the blow: Damage 100 with a roll of 1 gives 300, and the wall loses
    // 600 to 1200.
    Wall->Small_DMG(blow * random().range(2.f, 4.f));
}

void CrabBoss::douse_towers(Stretch stretch) {
    for (TowerBeam* beam : Tower_)
        if (stretch.holds(beam->position())) beam->Stop_tower();
}

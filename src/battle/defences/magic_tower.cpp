/*
 * Each unpaused frame adds to the cooldown and fires the main shot once that shot is hidden again
 * and the wait is over; while the skill is on, an extra shot is tried too. Both paths find a
 * target in reach and pass it to the shot's flight with a speed factor that grows with the
 * player's tower skill.
 */
#include "battle/defences/magic_tower.h"

#include "battle/defences/magic_shot.h"
#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

constexpr float speed_per_level = 0.2f;
constexpr float stray_target_chance = 0.3f;

}  // namespace

void Tower::setDamage(float damage, int wakeup) {
    Target = nullptr;
    shooter->setDamage(damage, wakeup);
    for (Tower_magicFly* shot : Multi_shooter) shot->setDamage(damage, wakeup);
}

void Tower::Raid_ready() {
    Target = nullptr;
    shooter->hide();
    hide_all(Multi_shooter);
}

void Tower::on_frame() {
    if (paused()) return;
    cooltime += frame_time();
    // The same factor shortens the wait: at skill 5 it is 1 + 0.2 * 5 = 2, so a Max_cool of 2
    // becomes 1 second. With no enemy in reach cooltime is not reset, so the shot leaves as soon
    // as one comes.
    if (!shooter->shown() && cooltime > Max_cool / speed_factor()) fire_main_shot();
    if (Skill_on) fire_skill_shot();
}

void Tower::fire_main_shot() {
    if (!within(Target, tower_reach))
        Target = any_or_last(enemies_within(tower_reach), raid_ ? 0 : stray_target_chance);
    if (!Target) return;
    play_shot_sound();
    shooter->fly(position(), *Target, speed_factor(), what_index);
    cooltime = 0;
}

void Tower::fire_skill_shot() {
    // The active skill level is the number of extra shots in use; at level 0 none is.
    Tower_magicFly* shot = first_hidden(Multi_shooter | std::views::take(GameManager->Tower_skill_Active[what_index]));
    if (!shot) return;
    const auto found = enemies_within(tower_reach);
    EnemyUnit* pick = raid_ ? any_or_first(found, 0) : any_or_last(found);
    if (!pick) return;
    // The main shot's target, while in reach, overrides the pick, and the sound plays in that case
    // alone.
    if (within(Target, tower_reach)) {
        pick = Target;
        play_shot_sound();
    }
    shot->fly(position(), *pick, speed_factor(), what_index);
}

void Tower::play_shot_sound() {
    if (Sound_set) Sound->Sound(what_index <= tower_fire ? Sound_clip::tower_fire : Sound_clip::tower_magic);
}

float Tower::speed_factor() const {
    return 1 + speed_per_level * float(GameManager->Tower_skill[what_index]);
}

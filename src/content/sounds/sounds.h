#pragma once

class Sound;

/// The clips of the main scene's sound hub.
enum class Sound_clip {
    calm_music = 0,
    battle_music = 1,
    arrow = 2,
    wall_hit_1 = 3,
    wall_hit_2 = 4,  ///< also a catapult stone's landing
    wall_hit_3 = 5,
    melee_1 = 6,
    melee_2 = 7,
    magic_shot = 8,
    shield_blast = 9,
    roar = 10,
    meteor_cast = 11,
    tower_fire = 12,
    tower_magic = 13,
    beam_lock = 14,
    electric_loop = 15,
    ballista = 16,
    catapult = 17,
    death = 18,
    wreck = 19,
    window_open = 20,  ///< also a refusal
    window_close = 21,
    buy = 22,
    upgrade = 23,  ///< also a gem purchase and a reward
    victory = 24,
    sword_fall_1 = 25,
    sword_fall_2 = 26,
    sword_fall_3 = 27,
    magic_skill = 28,
    shield_skill = 29,
    defeat = 30,
    cannon = 31,
    gun = 32,
    thunder = 33,
    tornado = 34,
    rider_buff = 35,
    breath = 36,
    meteor_fall = 37,
    meteor_blast = 38,
    monster_roar = 39,
    coin = 40,
};
inline constexpr int sound_clip_count = 41;

/// The clips of the offence mode.
enum class OffenceClip {
    music = 0,
    magic_shot = 1,
    arrow = 2,
    melee_1 = 3,
    melee_2 = 4,
    gun = 5,
    building_falls = 6,
    castle_falls = 7,
    enemy_death = 8,
    ally_death = 9,
    pickaxe = 10,
    build = 11,
    button = 12,
    unit_ready = 13,
};
inline constexpr int offence_clip_count = 14;

namespace sounds {

const Sound& clip(Sound_clip id);
const Sound& clip(OffenceClip id);

}  // namespace sounds

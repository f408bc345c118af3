#pragma once

class Sound;

namespace sounds {

extern const Sound calm_tune;    ///< a waltz for flute and harp
extern const Sound battle_tune;  ///< horns over running strings and drums
extern const Sound march_tune;   ///< the battle's theme on a fife, for the army abroad

}  // namespace sounds

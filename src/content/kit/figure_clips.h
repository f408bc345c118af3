#pragma once

#include <string>

#include "content/kit/motion.h"

// The motions of the figure rig. Each is an ordinary clip: rename it, or add events and tracks, as need be.
namespace kit {

/// How a figure holds its weapon, and how it attacks with it.
enum class Stance {
    unarmed,  ///< punches
    slash,    ///< sword or axe in the right hand, perhaps a shield in the left
    smash,    ///< something heavy, brought down from overhead
    thrust,   ///< spear
    bow,      ///< in the left hand
    cast,     ///< staff
    gun,
    hurl,  ///< throws with the right hand
};

struct Fighting {
    Stance stance = Stance::slash;
    std::string event = "set_Attack";  ///< fired as the blow lands; may be empty
    float period = 1.2f;               ///< seconds for one attack while the float "Attack_speed" is 1 or unset
};

/// The share of an attack or a stroke of work at which it lands.
inline constexpr float blow_moment = 0.5f;

/// Seconds for one stride of a gallop, which horse and rider share.
inline constexpr float gallop_length = 0.56f;

Clip idle_clip(Stance stance = Stance::unarmed);
Clip run_clip(Stance stance = Stance::unarmed);   ///< "Run"
Clip walk_clip(Stance stance = Stance::unarmed);  ///< also "Run", at a stroll
Clip ride_clip(Stance stance = Stance::unarmed);  ///< also "Run", in the saddle
Clip attack_clip(const Fighting& fighting);       ///< "Attack"
Clip death_clip(std::string end_event = {});      ///< "Death": falls on its back and stays

/// "Work": strokes of a hammer, axe or pick in the right hand.
Clip work_clip(std::string event = {}, float period = 1.1f);

/// "Carry": walks with both arms under a load, which belongs on the bone "body" at `carried_load`.
Clip carry_clip();
inline constexpr Vec3 carried_load{0, 0.34f, 0.32f};

Clip cheer_clip();  ///< "Cheer": jumps with its arms up

/// The clip under another name, called for by the parameter of that name.
Clip renamed(Clip clip, const std::string& name);

}  // namespace kit

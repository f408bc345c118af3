/*
 * Names the scenes the game loads, such as `loading` after a restart.
 */
#pragma once

namespace scene_names {

inline constexpr const char* loading = "Loading";
inline constexpr const char* main = "Demo_Environment";
inline constexpr const char* offence_loading = "Loading_offence";
inline constexpr const char* offence = "Offence";

}  // namespace scene_names

#pragma once

class Scene;

/// The tower lab, the awakening panel, the temple and the smithy's item creation.
void build_research_panels(Scene& scene);

/// The achievements, the slime rewards and the attendance.
void build_reward_panels(Scene& scene);

/// The raids, the gold wave and the infinity mode.
void build_raid_panel(Scene& scene);

/// The code box, the nickname panel and the way into the offence mode.
void build_small_panels(Scene& scene);

void build_tutorial(Scene& scene);

inline void build_panels(Scene& scene) {
    build_research_panels(scene);
    build_reward_panels(scene);
    build_raid_panel(scene);
    build_small_panels(scene);
    build_tutorial(scene);
}

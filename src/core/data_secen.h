#pragma once

#include "core/player_state.h"
#include "platform/scene/component.h"

/// The hand-over between the main scene and the offence mode. It survives scene loads.
class Data_Secen : public Component {
public:
    int round = 1;
    int Offence_round = 1;
    ByMinimi<int> unit_damage_up{};
    std::array<bool, 2> bgm{true, true};
    bool victory = false;  ///< Set by the offence mode, cleared by the main scene once it has paid.

    /// Null until the player first leaves for the offence mode.
    static Data_Secen* datasc(const Scene& scene);

    /// Takes what the offence mode needs from the state, and loads that mode.
    static void Data_setting(Scene& scene, const PlayerState& state);
};

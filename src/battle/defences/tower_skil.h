#pragma once

#include "core/rules.h"
#include "platform/scene/scene.h"

class ElectricBolt;
class GameManger;
class setUpgread;

/// The skills that the tower lab unlocks: twice a round, every tower of a kind fires extra shots or beams for a while,
/// or its golems are blessed. All arrays go by `Tower_kind`.
class Tower_skil : public Component {
public:
    static constexpr int charges_per_round = 2;

    void Round_start(std::span<const int> towerinfo, float ele_damage);
    void Round_end();
    /// A press of the kind's button.
    void Shot(int kind);
    /// The share of a running skill that is still to come; 0 while it does not run.
    float time_left(int kind) const;

    ByTowerKind<bool> Tower_UI{};        ///< its button is shown
    ByTowerKind<int> Tower_skill{};      ///< charges left
    ByTowerKind<bool> Tower_skill_on{};  ///< may be pressed: false while the skill runs

    ByTowerKind<std::vector<setUpgread*>> towers;  ///< every model, placed or not
    std::vector<ElectricBolt*> Electric_Tower;     ///< with the skill's bolts

private:
    void Shot_stop(int kind);
    float duration(int kind) const;

    Sole<GameManger> GAMM;
    ByTowerKind<CallHandle> pending_stops_;
    ByTowerKind<double> pressed_at_{};
};

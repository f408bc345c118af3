#pragma once

#include <climits>

#include "battle/enemies/enemy_unit.h"

/// The share of a hit that each class of enemy takes.
struct ClassShares {
    float slime = 1, walker = 1, siege = 1, ballista = siege;

    float of(const EnemyUnit& enemy) const {
        if (enemy.kind() == EnemyUnit::Kind::ballista) return ballista;
        return enemy.is_siege() ? siege : enemy.kind() == EnemyUnit::Kind::slime ? slime : walker;
    }
};

/// A hit on every enemy in a sphere, the newest on the field first.
struct AreaHit {
    float radius;
    int source;  ///< a `Damage_source`
    ClassShares shares{};
    int most = INT_MAX;
};

/// What the castle's towers, shots and traps share: the figures of a round, the tower skill's switch, and the ways to
/// find, choose and hurt enemies.
class DefenceWeapon : public Component {
public:
    static constexpr float tower_reach = 30;
    static constexpr float archer_reach = 40;
    static constexpr float ground_y = 1.18f;

    /// Readies the weapon for a round, with its damage figure and its `Wakeup_level`.
    virtual void setDamage(float /*damage*/, int /*wakeup*/) {}
    /// The tower skill, at its level.
    virtual void Multi_on(int /*level*/) {}
    virtual void Multi_off() {}
    virtual void round_end() {}

    LayerMask layerMask;

protected:
    explicit DefenceWeapon(LayerMask mask = masks::ground_enemies) : layerMask(mask) {}

    bool paused() const { return frame_time() == 0; }
    Found<EnemyUnit> enemies_within(float radius) const;
    bool within(const EnemyUnit* enemy, float radius) const;
    /// Anyone with the chance given, or else the first or the last; null when nobody was found.
    EnemyUnit* any_or_first(const Found<EnemyUnit>& found, float chance = 0.5f) const;
    EnemyUnit* any_or_last(const Found<EnemyUnit>& found, float chance = 0.5f) const;
    /// Strikes around the weapon's own position, unless the game is paused.
    void strike(const AreaHit& hit, float damage) const;
};

/// Where an enemy will be after `duration` if it makes straight for its goal, not along its lane.
Vec3 goal_lead(const EnemyUnit& enemy, float duration);

/// A point up an enemy's body, as a share of its scale.
Vec3 body_point(const Component& unit, float height);

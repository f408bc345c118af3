#pragma once

#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "battle/defences/defences.h"
#include "battle/enemies/enemy_unit.h"
#include "platform/physics/collider.h"
#include "support/played_game.h"

int shown(const auto& list) {
    return int(std::ranges::count_if(list, [](const auto* member) { return member->shown(); }));
}

/// An enemy that never moves, rolls or dies, and notes each blow as it was dealt.
class Dummy : public EnemyUnit {
public:
    explicit Dummy(Kind kind) : EnemyUnit(kind) {}

    void Damage_unit(float Damage, int damage_what) override { blows[damage_what].push_back(Damage); }
    void take_shot(const MagicHit& hit) override { shots.push_back(hit.Damage); }
    void take_beam(float damage) override { beam.push_back(damage); }
    int select_target(int, AllyUnit&) override { return 0; }

    /// Whether it has taken a blow of just that size under a `Damage_source`.
    bool took(int source, float damage) {
        return std::ranges::any_of(blows[source], [&](float blow) { return std::abs(blow - damage) < damage * 1e-4f; });
    }
    std::size_t hits() const {
        std::size_t count = shots.size() + beam.size();
        for (const auto& [source, list] : blows) count += list.size();
        return count;
    }

    std::map<int, std::vector<float>> blows;
    std::vector<float> shots, beam;

private:
    void die() override {}
};

/// The real main scene with its defences readied but no wave, at one game second to the real second.
struct FiringRange : testing::Test {
    FiringRange() { game.scene().time.scale = 1; }

    /// Makes a tower, on the first slot, the only one.
    void place(int kind, int wakeup = 0, int grade = 1) {
        state.towerinfo = {kind, empty_slot, empty_slot, empty_slot};
        state.Tower_Wakeup[index_of_tower(kind)] = wakeup;
        state.tower_util_up[index_of_tower(kind)] = grade;
        defences.rest();
        defences.ready();
    }

    Dummy& dummy(float x, float z, EnemyUnit::Kind kind = EnemyUnit::Kind::walker, Unit::Scale size = Unit::small) {
        Object& object = game.scene().add("dummy", {x, 1.18f, z}).set_layer(Battle_layer::enemy);
        object.add<Collider>(SphereCollider{0.6f, {0, 0.3f, 0}});
        auto& enemy = object.add<Dummy>(kind);
        enemy.unit.scale_type = size;
        enemy.Wall = object.position();
        game.scene().wire();
        return enemy;
    }

    /// An ally that does nothing but stand there with a share of its health.
    CharAlly& patient(float x, float z, float share) {
        CharAlly& ally = *first_hidden(game.sole<Troops>().squads[minimi_sword]);
        ally.SetUp(1e6f, 0, 1);
        ally.object().set_position({x, 1.18f, z}).show();
        ally.stop_ham();
        ally.unit.HP = share * ally.ori_HP;
        return ally;
    }

    PlayedGame game;
    GameManger& state = game.state();
    Defences& defences = game.sole<Defences>();
};

/*
 * Shortens a round for tests by changing the running game's own wall, gate and enemies.
 */
#include "support/battlefield.h"

void Battlefield::start_round(int raid) {
    state().RoundStart(raid);
    wall().Health = wall().origin = 1e11f;
}

void Battlefield::send_whole_wave() {
    std::ranges::fill(gate().Wait_second, 0);
    ASSERT_TRUE(wait_for([&] { return gate().wave_done; }, 10));
}

// The enemies are listed afresh on each pass, since a death may bring out more. A change of
// `infinity` ends the loop, so the next wave is left alone.
void Battlefield::kill_all() {
    const int wave = gate().infinity;
    for (auto alive = enemies(); !alive.empty() && gate().infinity == wave; alive = enemies())
        for (EnemyUnit* enemy : alive) enemy->Damage_unit(1e30f, Damage_source::cannon);
}

std::vector<EnemyUnit*> Battlefield::enemies() const {
    std::vector<EnemyUnit*> found;
    for (EnemyUnit& enemy : scene().active<EnemyUnit>())
        if (enemy.EnemyGate) found.push_back(&enemy);
    return found;
}

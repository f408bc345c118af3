#pragma once

#include "battle/bosses/shell_crab.h"

class bat_attack;
class CharEnemy;
class Lava_Attack;
class Move_fire;

/// What the lich and the bone dragon share. Each begins out of reach, raises skeletons, and keeps six bats in the air
/// for each step of the difficulty. Every pool's member is free while it is hidden.
class Summoner : public Shell_crab {
public:
    // A warning has run out.
    /// Sends that one of `Rich_BlackFire`.
    void Wave_Rich(int count);
    /// 1 is the first of `Blizzards`, any other number the second.
    void wave_Blizzard(int num);

    std::vector<bat_attack*> Rich_magic;  ///< each is launched from where it was built
    std::vector<CharEnemy*> Rich_Skel_Magic;
    std::vector<CharEnemy*> Rich_Skel_warrior;
    std::vector<Move_fire*> Rich_BlackFire;  ///< the lich's: the unannounced one, then right, left and middle
    std::vector<Lava_Attack*> Blizzards;     ///< the dragon's

protected:
    /// A minion's health and damage are shares of what its master has at that moment.
    struct Minion {
        float health_share, damage_share;
        std::uint8_t scale;
        float pause;  ///< after each is raised, in real seconds
    };

    using Shell_crab::Shell_crab;

    void on_wire() override;
    void clear_field() override;
    /// The shared half of `enter`.
    void enter_out_of_reach();

    void send_bats();
    Routine raise_first_wave();
    Routine refill_mages();
    /// Those of the pool's first `count` that are free.
    Routine raise(const std::vector<CharEnemy*>* pool, int count, Minion kind);
    /// Only the last warrior of the wave is asked.
    bool first_wave_beaten() const;
    void warn(Object& warning);

private:
    void summon(CharEnemy& minion, Minion kind);
    int mage_count() const { return 8 * boss_difficulty + 1; }
    int warrior_count() const { return 4 * boss_difficulty; }

    static constexpr Minion mage{0.002f, 0.01f, 1, 0.1f}, warrior{0.03f, 0.1f, 3, 0.3f};

    std::vector<Vec3> init_magic_pos;
};

#pragma once

#include "battle/bosses/summoner.h"

class Drake_Breath;
class Thank;

/// The bone dragon. It hovers out of reach until half a minute has passed and its warriors have fallen, then lands and
/// fights with tooth, claw, breath, lava and blizzards. On the hard difficulties drakes cover its landing.
class BoneDragon : public Summoner {
public:
    static constexpr int landing = 10;  ///< the `Fase` between 1 and 2
    static constexpr Vec3 first_place{12.38f, 7.42f, 36.935f};
    /// That place is beyond the edge of the side view, so its body hovers this far from it, and less as it comes in.
    static constexpr Vec3 hover_lead{0, -4.3f, 16.5f};

    BoneDragon() : Summoner(Boss_kind::bone_dragon) {}

    void Start_Bones(int difficulty, int round) { start_raid(difficulty, round); }
    void Bone_infinity(int infinity) { start_infinity(infinity); }
    void End_Bones() { leave(); }

    // Clip events.
    void Breath_start() { breathe(*Breath); }
    void Breath_end();
    void FlyBreath_start() { breathe(*FlyBreath); }
    void FlyBreath_end();

    Required<Object> dockack;  ///< where it lands
    Required<Drake_Breath> Breath;
    Required<Drake_Breath> FlyBreath;
    std::vector<Thank*> drakes;
    std::vector<Lava_Attack*> lava_pools;

private:
    void on_wire() override;
    void enter() override;
    void clear_field() override;

    Routine Bone_Raid();
    Routine hover();
    Routine Bone_Pases2();
    Routine hold_ground();
    Routine launch_drakes();
    void rampage();

    void breathe(Drake_Breath& breath);
    void pour_lava();
    void warn_of_blizzard();
    void keep_body_ahead();
};

#pragma once

#include <array>

#include "platform/scene/component.h"

class TestWall;

/// The harm of a breath: three zones along it, hurt in every frame until its object is hidden. The bone dragon's
/// breath burns soldiers and chips the wall; a wall drake's burns enemies.
class Drake_Breath : public Component {
public:
    /// Adds the three zones' middles at these distances along the object's +z.
    void reach(std::array<float, 3> distances);
    void Start_Breath(float Damage);

    bool Bones = false;      ///< an enemy's breath
    bool Bones_fly = false;  ///< from the air, so its zones are wide
    std::array<Object*, 3> Breath_pos{};

private:
    Routine Bone_Breath(float DMG);
    Routine attack_Breath(float DMG);

    Sole<TestWall> wall;
    RoutineHandle breathing_;
};

#pragma once

#include "kingdom/population/walker.h"

class Animator;
class EffectView;

/// A smith fetches a piece of work, hammers it at the anvil, and starts over. It earns nothing, but the development
/// projects ask for smiths.
class Smith : public Walker {
public:
    enum Task : int { fetching, hammering };

    std::array<Object*, 2> items{};
    std::array<Vec3, 2> havior{};  ///< The place of each task.
    Required<Animator> anim;
    Required<EffectView> particles;

    void Smith_GOGO();

private:
    void on_enable() override { Smith_GOGO(); }

    Routine work();

    int Random_item = 0;
};

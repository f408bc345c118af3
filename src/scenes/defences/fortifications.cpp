/*
 * Builds the castle's traps and golem defences and hands them to one Fortifications component as
 * lists and single pointers. Each trap, pair of menhirs and row of flames starts hidden, ready to
 * be shown later. Traps enter their lists in the order of the position tables, so showing the
 * first few of a list keeps them spread about the gate.
 */
#include "battle/defences/fortifications.h"

#include "battle/allies/golem_awakenings.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/test_wall.h"
#include "battle/defences/traps.h"
#include "content/defences/castle.h"
#include "content/defences/effects.h"
#include "content/defences/garrison.h"
#include "content/effects/common.h"
#include "content/kit/palette.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/defences/armoury.h"
#include "scenes/defences/garrison.h"

namespace {

/// Where the enemies stand to strike the wall.
constexpr float assault_z = layout::wall.z + 2;

// From the gate outwards, so that each level's traps are spread evenly.
constexpr float spike_x[]{0, -6, 6, -2, 4, -8, 2, -4, 8};
// Lanes come in mirrored pairs, so any even number taken from the front is balanced about the
// gate.
constexpr float bolt_lane_x[]{-1.6f, 1.6f, -4.8f, 4.8f, -8, 8};
constexpr float crane_x[]{0.45f, -5.5f, 5.5f, -1.25f, -9.f, 9.f, -4.f, 4.f, 1.25f};

Trap_balista& add_bolt_trap(Object& parent, float x) {
    Object& object = parent.add_hidden_child("bolt_trap", on_wall({x, 0, 0.7f}));
    object.add<ModelView>(models::bolt_trap);
    auto& trap = object.add<Trap_balista>();
    // The bolts are children of the trap, so they move and hide with it, unlike the cranes' rocks,
    // which come from the armoury.
    for (Object*& bolt : trap.Balista_Arrow) {
        bolt = &object.add_hidden_child("bolt", {0, 0.45f, 0});
        bolt->add<ModelView>(models::heavy_bolt).scaled(1.2f);
        bolt->add<TrailView>(palette::friend_light.with_alpha(0.6f), 0.3f, 0.3f);
    }
    return trap;
}

Trap_rock& add_crane(Object& parent, float x, const Armoury& armoury) {
    Object& object = parent.add_hidden_child("crane", on_wall({x, wall_plan::walk_y, 0}));
    object.add<ModelView>(models::rock_crane);
    // The speeds run from about 0.89 at x -9 to 1.11 at x 9. No two cranes share an x, so none
    // share a speed.
    object.add<Animator>(models::rock_crane).speed = 1 + 0.012f * x;  // out of step with its neighbours
    auto& trap = object.add<Trap_rock>();
    trap.anim_rock = object.add_child("hook", models::crane_hook);
    // Two rocks for each crane let one fall while the other is still in use. Each has its own
    // landing burst, so the bursts do not cut each other short.
    trap.Rock_ = several(
        2, [&]() -> auto& {
            auto& rock = armoury.missile("rock", models::thrown_stone, 1.45f).add<falling_rock>();
            rock.Rock_down = armoury.burst(effects::stone_landing);
            return rock;
        });
    return trap;
}

// The menhirs show as soon as their parent does, but each swing inside stays hidden until it is
// set off. The list holds the swing's PassingEffect, not the menhir, so whoever uses it works on
// the eruption alone.
Wall_Stone& add_swings(Object& parent, const Effect& eruption, Colour colour, float z) {
    auto& fortification = parent.add_hidden_child("menhirs").add<Wall_Stone>();
    for (const float x : {-4.5f, 4.5f}) {
        Object& menhir = fortification.object().add_child("menhir", on_wall({x, 0, z}));
        menhir.add<ModelView>(models::golem_menhir, colour);
        Object& swing = menhir.add_hidden_child("swing", {0, 0.1f, 0});
        swing.add<EffectView>(eruption);
        swing.add<Stone_Golem_Gacksung>();
        fortification.Swing.push_back(&swing.add<PassingEffect>());
    }
    return fortification;
}

// All three flames share the same two end marks, 18 apart. The ends match the flames in height and
// depth, so the patrol runs along the wall. They start 6 apart, which keeps them from moving as
// one.
Object& add_flames(Object& parent) {
    constexpr float z = assault_z + 1, patrol = 9;
    Object& flames = parent.add_hidden_child("flames");
    const std::array ends{&flames.add_child("left_end", on_wall({-patrol, 0.3f, z})),
                          &flames.add_child("right_end", on_wall({patrol, 0.3f, z}))};
    for (const float x : {-6.f, 0.f, 6.f}) {
        Object& flame = flames.add_child("flame", on_wall({x, 0.3f, z}));
        flame.add<EffectView>(effects::fire).scaled(2.2f);
        flame.add<Move_fire>().start_end = ends;
    }
    return flames;
}

}  // namespace

void build_fortifications(Object& castle, const Armoury& armoury) {
    Object& parent = castle.add_child("fortifications");
    auto& all = parent.add<Fortifications>();
    for (const float x : spike_x) {
        Object& trap = parent.add_hidden_child("spikes", on_wall({x, 0, assault_z + 0.2f}));
        trap.add<ModelView>(models::spike_trap);
        all.Trap_Catle.push_back(&trap.add<Catle_trap>());
    }
    for (const float x : bolt_lane_x) all.Balista.push_back(&add_bolt_trap(parent, x));
    for (const float x : crane_x) all.Gongsung.push_back(&add_crane(parent, x, armoury));
    // The ice menhirs stand 1.2 further out than the stone ones, so the two sets do not overlap
    // when both are shown.
    all.Stone_Golem = add_swings(parent, effects::stone_swing, palette::earth, assault_z + 1.4f);
    all.Ice_Golem = add_swings(parent, effects::ice_swing, palette::ice, assault_z + 2.6f);
    all.Fire_Golem = add_flames(parent);
}

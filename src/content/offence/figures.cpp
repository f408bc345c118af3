#include "content/offence/figures.h"

#include "content/enemies/enemy_models.h"
#include "content/kit/figure.h"
#include "content/kit/gear.h"

namespace models {
namespace {

using namespace kit;

constexpr float slime_strike_seconds = 2;
constexpr float pick_stroke_seconds = 0.5f;

/// The pounce fills only the start of the clip, so that it catches a miner who stops for a moment.
Clip pounce_and_rest(Clip pounce) {
    constexpr float share = 0.55f;
    for (Track& track : pounce.tracks)
        for (Key& key : track.keys) key.at *= share;
    return {.name = slime_clips::strike,
            .length = slime_strike_seconds,
            .events = {{pounce.events.front().at * share, "Offence_Attack"}},
            .tracks = pounce.tracks};
}

ModelData for_the_lane(const Model& slime) {
    const ModelData& source = slime.data();
    const Clip& hop = *source.clip("Run");
    return {source.vertices,
            source.bones,
            {*source.clip("Idle"),
             {.name = slime_clips::walk, .length = hop.length, .tracks = hop.tracks},
             pounce_and_rest(*source.clip("Attack"))}};
}

}  // namespace

const Model island_slime{"offence/slime", [] { return for_the_lane(slime); }};
const Model rare_island_slime{"offence/rare_slime", [] { return for_the_lane(brute_slime); }};

const Model gem_miner{"offence/miner", [] {
                          return figure({.beard = Beard::short_beard,
                                         .hat = Hat::miner,
                                         .hat_colour = palette::yellow,
                                         .sleeves = palette::white,
                                         .right_hand = pickaxe(2)},
                                        {idle_clip(Stance::smash), run_clip(Stance::smash),
                                         renamed(work_clip("pick", pick_stroke_seconds), "Attack")});
                      }};

const Model mined_gem{
    "offence/gem", [] {
        const Shape stone = lathe(6, {{0, 0}, {0.24f, 0.27f, palette::ice_light}, {0.14f, 0.38f}}, palette::cyan);
        return ModelBuilder(stone.glowing(0.6f))
            .clip({.name = "Turn", .length = 1.5f, .tracks = {spin("root", axis_y)}})
            .finish({.foot_shade = 0});
    }};

}  // namespace models

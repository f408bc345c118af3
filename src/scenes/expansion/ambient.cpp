/*
 * Places the figures for show: strollers, a lumberjack, a shoal of fish and the slimes of the
 * farm. Figures are placed in their parent's space, but the spots they go between are turned into
 * world positions with `to_world` as they are built. So the parent must already stand where it
 * will stay. The functions fill in the figures' components, such as `Keep_Slime` and `Fish_move`,
 * and keep nothing themselves.
 */
#include "kingdom/expansion/ambient.h"

#include "content/enemies/enemy_models.h"
#include "content/expansion/sea.h"
#include "content/expansion/wilderness.h"
#include "content/expansion/yards.h"
#include "content/kit/figure_clips.h"
#include "content/kit/palette.h"
#include "content/town/folk.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "scenes/expansion/expansion.h"

namespace {

// Makes a shown figure, then adds the component and hands it the figure's animator. `Figure`
// therefore needs an `animator` field, and callers may use it as soon as this returns.
template <class Figure>
Figure& add_ambient(Object& parent, const Model& model, Vec3 place, Colour dye = {}) {
    Object& body = add_figure(parent, model, place);
    body.need<ModelView>().turned(180).dye = dye;
    auto& figure = body.add<Figure>();
    figure.animator = body.get<Animator>();
    return figure;
}

void add_tame_slime(Object& farm, int index) {
    using namespace yard_spots;
    // Slime 0 is the king, 3 and 6 are horned, and the rest of the eight are plain.
    const Model& model = index == 0 ? models::king_slime : index % 3 ? models::slime : models::horned_slime;
    // Steps of 45 degrees spread eight slimes over a full ring of radius 1.2.
    const Vec3 place = euler(0, 45 * float(index), 0) * axis_z * 1.2f;
    auto& slime = add_ambient<Keep_Slime>(farm, model, place, slime_dye(Slime_colour(index + 1)));
    slime.object().set_local_scale(index == 0 ? 0.95f : 0.6f);
    slime.animator->ignore_other_events();

    // Each keeps a little to one side, so that two at one spot do not merge.
    const auto spot = [&](Vec3 local) { return farm.to_world(local + place * 0.2f); };
    for (const float angle : {20.f, 70.f, 120.f, 330.f})
        slime.water.push_back(spot(slime_pond + euler(0, angle, 0) * axis_z * 1.3f));
    for (int bed = 0; bed < 6; ++bed) slime.sleep.push_back(spot(slime_bed(bed)));
    for (const float x : {-1.3f, 0.f, 1.f}) slime.hobac.push_back(spot(slime_pumpkins + Vec3{x, 0, 0.9f}));
    for (const float x : {-0.7f, 0.6f}) slime.tree.push_back(spot(slime_tree + Vec3{x, 0, -1.1f}));
}

}  // namespace

Object& add_stroller(Object& parent, int look, Vec3 centre, Vec2 size) {
    // Fractions of the rectangle's size, none beyond 0.5 either way, so the route stays inside it.
    // With a size of 4 by 0.9 the first point lies 1.2 and 0.36 from the centre. `pos` must not
    // hold more than these eight.
    constexpr Vec2 round_trip[]{{-0.3f, -0.4f}, {-0.3f, 0.4f}, {-0.5f, 0.5f}, {0.3f, 0.4f},
                                {0.5f, 0.5f},   {0.3f, -0.4f}, {0.5f, -0.5f}, {0.5f, 0}};
    auto& stroller = add_ambient<minimi_around>(parent, models::townsfolk(look), centre, models::townsfolk_dye(look));
    for (std::size_t index = 0; index < stroller.pos.size(); ++index)
        stroller.pos[index] =
            parent.to_world(centre + Vec3{round_trip[index].x * size.x, 0, round_trip[index].y * size.y});
    return stroller.object();
}

void add_lumberjack(Object& parent, Vec3 tree, Vec3 pile) {
    // Points from the tree to the pile, so the two must not share a place. Added to one and taken
    // from the other, it leaves the lumberjack 0.8 short of each, between them.
    const Vec3 arms_length = normalised(pile - tree) * 0.8f;
    add_prop(parent, models::wild_pine, tree).set_local_scale(0.75f);
    add_prop(parent, models::timber_pile, pile);
    auto& lumberjack = add_ambient<Minimi_tree>(parent, models::lumberjack, tree + arms_length);
    lumberjack.pos = {parent.to_world(tree + arms_length), parent.to_world(pile - arms_length)};
    lumberjack.axe = &models::worker_axe;
    lumberjack.tree = add_prop(lumberjack.object(), models::carried_log, kit::carried_load * Vec3{1, 1, -1});
    lumberjack.exp = add_burst(parent, effects::wood_chips, tree + axis_y * 0.4f);
    lumberjack.animator->on("set_Attack", [&lumberjack] { lumberjack.set_Attack(); });
}

void add_shoal(Object& parent, Vec3 centre, float across, int count, float fish_size) {
    constexpr std::array dyes{palette::orange, palette::yellow, palette::pink};
    const Vec3 reach{across / 2, 0, across / 2}, middle = parent.to_world(centre);
    // The fish start along a diagonal of the waters. For four fish the fractions are 0, 0.25, 0.5
    // and 0.75, so none starts in the far corner.
    for (int index = 0; index < count; ++index) {
        Object& body =
            add_prop(parent, models::fish, blend(centre - reach, centre + reach, float(index) / float(count)));
        body.set_local_scale(fish_size).need<ModelView>().dye = dyes[index % dyes.size()];
        auto& fish = body.add<Fish_move>();
        fish.around = {{middle - reach, middle + reach}};
        // Odd fish also get a band on x, a quarter of the waters wide: 0.65 for waters 2.6 across.
        if (index % 2) fish.Middle = {middle.x - across / 8, middle.x + across / 8};
    }
}

void build_slime_farm(Object& farm) {
    add_prop(farm, models::slime_yard);
    for (int index = 0; index < 8; ++index) add_tame_slime(farm, index);
}

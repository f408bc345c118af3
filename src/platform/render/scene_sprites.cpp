/*
 * Turns the visible parts of a scene that are not solid models into camera-ready sprites. Each
 * helper reads one kind of view, asks the batch whether its bounding sphere is in sight, and then
 * adds quads, ribbons or particles. Everything goes into the one batch, whose order of adding is
 * its order of drawing, so the sequence of calls decides what lies over what. The batch must have
 * begun its frame before, as the visibility tests, the distances and the camera-facing axes all
 * come from its view.
 */
#include "platform/render/scene_sprites.h"

#include "platform/render/dice.h"
#include "platform/render/particles.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/line_view.h"
#include "platform/visuals/trail_view.h"

namespace {

using RibbonPoints = std::vector<SpriteBatch::RibbonPoint>;

constexpr float lightning_kink_spacing = 0.55f;
constexpr float lightning_flickers = 18;  ///< a second
constexpr Colour bar_frame = rgb(0x2a2030).with_alpha(0.85f);

Stamp stamp_of(const GroundMark& mark) {
    switch (mark.shape) {
        case MarkShape::shadow: return Stamp::shadow;
        case MarkShape::ring: return Stamp::hoop;
        case MarkShape::target: return Stamp::target;
        case MarkShape::rune: return Stamp::rune;
        // Relies on the splat stamps standing next to each other in the enum, with at least as
        // many of them as there are variants. A negative variant is folded to a positive one.
        case MarkShape::splat: return Stamp(int(Stamp::splat) + std::abs(mark.variant) % GroundMark::splat_variants);
        case MarkShape::zone: return Stamp::zone;
        case MarkShape::disc: break;
    }
    return Stamp::disc;
}

void add_mark(SpriteBatch& batch, const GroundMark& mark, float time) {
    const Vec3 scale = mark.object().scale();
    const Vec2 half = mark.size * Vec2{scale.x, scale.z} / 2.f;
    if (!batch.sees({mark.position(), length(half)})) return;
    const Quat heading = euler(0, mark.object().yaw() + mark.spin * time, 0);
    // Swings between half and full strength, beginning at full. A pulse of 0 gives a cosine of 1,
    // so a mark that does not pulse keeps its own alpha.
    const float throb = 0.75f + 0.25f * std::cos(2 * pi * mark.pulse * time);
    // The small rise along y and the lift towards the camera both keep the mark from fighting with
    // the ground it lies on.
    batch.quad(stamp_of(mark), mark.position() + axis_y * 0.02f, heading * axis_x * half.x, heading * axis_z * half.y,
               {mark.colour.with_alpha(mark.colour.a * throb)}, 0.3f);
}

Mat4 scaled_matrix(const Object& object, float scale) {
    return object.matrix() * Mat4{glm::mat3{scale}};
}

void add_effects(SpriteBatch& batch, const Scene& scene) {
    // Unlike the other kinds, effects are gathered before they are added, because they have to be
    // sorted by distance first.
    std::vector<std::pair<float, const EffectView*>> seen;
    for (const EffectView& view : scene.active<EffectView>()) {
        if (!view.playing()) continue;
        const Vec3 scale = glm::abs(view.object().scale() * view.scale);
        if (!batch.sees({view.position(), view.effect->reach() * std::max({scale.x, scale.y, scale.z})})) continue;
        seen.emplace_back(distance(view.position(), batch.view().position), &view);
    }
    // Farthest first, so that nearer effects blend over those behind them. Being stable, the sort
    // keeps effects at equal distance in scene order, and they do not swap from frame to frame.
    std::ranges::stable_sort(seen, std::greater{}, [](const auto& entry) { return entry.first; });
    for (const auto& [range, view] : seen) {
        add_particles(batch, {view->effect, scaled_matrix(view->object(), view->scale), view->age(), view->stopped_at(),
                              view->dye, view->seed()});
    }
}

void add_trail(SpriteBatch& batch, const TrailView& trail) {
    const Vec3 head = trail.position();
    const float reach =
        distance(head, trail.position_before(1)) + (trail.effect ? trail.effect->reach() * trail.effect_scale : 0);
    if (!batch.sees({head, reach + trail.width})) return;
    if (trail.width > 0) {
        std::array<SpriteBatch::RibbonPoint, 7> points;
        // Runs from the head (back 0) to the oldest point (back 1). The width shrinks from 1.5 to
        // 0.45 times the trail's own while the opacity falls from 1 to 0, so the tail ends without
        // a visible edge.
        for (std::size_t index = 0; index < points.size(); ++index) {
            const float back = float(index) / float(points.size() - 1);
            points[index] = {trail.position_before(back * trail.seconds), trail.width * 1.5f * (1 - 0.7f * back),
                             1 - back};
        }
        batch.ribbon(Stamp::beam, points, {trail.colour, true});
    }
    if (trail.effect) {
        add_particles(batch, {.effect = trail.effect,
                              .matrix = scaled_matrix(trail.object(), trail.effect_scale),
                              .age = trail.age(),
                              .dye = trail.colour,
                              .trail = &trail});
    }
}

RibbonPoints crackling(const RibbonPoints& straight, float time) {
    // The seed holds still for an eighteenth of a second, so the bolt keeps one shape that long
    // and then jumps to another. The end point's distance from the origin is mixed in so that
    // bolts ending in different places differ.
    SeededDice dice(std::uint32_t(time * lightning_flickers) + std::uint32_t(length(straight.back().position)) * 977);
    RibbonPoints crooked{straight.front()};
    for (std::size_t index = 1; index < straight.size(); ++index) {
        const Vec3 from = straight[index - 1].position, to = straight[index].position;
        // A stretch of 2.5 gives 4 kinks and so 3 points between its ends, while one shorter than
        // 1.1 stays straight. The cap of 40 limits how many quads a very long bolt can cost.
        const int kinks = int(std::min(distance(from, to) / lightning_kink_spacing, 40.f));
        for (int kink = 1; kink < kinks; ++kink) {
            const Vec3 astray = dice.in_cube() * lightning_kink_spacing * 0.45f;
            crooked.push_back({blend(from, to, float(kink) / float(kinks)) + astray, straight[index].width});
        }
        // The given points themselves are never displaced, so the bolt still starts, bends and
        // ends where it was told to.
        crooked.push_back(straight[index]);
    }
    return crooked;
}

void add_line(SpriteBatch& batch, const LineView& line, float time) {
    if (line.points.size() < 2) return;
    const bool shines = line.style != LineStyle::cord;
    // The stamp of a beam is half halo.
    const float width = shines ? line.width * (1.8f + 0.2f * std::sin(time * 31)) : line.width;
    RibbonPoints points;
    for (const Vec3& point : line.points) points.push_back({line.local ? line.object().to_world(point) : point, width});
    if (line.style == LineStyle::lightning) points = crackling(points, time);
    batch.ribbon(shines ? Stamp::beam : Stamp::bar, points, {line.colour, shines});
    if (!shines) return;
    // Rounds off both ends with a glow, as a ribbon stops in a straight cut. Only shining lines
    // get this far.
    for (const Vec3& end : {points.front().position, points.back().position}) {
        batch.quad(Stamp::dot, end, batch.right() * width, batch.up() * width, {line.colour, true}, width);
    }
}

void add_bar(SpriteBatch& batch, const HealthBar& bar) {
    const float fill = clamp01(bar.fill);
    if ((fill == 1 && !bar.drawn_when_full) || !batch.sees({bar.position(), bar.width})) return;
    constexpr float lift = 1;
    const float half_width = bar.width / 2, half_height = 0.03f + bar.width * 0.025f, rim = half_height * 0.5f;
    const Vec3 right = batch.right(), up = batch.up();
    batch.quad(Stamp::bar, bar.position(), right * (half_width + rim), up * (half_height + rim), {bar_frame}, lift);
    // The fill shrinks towards the left end: with a width of 2 and a fill of 0.5, its centre moves
    // left by 0.5 and its half width is 0.5, so it spans -1 to 0. It comes after the frame, which
    // would otherwise cover it.
    batch.quad(Stamp::bar, bar.position() - right * half_width * (1 - fill), right * half_width * fill,
               up * half_height, {bar.colour}, lift);
}

}  // namespace

void add_scene_sprites(SpriteBatch& batch, const Scene& scene) {
    const float time = float(scene.time.game);
    for (const GroundMark& mark : scene.active<GroundMark>()) add_mark(batch, mark, time);
    add_effects(batch, scene);
    for (const TrailView& trail : scene.active<TrailView>()) add_trail(batch, trail);
    for (const LineView& line : scene.active<LineView>()) add_line(batch, line, time);
    for (const HealthBar& bar : scene.active<HealthBar>()) add_bar(batch, bar);
}

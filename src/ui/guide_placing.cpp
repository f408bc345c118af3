#include "ui/guide_placing.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "content/theme/layout.h"
#include "content/theme/window.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/text.h"

namespace {

/// The HUD's banners, which the speech leaves in sight although they take no touch.
constexpr std::string_view banners[]{"victory", "defeat"};

/// From the fingertip to the middle of the hand's picture, for a hand that points up.
constexpr Vec2 fingertip_to_middle{11, 62};
/// The share of the picture on each side that the hand's artwork leaves clear.
constexpr float clear_margin = 0.06f;
/// How far from a corner the fingertip may rest on a side.
constexpr float corner_margin = 20;

/// What covering a pixel of a fixture, or of the target's words, costs against a pixel of other words.
constexpr float must_not = 1000;
/// What the hand's covering a pixel of another control or of a window's title costs.
constexpr float other_fixture = 0.5f;
/// What the speech must gain to leave the place that its step prefers, in pixels of words covered.
constexpr float leaving_its_place = 4000;

float area(const Rect& rect) {
    return rect.size.x * rect.size.y;
}

float covered(const Rect& rect, std::span<const Rect> others) {
    float sum = 0;
    for (const Rect& other : others) sum += area(rect.overlap(other));
    return sum;
}

bool is_control(const Widget& widget) {
    return widget.takes_presses() || (!widget.clips_children() && widget.takes_drag({}));
}

/// Walks what is drawn of a branch, within what its scroll views leave in sight.
void gather(Widget& widget, Rect view, std::vector<Rect>* controls, std::vector<Rect>& words) {
    if (widget.drawn_while && !widget.drawn_while()) return;
    const Rect seen = widget.rect().overlap(view);
    if (auto* text = dynamic_cast<Text*>(&widget); text && !text->text().empty())
        if (const Rect lines = text->block().bounds.moved(text->box().corner).overlap(view); !lines.empty())
            words.push_back(lines);
    if (controls && is_control(widget) && !seen.empty()) controls->push_back(seen);
    if (widget.clips_children()) view = seen;
    if (view.empty()) return;
    for (Widget* child : widget.shown_children()) gather(*child, view, controls, words);
}

/// A quarter turn clockwise, on a canvas whose y runs down.
Vec2 turned(Vec2 vector, float angle) {
    switch (int(angle)) {
        case 90: return {-vector.y, vector.x};
        case 180: return -vector;
        case 270: return {vector.y, -vector.x};
        default: return vector;
    }
}

/// Where the fingertip may rest on a rectangle: its middle, and the side that the hand comes from, at its middle and
/// near its two ends.
std::array<Vec2, 4> rests_on(const Rect& rect, float angle) {
    const Vec2 to_wrist = turned({0, 1}, angle);
    const Vec2 along{std::abs(to_wrist.y), std::abs(to_wrist.x)};
    const Vec2 side = rect.centre() + to_wrist * rect.size / 2.f;
    const float reach = std::max(dot(along, rect.size) / 2 - corner_margin, 0.f);
    return {rect.centre(), side, side - along * reach, side + along * reach};
}

}  // namespace

ScreenSight look_around(Scene& scene) {
    ScreenSight sight;
    Canvas& canvas = scene.sole<Canvas>();
    canvas.lay_out();
    const Rect all = canvas.rect();

    // Under a modal window nothing takes a touch, and only what lies over it is in play.
    const std::vector<theme::Window*> open = theme::open_windows(scene);
    auto in_sight = std::ranges::find_if(open.rbegin(), open.rend(), &theme::Window::modal).base();
    if (in_sight != open.begin()) --in_sight;
    const bool hud_in_play = std::ranges::none_of(open, &theme::Window::modal);

    Widget& hud = theme::hud(scene);
    gather(hud, all, hud_in_play ? &sight.fixtures : nullptr, sight.words);
    for (const std::string_view name : banners)
        if (const Object* banner = hud.object().find(name); banner && banner->shown())
            sight.fixtures.push_back(banner->need<Widget>().rect());

    for (auto window = in_sight; window != open.end(); ++window) {
        sight.frames.push_back((*window)->frame().rect());
        if (const Widget* plate = (*window)->title().parent()) sight.titles.push_back(plate->rect());
        gather((*window)->frame(), all, &sight.fixtures, sight.words);
    }
    return sight;
}

std::vector<Rect> words_in(Widget& widget) {
    std::vector<Rect> words;
    gather(widget, widget.canvas().rect(), nullptr, words);
    return words;
}

Rect hand_picture(Vec2 tip, float angle, Vec2 size) {
    return Rect::around(tip + turned(fingertip_to_middle, angle), size);
}

Rect hand_shape(const Rect& picture) {
    return picture.inset({picture.size.x * clear_margin, picture.size.y * clear_margin});
}

HandPose place_hand(const Rect& target, const Rect* drop, std::span<const Rect> own_words, const ScreenSight& sight,
                    Vec2 canvas, Vec2 hand_size) {
    const Rect screen{{}, canvas};
    const auto is_aimed_at = [&](const Rect& fixture) {
        const auto within = [&fixture](const Rect& aimed) { return area(fixture.overlap(aimed)) >= area(fixture) - 1; };
        return within(target) || (drop && within(*drop));
    };
    std::vector<Rect> others;
    std::ranges::copy_if(sight.fixtures, std::back_inserter(others), std::not_fn(is_aimed_at));
    const auto hiding = [&](Vec2 tip, float angle) {
        const Rect picture = hand_shape(hand_picture(tip, angle, hand_size));
        const float off_screen = area(picture) - area(picture.overlap(screen)) > 1 ? area(picture) : 0;
        return must_not * (covered(picture, own_words) + covered(picture, sight.titles) + off_screen) +
               covered(picture, sight.words) + other_fixture * covered(picture, others);
    };
    HandPose best;
    float least = std::numeric_limits<float>::max();
    for (const float angle : {0.f, 180.f, 90.f, 270.f}) {
        for (const Vec2& tip : rests_on(target, angle)) {
            if (!drop) {
                if (const float cost = hiding(tip, angle); cost < least) least = cost, best = {angle, tip, tip};
                continue;
            }
            for (const Vec2& drop_tip : rests_on(*drop, angle))
                if (const float cost = hiding(tip, angle) + hiding(drop_tip, angle); cost < least)
                    least = cost, best = {angle, tip, drop_tip};
        }
    }
    return best;
}

Rect place_speech(std::span<const Rect> spots, std::span<const Rect> hand, const ScreenSight& sight) {
    const auto hiding = [&](const Rect& spot) {
        return must_not * (covered(spot, sight.fixtures) + covered(spot, sight.titles) + covered(spot, hand)) +
               covered(spot, sight.words) + covered(spot, sight.frames);
    };
    Rect best = spots.front();
    float least = hiding(best);
    for (const Rect& spot : spots.subspan(1))
        if (const float cost = hiding(spot) + leaving_its_place; cost < least) least = cost, best = spot;
    return best;
}

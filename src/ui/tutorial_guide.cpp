#include "ui/tutorial_guide.h"

#include "content/theme/layout.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/inspect.h"
#include "platform/widgets/text.h"
#include "ui/tutorial_steps.h"

namespace {

constexpr float tap_seconds = 0.9f;
constexpr float drag_seconds = 1.8f;
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 hand_offset{22, 62};
constexpr float ring_margin = 14;

Object* find_below(const Object& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (Object* child : parent.children()) {
        if (!child->shown()) continue;
        const bool matches = child->name() == path.substr(0, slash);
        if (matches && slash == path.npos) return child;
        if (Object* found = find_below(*child, matches ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

struct SpeechSpot {
    Anchor anchor;
    Vec2 offset;  ///< inwards from the anchor
    float width;
};

/// By `SpeechPlace`. At the foot the speech stands between the two menu buttons that the tutorial leaves at the left
/// and the battle button, so that neither peeks out from under it, and on a wide screen beside the placement panel.
constexpr SpeechSpot speech_places[]{{Anchor::centre, {0, 0}, 1240},
                                     {Anchor::top, {0, 190}, 1240},
                                     {Anchor::top, {0, 6}, 1240},
                                     {Anchor::bottom_left, {372, 6}, 1020}};

}  // namespace

void TutorialGuide::present(const TutorialLesson* lesson) {
    set_shown(lesson && std::ranges::none_of(theme::popups(scene()).object().children(), &Object::shown));
    if (!shown()) return;
    words->set(tr(lesson->korean, lesson->english));
    next->set_shown(lesson->has_next_button);
    const SpeechSpot& place = speech_places[int(lesson->speech)];
    speech->spot.anchor = place.anchor;
    speech->spot.offset = place.offset;
    speech->spot.size.x = place.width;
    point(*lesson);
}

Widget* TutorialGuide::find_shown(std::string_view path) const {
    Object* found = path.empty() ? nullptr : find_below(hand->canvas().object(), path);
    return found ? found->get<Widget>() : nullptr;
}

TutorialGuide::Aim TutorialGuide::aim_of(const TutorialLesson& lesson) const {
    for (std::string_view path : lesson.targets) {
        Widget* target = find_shown(path);
        if (!target) continue;
        const Sighting seen = inspect(*target);
        if (seen.scrolled_out) scroll_view_around(*target)->reveal(*target);
        if (seen.scrolled_out || touch_reaches(*target, seen.rect.centre())) return {target, find_shown(lesson.drop)};
        return {find_shown("windows/close")};
    }
    return {};
}

void TutorialGuide::point(const TutorialLesson& lesson) {
    const auto [target, drop] = aim_of(lesson);
    hand->set_shown(target);
    ring->set_shown(target);
    if (!target) return;

    const float cycle = float(std::fmod(scene().time.real / (drop ? drag_seconds : tap_seconds), 1));
    const float pulse = std::sin(cycle * pi);
    const Vec2 from = target->rect().centre();
    const Vec2 tip = drop ? blend(from, drop->rect().centre(), smooth(cycle * 1.6f - 0.3f)) : from;
    // At the foot of the screen the hand comes from above.
    const bool from_above = !drop && tip.y + hand->spot.size.y > hand->canvas().size().y;
    hand->angle = from_above ? 180 : 0;
    hand->centre_on(from_above ? tip - hand_offset - Vec2{0, target->rect().size.y / 4} : tip + hand_offset);
    hand->zoom = drop ? 1 : 1.1f - 0.2f * pulse;

    const Rect& marked = (drop ? drop : target)->rect();
    ring->spot.size = marked.size + ring_margin * (1 + pulse);
    ring->centre_on(marked.centre());
}

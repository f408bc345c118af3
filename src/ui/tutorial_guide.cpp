#include "ui/tutorial_guide.h"

#include "content/theme/layout.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"
#include "ui/tutorial_steps.h"

namespace {

constexpr float tap_seconds = 0.9f;
constexpr float drag_seconds = 1.8f;
/// From the fingertip to the middle of the hand's picture.
constexpr Vec2 hand_offset{22, 62};
constexpr float ring_margin = 14;

const Object* find_below(const Object& parent, std::string_view path) {
    const auto slash = path.find('/');
    for (const Object* child : parent.children()) {
        if (!child->shown()) continue;
        const bool matches = child->name() == path.substr(0, slash);
        if (matches && slash == path.npos) return child;
        if (const Object* found = find_below(*child, matches ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

/// How far below or above its edge of the screen the speech stands.
float speech_margin(Anchor anchor) {
    return anchor == Anchor::top ? 190 : anchor == Anchor::bottom ? 16 : 0;
}

}  // namespace

void TutorialGuide::present(const TutorialLesson* lesson) {
    set_shown(lesson && std::ranges::none_of(theme::popups(scene()).object().children(), &Object::shown));
    if (!shown()) return;
    words->set(tr(lesson->korean, lesson->english));
    next->set_shown(lesson->has_next_button);
    speech->spot.anchor = lesson->speech;
    speech->spot.offset.y = speech_margin(lesson->speech);
    point(*lesson);
}

const Widget* TutorialGuide::find_shown(std::string_view path) const {
    const Object* found = path.empty() ? nullptr : find_below(hand->canvas().object(), path);
    return found ? found->get<Widget>() : nullptr;
}

void TutorialGuide::point(const TutorialLesson& lesson) {
    const Widget* target = nullptr;
    for (std::string_view path : lesson.targets)
        if (!target) target = find_shown(path);
    hand->set_shown(target);
    ring->set_shown(target);
    if (!target) return;

    hand->canvas().lay_out();
    const Widget* drop = find_shown(lesson.drop);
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

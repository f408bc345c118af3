/*
 * Turns one tutorial lesson into what the player sees. With no lesson, or with a pop-up up, the
 * guide hides and does nothing more. Otherwise the lesson's paths are looked up among the shown
 * controls, the hand and ring are posed on the one found, and the speech is placed last, because
 * it needs the rectangles that the hand and ring cover. The target is looked up afresh at each
 * call, so a menu that opens or closes is followed at the next one.
 */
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
constexpr float ring_margin = 14;

// Searches depth first and skips a hidden object together with all below it. A path need not name
// each level: "menus/placement" finds a `placement` at any depth under a `menus`. Once a name
// matches, the search below that object goes on with the rest of the path.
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
    Vec2 offset;  ///< inwards from the anchor; down from a middle
    float width;
};

constexpr float speech_height = 176;
constexpr float narrow = 720;

/// By `SpeechPlace`. In the middle the speech stands below a battle's banner. At the foot it stands between the two
/// menu buttons that the tutorial leaves at the left and the battle button, and on a wide screen beside the placement
/// panel.
constexpr SpeechSpot speech_places[]{{Anchor::centre, {0, 120}, 1240},
                                     {Anchor::top, {0, 190}, 1240},
                                     {Anchor::top, {0, 6}, 1240},
                                     {Anchor::bottom_left, {372, 6}, 1020}};

/// Where else it may go, narrower, when its own place would hide something.
constexpr SpeechSpot other_spots[]{{Anchor::top_left, {16, 6}, narrow},    {Anchor::top_right, {16, 6}, narrow},
                                   {Anchor::left, {16, 0}, narrow},        {Anchor::right, {16, 0}, narrow},
                                   {Anchor::bottom_left, {16, 6}, narrow}, {Anchor::bottom_right, {16, 6}, narrow}};

// The offset is turned round on the far sides so that it always points inwards. For a spot 720
// wide at the top right with offset 16, a canvas 1920 wide gives x = (1920 - 720) × 1 - 16 = 1184,
// which leaves 16 free at the right edge.
Rect on_canvas(const SpeechSpot& spot, Vec2 canvas) {
    const Vec2 size{spot.width, speech_height};
    const Vec2 share = fractions(spot.anchor);
    const Vec2 inwards{share.x == 1 ? -1 : 1, share.y == 1 ? -1 : 1};
    return {(canvas - size) * share + spot.offset * inwards, size};
}

/// The step's own place first, then the others.
std::vector<Rect> speech_spots(SpeechPlace preferred, Vec2 canvas) {
    // The enum value is the index, so `speech_places` must keep the order of `SpeechPlace`.
    std::vector<Rect> spots{on_canvas(speech_places[int(preferred)], canvas)};
    for (int place = 0; place < int(std::size(speech_places)); ++place)
        if (place != int(preferred)) spots.push_back(on_canvas(speech_places[place], canvas));
    for (const SpeechSpot& spot : other_spots) spots.push_back(on_canvas(spot, canvas));
    return spots;
}

}  // namespace

void TutorialGuide::present(const TutorialLesson* lesson) {
    set_shown(lesson && std::ranges::none_of(theme::popups(scene()).object().children(), &Object::shown));
    if (!shown()) return;
    words->set(tr(lesson->korean, lesson->english));
    next->set_shown(lesson->has_next_button);
    const Aim aim = aim_of(*lesson);
    const ScreenSight sight = look_around(scene());
    place_speech_for(*lesson, point(aim, sight), sight);
}

void TutorialGuide::place_speech_for(const TutorialLesson& lesson, std::span<const Rect> pointing,
                                     const ScreenSight& sight) {
    const Rect spot = place_speech(speech_spots(lesson.speech, speech->canvas().size()), pointing, sight);
    // The chosen rectangle is measured from the canvas's top left corner, so the anchor has to be
    // set to match, whatever it was before.
    speech->spot.anchor = Anchor::top_left;
    speech->spot.offset = spot.corner;
    speech->spot.size = spot.size;
}

Widget* TutorialGuide::find_shown(std::string_view path) const {
    Object* found = path.empty() ? nullptr : find_below(hand->canvas().object(), path);
    return found ? found->get<Widget>() : nullptr;
}

TutorialGuide::Aim TutorialGuide::aim_of(const TutorialLesson& lesson) const {
    // Targets that a lesson leaves out are empty paths, for which `find_shown` gives null, so the
    // loop passes over them.
    for (std::string_view path : lesson.targets) {
        Widget* target = find_shown(path);
        if (!target) continue;
        const Sighting seen = inspect(*target);
        // `seen` was taken before the scroll, so its centre says nothing about where the control
        // is now. The touch test is therefore skipped for a control that was scrolled out.
        if (seen.scrolled_out) scroll_view_around(*target)->reveal(*target);
        if (seen.scrolled_out || touch_reaches(*target, seen.rect.centre())) return {target, find_shown(lesson.drop)};
        // The control is shown but something lies over it. Later targets are not tried; if no
        // close button is shown either, the aim is empty and the hand hides.
        return {find_shown("windows/close")};
    }
    return {};
}

std::vector<Rect> TutorialGuide::point(const Aim& aim, const ScreenSight& sight) {
    const auto [target, drop] = aim;
    hand->set_shown(target);
    ring->set_shown(target);
    if (!target) return {};

    std::vector<Rect> own_words = words_in(*target);
    if (drop) std::ranges::copy(words_in(*drop), std::back_inserter(own_words));
    const Vec2 size = hand->spot.size;
    const Rect* drop_rect = drop ? &drop->rect() : nullptr;
    const HandPose pose = place_hand(target->rect(), drop_rect, own_words, sight, hand->canvas().size(), size);

    const float cycle = float(std::fmod(scene().time.real / (drop ? drag_seconds : tap_seconds), 1));
    const float pulse = std::sin(cycle * pi);
    // The argument runs from -0.3 to 1.3. It passes 0 at 0.1875 of the cycle and 1 at 0.8125,
    // which sets aside about a third of a second of the 1.8 at each end of the drag.
    const Vec2 tip = drop ? blend(pose.tip, pose.drop_tip, smooth(cycle * 1.6f - 0.3f)) : pose.tip;
    hand->angle = pose.angle;
    hand->centre_on(hand_picture(tip, pose.angle, size).centre());
    // A tap presses in and springs back, so that the fingertip never strays past where it rests.
    hand->zoom = drop ? 1 : 1 - 0.16f * pulse;

    // For a drag the ring marks the destination, since the hand already starts at the target. The
    // ring is larger than the marked control by 14 at rest and by 28 at the height of the pulse.
    const Rect& marked = (drop ? drop : target)->rect();
    ring->spot.size = marked.size + ring_margin * (1 + pulse);
    ring->centre_on(marked.centre());

    // Uses the resting poses and not the moving `tip`, so the result does not change with the
    // animation and the speech is not pushed about in mid-cycle.
    std::vector<Rect> covered{hand_shape(hand_picture(pose.tip, pose.angle, size)), marked};
    if (drop)
        covered.insert(covered.end(), {hand_shape(hand_picture(pose.drop_tip, pose.angle, size)), target->rect()});
    return covered;
}

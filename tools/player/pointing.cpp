/*
 * Finds the widgets that a target names, picks a point where a touch would reach one, and reports
 * on what is shown. Inputs go from the target through `reach` to a point, then to a press or
 * swipe; the questions share the same lookup, so they agree with the inputs on what a target
 * means. With the canvas out of play nothing is found, and the lists come back empty.
 */
#include <fmt/format.h>

#include <cstdio>

#include "platform/text/utf8.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/inspect.h"
#include "player/player.h"

namespace {

// On a screen of 1280 by 720, "0.5,0.5" is 640,360. A target that does not begin with two numbers
// is left to the lookup by name. The copy is there because `sscanf` needs a terminated string.
std::optional<Vec2> as_place(const Scene& scene, std::string_view target) {
    Vec2 share;
    if (std::sscanf(std::string(target).c_str(), "%f,%f", &share.x, &share.y) != 2) return std::nullopt;
    return share * scene.input.screen;
}

// Works from the last name upwards: for "upgrade/close" the object must be `close`, which leaves
// "upgrade/", and then its parent must be `upgrade`. The test for the slash makes names match
// whole: an object called `lose` would leave "c" of "close", and fails.
bool path_ends_with(const Object* object, std::string_view ending) {
    if (!object || !ending.ends_with(object->name())) return false;
    ending.remove_suffix(object->name().size());
    return ending.empty() ||
           (ending.ends_with('/') && path_ends_with(object->parent(), ending.substr(0, ending.size() - 1)));
}

// Lists a parent before its children, and hidden children are passed over with all that is under
// them.
void gather_by_path(Widget& widget, std::string_view ending, std::vector<Widget*>& found) {
    if (path_ends_with(&widget.object(), ending)) found.push_back(&widget);
    for (Widget* child : widget.shown_children()) gather_by_path(*child, ending, found);
}

// Lets a target written on one line match a caption that is broken over several.
std::string on_one_line(std::string caption) {
    std::ranges::replace(caption, '\n', ' ');
    return caption;
}

/// The shown widgets that a target names, the topmost first.
std::vector<Widget*> matches(Scene& scene, std::string_view target) {
    std::vector<Widget*> found;
    Canvas* canvas = scene.find_sole<Canvas>();
    if (!in_play(canvas)) return found;
    // The size is tested first so that taking off the two quotes cannot go below zero.
    if (target.size() >= 2 && target.front() == '"') {
        const std::string caption = on_one_line(std::string(target.substr(1, target.size() - 2)));
        for (const Sighting& sighting : inspect(scene))
            if (on_one_line(sighting.caption) == caption) found.push_back(sighting.widget);
    } else {
        gather_by_path(*canvas, target, found);
    }
    std::ranges::reverse(found);
    return found;
}

/// Where to put a finger to touch the widget: its middle, or failing that another part of it.
std::optional<Vec2> open_spot(Widget& widget) {
    const Rect visible = inspect(widget).visible;
    if (visible.empty()) return std::nullopt;
    // The shares are of the visible part, not of the whole widget. For one of 100 by 50 at 10,20
    // the tries are 60,45, then 60,30 and 60,60, then 30,45 and 90,45; the first that is not
    // covered wins.
    for (const Vec2& share : {Vec2{0.5f, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {0.2f, 0.5f}, {0.8f, 0.5f}})
        if (const Vec2 spot = visible.corner + visible.size * share; touch_reaches(widget, spot)) return spot;
    return std::nullopt;
}

void scroll_into_view(Widget& widget) {
    if (!inspect(widget).scrolled_out) return;
    // Lists can lie inside lists: the innermost is scrolled first, then each one around it, all to
    // reveal the same widget.
    for (ScrollView* list = scroll_view_around(widget); list; list = scroll_view_around(*list)) list->reveal(widget);
}

// Falls through to the next match when the topmost is covered. This scrolls lists as it looks, and
// so do the methods that call it, `can_tap` among them.
std::optional<Vec2> reachable_spot(Scene& scene, std::string_view target) {
    for (Widget* widget : matches(scene, target)) {
        scroll_into_view(*widget);
        if (const auto spot = open_spot(*widget)) return spot;
    }
    return std::nullopt;
}

// An `ok` counts wherever it is, but a `close` only among the popups, so that dismissing notices
// leaves the windows open.
std::optional<Vec2> notice_button(Scene& scene) {
    if (const auto spot = reachable_spot(scene, "ok")) return spot;
    for (Widget* widget : matches(scene, "close"))
        if (widget->object().path().starts_with("canvas/popups/"))
            if (const auto spot = open_spot(*widget)) return spot;
    return std::nullopt;
}

bool is_hangul(char32_t letter) {
    // Unicode's blocks of Hangul letters, of compatibility letters, and of whole syllables.
    return (letter >= 0x1100 && letter <= 0x11ff) || (letter >= 0x3130 && letter <= 0x318f) ||
           (letter >= 0xac00 && letter <= 0xd7a3);
}

/// Whether a text is one that players wrote themselves: their names and their alliances', what is being typed, and the
/// alliance's chat and notice, which players of both languages read alike.
bool is_a_name(std::string_view path) {
    // For a path with no slash, `npos + 1` wraps to 0 and the whole path is the last name.
    const std::string_view last = path.substr(path.rfind('/') + 1);
    constexpr std::string_view written[]{"typed", "lines", "preview", "nickname", "who", "writer"};
    if (std::ranges::find(written, last) != std::end(written)) return true;
    if (path.ends_with("/notice_card/title") || path.ends_with("/notice_card/content")) return true;
    // An object called `name` may also hold the game's own text, so it is excused only in these
    // places.
    if (last != "name") return false;
    constexpr std::string_view named[]{"canvas/windows/Aliance/", "canvas/windows/ranking_board/", "/side/name",
                                       "/score/name"};
    return std::ranges::any_of(named, [path](std::string_view where) { return path.find(where) != path.npos; });
}

std::vector<Sighting> on_screen(Scene& scene) {
    return in_play(scene.find_sole<Canvas>()) ? inspect(scene) : std::vector<Sighting>{};
}

}  // namespace

// True for a covered widget too; `can_tap` is the stricter question.
bool Player::sees(std::string_view target) const {
    return !matches(scene(), target).empty();
}

bool Player::can_tap(std::string_view target) const {
    return reachable_spot(scene(), target).has_value();
}

std::string Player::caption(std::string_view target) const {
    const std::vector<Widget*> found = matches(scene(), target);
    if (found.empty()) throw PlayerError(fmt::format("{} is not shown", target));
    return inspect(*found.front()).caption;
}

void Player::until(std::string_view target, float limit) {
    constexpr int steps_between_looks = 6;
    int steps = 0;
    // A look walks the widgets, so it is made on every sixth try, beginning with the first: ten a
    // second. The last step may fall between two looks, hence one more before giving up.
    if (!wait_for([&] { return steps++ % steps_between_looks == 0 && sees(target); }, limit) && !sees(target))
        throw PlayerError(fmt::format("{} did not show within {} s", target, limit));
}

Vec2 Player::reach(std::string_view target) {
    // A place is taken as it stands, whatever lies there; only named targets are tested for cover.
    if (const auto place = as_place(scene(), target)) return *place;
    if (const auto spot = reachable_spot(scene(), target)) return *spot;
    // From here on the touch has failed, and the lookup is repeated only to say why.
    const std::vector<Widget*> found = matches(scene(), target);
    if (found.empty()) throw PlayerError(fmt::format("{} is not shown", target));
    const Widget* cover = widget_at(scene(), inspect(*found.front()).rect.centre());
    throw PlayerError(cover ? fmt::format("{} is covered by {}", target, cover->object().path())
                            : fmt::format("{} takes no touch", target));
}

void Player::hold(std::string_view target, float duration) {
    press(reach(target), duration);
}

void Player::drag(std::string_view from, std::string_view to) {
    // On a line of its own because C++ does not fix the order of a call's arguments; `from` is
    // thus resolved, and fails, first.
    const Vec2 start = reach(from);
    swipe(start, reach(to));
}

void Player::dismiss() {
    constexpr int most_notices = 20;
    // Closing one notice may uncover or open another, so each round looks afresh. The limit ends
    // the loop if they keep coming.
    for (int notice = 0; notice < most_notices; ++notice) {
        const auto spot = notice_button(scene());
        if (!spot) return;
        press(*spot, 0);
    }
    throw PlayerError("the notices do not close");
}

std::string Player::describe_screen() const {
    std::string lines;
    // A line looks like: canvas/popups/ok "OK" 600,400 80x40, with the corner before the size.
    for (const Sighting& seen : on_screen(scene()))
        lines += fmt::format("{} \"{}\" {:.0f},{:.0f} {:.0f}x{:.0f}{}\n", seen.path, on_one_line(seen.caption),
                             seen.rect.corner.x, seen.rect.corner.y, seen.rect.size.x, seen.rect.size.y,
                             seen.clipped ? " CLIPPED" : "");
    return lines;
}

std::vector<std::string> Player::clipped_texts() const {
    std::vector<std::string> paths;
    for (const Sighting& seen : on_screen(scene()))
        if (seen.clipped) paths.push_back(seen.path);
    return paths;
}

std::vector<std::string> Player::korean_texts() const {
    std::vector<std::string> texts;
    // Decoded first, since the ranges are of whole letters and not of UTF-8 bytes. One Hangul
    // letter in a mixed caption is enough.
    for (const Sighting& seen : on_screen(scene()))
        if (seen.kind == Sighting::text && std::ranges::any_of(utf8::decode(seen.caption), is_hangul) &&
            !is_a_name(seen.path))
            texts.push_back(fmt::format("{} \"{}\"", seen.path, on_one_line(seen.caption)));
    return texts;
}

/*
 * Builds and draws the wooden windows and the dialogs made from them, and works out which open one
 * dims the screen, shows its close button or hides widgets beneath it. No stack is stored:
 * open_windows reads it from the shown children of two layers, and on_top, dims, dims_over_another
 * and under_a_window ask it afresh. Enabling a window stamps shown_at_ and raises it, and drawing
 * turns that time into the fade of the veil and the pop of the frame. A window must be built
 * before it is drawn, since draw_children uses frame_ without a check.
 */
#include "content/theme/window.h"

#include "content/icons/icons.h"
#include "content/theme/displays.h"
#include "platform/scene/scene.h"
#include "platform/widgets/easel.h"

namespace theme {
namespace {

constexpr float title_height = 96;
constexpr float frame_width = 20;
constexpr float dialog_width = 1000;

constexpr float opening_time = 0.12f;
constexpr float opening_zoom = 0.92f;

constexpr float brass_size = 68;
constexpr Skin brass{.top = rgb(0xffdf7a),
                     .bottom = rgb(0xdc9a2c),
                     .radius = 24,
                     .border = 5,
                     .border_colour = colours::outline,
                     .lip = 6,
                     .rim = 0.5f};
// Shares the colours of the wooden skin, so that where it covers a brass cap the cap looks cut
// away.
constexpr Skin brass_notch{
    .top = skins::wood.top, .bottom = skins::wood.bottom, .radius = 20, .border = 4, .border_colour = colours::outline};
constexpr Skin stud{
    .top = rgb(0xffe58a), .bottom = rgb(0xc98a24), .radius = 20, .border = 3, .border_colour = colours::outline};

/// A wooden panel with grain along its top and brass on its corners.
class WoodenFrame : public Image {
    void draw(const Brush& brush) override {
        Image::draw(brush);
        draw_grain(brush);
        // Grown by 4 on each side, so that the caps stand out a little past the wood.
        const Rect corners = rect().inset(-4);
        for (const Anchor corner : {Anchor::top_left, Anchor::top_right, Anchor::bottom_left, Anchor::bottom_right}) {
            const Rect cap{corners.corner + (corners.size - brass_size) * fractions(corner), Vec2(brass_size)};
            brass.draw(brush, cap);
            // At the bottom the parchment covers the cap's inner part; at the top, wood must.
            if (fractions(corner).y == 0) brass_notch.draw(brush.within(cap), rect().inset(frame_width));
        }
    }

    // Depths count down from the top edge and end above the parchment; the shares are of the board
    // between the caps. In a frame 1400 wide that board is 1400 - 2 * 76 = 1248, so the first
    // streak starts at 76 and is 0.17 * 1248 = 212 long.
    void draw_grain(const Brush& brush) const {
        struct Streak {
            float from, to;  ///< shares of the width
            float depth;
        };
        static constexpr Streak streaks[] = {{0, 0.17f, 26},    {0.06f, 0.33f, 50}, {0, 0.11f, 76}, {0.15f, 0.42f, 80},
                                             {0.22f, 0.5f, 22}, {0.6f, 0.84f, 28},  {0.72f, 1, 54}, {0.55f, 0.9f, 79}};
        constexpr Colour dark = colours::outline.with_alpha(0.2f), light = colours::highlight.with_alpha(0.18f);
        const Rect board = rect().inset({brass_size + 8, 0});
        for (const auto& [from, to, depth] : streaks) {
            const Rect streak{board.corner + Vec2(board.size.x * from, depth), {board.size.x * (to - from), 4}};
            brush.draw(RoundedBox{streak, 2, dark, dark});
            // The light line lies directly below the dark one, which is 4 high, so the pair reads
            // as a groove.
            brush.draw(RoundedBox{streak.moved({6, 4}), 2, light, light});
        }
    }
};

/// The title on a dark plate, with a stud at each end.
Text& add_title_plate(Image& frame, const WindowOptions& options) {
    // A closable window keeps the width of a touch target and 12 more free beside the title, to
    // stay clear of the close button.
    const float side = options.closable ? touch_size + 12 : frame_width;
    Widget& bar = add_row(frame, "title_bar", {{stretch, title_height}, Anchor::top, {}, {side, 0}});
    bar.spot.offset.y = 2;
    auto& plate = bar.add<Image>("plate", sized(fit, 74));
    plate.skin = {.top = rgb(0x4e2c14),
                  .bottom = rgb(0x663b1c),
                  .radius = 40,
                  .border = 3,
                  .border_colour = rgb(0xd9a45a),
                  .rim = -0.4f};
    plate.flow = {Flow::row, 36};
    plate.padding = {22, 0};
    add_icon(plate, "stud", {}, sized(22, 22)).skin = stud;
    // The label fits its text and the plate fits its row, so a longer title pushes the studs
    // outwards.
    Text& title = add_label(plate, "title", options.title, styles::title.sized(48).one_line(), sized(fit, fit));
    title.icon = options.icon;
    add_icon(plate, "stud", {}, sized(22, 22)).skin = stud;
    return title;
}

}  // namespace

// Looks at direct children of the two layers alone. A window under another parent is not in the
// stack, so it is never on top and never dims.
std::vector<Window*> open_windows(Scene& scene) {
    std::vector<Window*> open;
    for (Widget* layer : {&windows(scene), &popups(scene)})
        for (const Widget* child : layer->shown_children())
            if (auto* window = child->object().get<Window>()) open.push_back(window);
    return open;
}

// Call it once, as each call adds a new frame. The close action is moved out of the options last,
// after the title and spot have been read.
void Window::build(WindowOptions options) {
    modal_ = options.modal;
    takes_touches = modal_;
    if (options.modal) skin = skins::veil;

    frame_ = &add<WoodenFrame>("frame", options.spot);
    frame_->skin = skins::wood;

    // The title bar is 96 high and moved down by 2, so the parchment starts at 98.
    Spot sheet = inset({frame_width, title_height + 2, frame_width, frame_width + skins::wood.lip});
    // A frame as tall as its content needs a sheet that is so too: a stretched sheet would take
    // its height from the frame in turn.
    if (options.spot.size.y == fit) sheet.size.y = fit;
    body_ = &add_panel(*frame_, "body", skins::parchment, sheet);
    body_->flow.gap = 16;
    body_->padding = 22;

    title_ = &add_title_plate(*frame_, options);
    if (!options.closable) return;
    if (!options.on_close) options.on_close = [this] { hide(); };
    close_button_ = &add_icon_button(*frame_, "close", icons::close, Tone::red, std::move(options.on_close),
                                     at(Anchor::top_right, {-6, -8}, {100, 100}));
    close_button_->padding = {18, 16, 18, 25};
    close_button_->drawn_while = [this] { return on_top(); };
}

// A hidden window is not in the list and gets false. The check for an empty list comes first
// because back() needs an element.
bool Window::on_top() const {
    const std::vector<Window*> open = open_windows(scene());
    return !open.empty() && open.back() == this;
}

// Searches from the top down for the first modal window. With modal A, modal B over it and a
// window C on top that is not modal, B dims while A and C do not.
bool Window::dims() const {
    if (!modal_) return false;
    const std::vector<Window*> open = open_windows(scene());
    const auto top = std::ranges::find_if(open.rbegin(), open.rend(), [](const Window* each) { return each->modal_; });
    return top != open.rend() && *top == this;
}

// Walks up from the bottom and stops at itself, so that windows above do not count: with modal A
// below modal B, B gets true and A false.
bool Window::dims_over_another() const {
    for (const Window* below : open_windows(scene())) {
        if (below == this) return false;
        if (below->modal_) return true;
    }
    return false;
}

void Window::on_enable() {
    shown_at_ = scene().time.real;
    raise();
}

// Subtracts in double and narrows afterwards, since a large clock value held in a float would lose
// small steps. At 0.06 after opening the result is 0.5.
float Window::openness() const {
    return clamp01(float(scene().time.real - shown_at_) / opening_time);
}

// Paints the veil alone; the frame is a child. For a lone modal window the strength grows from
// half to full, so at an openness of 0.5 it is 0.75.
void Window::draw(const Brush& brush) {
    // The dimming passes up to a window opened over another at full strength, so that the field does not flicker.
    if (dims()) Image::draw(brush.faded(dims_over_another() ? 1.f : blend(0.5f, 1.f, openness())));
}

// The zoom changes the brush and not the layout: a frame 1400 wide is first drawn 1288 wide, while
// its rectangle keeps the full size.
void Window::draw_children(const Brush& brush) {
    // Only the frame pops open. What lies beside it, such as a copy of the HUD's purses, stays over what it copies.
    const Brush popping = brush.zoomed(blend(opening_zoom, 1.f, smooth(openness())), frame_->rect().centre());
    for (Widget* child : shown_children()) child->draw_tree(child == frame_ ? popping : brush);
}

void Dialog::open(std::string_view text) {
    message->set(text);
    show();
}

// Hides before acting, so that an action which opens this dialog again has the last word. An empty
// action just closes it.
Button& Dialog::add_choice(std::string name, std::string_view caption, Tone tone, Action action) {
    return add_button(*buttons, std::move(name), caption, tone, [this, action = std::move(action)] {
        hide();
        if (action) action();
    });
}

Window& add_window(Widget& parent, std::string name, WindowOptions options) {
    auto& window = parent.add<Window>(std::move(name));
    // Hidden before it is filled, so that it does not show half built.
    window.hide();
    window.build(std::move(options));
    return window;
}

namespace {

/// Whether a rectangle of the canvas lies partly under an open window, as last laid out.
bool under_a_window(Scene& scene, const Rect& area) {
    // Tests the frame and not the window's own rectangle, then the frame's direct children,
    // because the close button is set 8 above the top edge and would be missed.
    for (const Window* window : open_windows(scene)) {
        if (!window->frame().rect().overlap(area).empty()) return true;
        for (const Widget* part : window->frame().shown_children())
            if (!part->rect().overlap(area).empty()) return true;
    }
    return false;
}

}  // namespace

// Replaces any condition the widget had before. The captured reference stays good because the
// widget itself holds the lambda.
void give_way_to_windows(Widget& widget) {
    widget.drawn_while = [&widget] { return !under_a_window(widget.scene(), widget.rect()); };
}

// Sets the message and buttons pointers that open and add_choice rely on, so a Dialog made by
// add_window would lack them. With no close button the choices are its way out; until one is
// added, other code has to hide it.
Dialog& add_dialog(Scene& scene, std::string name, std::string title, std::string_view message) {
    auto& dialog = popups(scene).add<Dialog>(std::move(name));
    dialog.hide();
    dialog.build({.title = std::move(title), .spot = sized(dialog_width, fit), .closable = false});
    dialog.message = &add_label(dialog.body(), "message", message, styles::body.sized(40));
    dialog.message->padding = {24, 44};
    dialog.buttons = &add_row(dialog.body(), "buttons");
    dialog.buttons->flow.gap = 36;
    dialog.buttons->padding.bottom = 8;
    return dialog;
}

Dialog& add_notice(Scene& scene, std::string name, std::string_view message, Action on_ok) {
    Dialog& notice = add_dialog(scene, std::move(name), scene.tr("알림", "Notice"), message);
    notice.add_choice("ok", scene.tr("확인", "OK"), Tone::blue, std::move(on_ok));
    return notice;
}

// Buttons join the row in the order of these calls, "no" before "yes".
Dialog& add_confirm(Scene& scene, std::string name, std::string_view message, Action on_yes, Action on_no) {
    Dialog& confirm = add_dialog(scene, std::move(name), scene.tr("확인", "Confirm"), message);
    confirm.add_choice("no", scene.tr("아니요", "No"), Tone::red, std::move(on_no));
    confirm.add_choice("yes", scene.tr("예", "Yes"), Tone::green, std::move(on_yes));
    return confirm;
}

}  // namespace theme

#pragma once

#include "content/theme/controls.h"

namespace theme {

struct WindowOptions {
    std::string title;
    Artwork icon;
    Spot spot = at(Anchor::centre, {0, 40}, {1400, 920});  ///< with a height of `fit` it is as tall as its content
    Action on_close;                                       ///< in place of just hiding the window
    bool modal = true;                                     ///< dims the screen behind it and stops all touches there
    bool closable = true;                                  ///< has a button named "close" on its corner
};

/// A wooden frame with a title and a sheet of parchment to fill. It starts hidden: show and hide it, or its object.
/// Within a layer the window that was shown last lies on top, and pop-ups lie over windows.
///
/// Open windows stack: only the top one shows its close button, and only the topmost modal one dims the screen, so
/// that a window over another shows one way out and the field behind stays as dim as under one window.
class Window : public Image {
public:
    /// A padded column.
    Widget& body() const { return *body_; }
    Text& title() const { return *title_; }
    /// The wooden frame, for what hangs on its edges.
    Image& frame() const { return *frame_; }
    /// Null for a window that is not closable.
    Button* close_button() const { return close_button_; }
    /// Whether no other open window lies over it.
    bool on_top() const;
    /// Whether it dims the screen behind it and stops all touches there while it is on top.
    bool modal() const { return modal_; }

    void build(WindowOptions options);

private:
    void on_enable() override;
    void draw(const Brush& brush) override;
    void draw_children(const Brush& brush) override;

    /// How far it has popped open, 0..1.
    float openness() const;
    /// Whether it is the modal window that dims the screen, and whether another dimmed it before it opened.
    bool dims() const;
    bool dims_over_another() const;

    Image* frame_ = nullptr;
    Widget* body_ = nullptr;
    Text* title_ = nullptr;
    Button* close_button_ = nullptr;
    double shown_at_ = -1;
    bool modal_ = true;
};

/// A small window with a message over a row of buttons. It grows with its message.
class Dialog : public Window {
public:
    Text* message = nullptr;
    Widget* buttons = nullptr;

    /// Shows it with a new message.
    void open(std::string_view text);

    /// Adds a button that hides the dialog and then acts.
    Button& add_choice(std::string name, std::string_view caption, Tone tone, Action action = {});
};

Window& add_window(Widget& parent, std::string name, WindowOptions options);

/// The open windows and pop-ups, from the bottom of the stack to its top.
std::vector<Window*> open_windows(Scene& scene);

/// Keeps a widget of the HUD out of sight and out of touch while an open window, its title and close button included,
/// lies over any of it, so that nothing peeks out half covered. A side panel, which leaves the rest of the HUD in
/// play, hides only what it reaches.
void give_way_to_windows(Widget& widget);

// Dialogs go in the pop-up layer, and start hidden.

/// With no buttons yet.
Dialog& add_dialog(Scene& scene, std::string name, std::string title, std::string_view message = "");
/// With one button, "ok".
Dialog& add_notice(Scene& scene, std::string name, std::string_view message = "", Action on_ok = {});
/// With the buttons "no" and "yes".
Dialog& add_confirm(Scene& scene, std::string name, std::string_view message, Action on_yes, Action on_no = {});

}  // namespace theme

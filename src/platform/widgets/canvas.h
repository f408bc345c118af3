#pragma once

#include "platform/widgets/finger.h"

class TextInput;
struct PointerEvent;

/// The root of a scene's widgets: it lays them out and hands them the touches and the typing.
///
/// It is at least 1920 by 1080, and grows on one axis to the screen's shape. Nothing tracks changes: the shown widgets
/// are laid out afresh whenever they are drawn or touched, and a step without either does no work.
class Canvas : public Widget {
public:
    static constexpr Vec2 least_size{1920, 1080};

    /// Screen pixels to one canvas pixel.
    float scale() const;
    static float scale_for(Vec2 screen);
    Vec2 size() const;
    Vec2 from_screen(Vec2 screen_point) const { return screen_point / scale(); }

    /// Whether a touch at a point of the screen would land on a widget, so that the world should ignore it.
    bool covers(Vec2 screen_point) { return widget_at(screen_point); }
    /// Whether a finger of `Input::touches` went down on a widget.
    bool holds(int finger) const;
    Widget* widget_at(Vec2 screen_point);

    void lay_out();

    /// The field that takes the typing, or null.
    TextInput* focus() const;
    void set_focus(TextInput* field);

private:
    void check_wiring() const override {}
    void on_input() override;
    void on_disable() override;

    void route(const PointerEvent& event);
    void put_down(int id, Vec2 point, Widget* under);
    void route_typing();

    std::vector<Finger> fingers_;
    Handle<TextInput> focus_;
};

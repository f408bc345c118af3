#pragma once

#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

/// An image that presses down and calls back. One with neither `on_click` nor `on_press` fails at load.
class Button : public Image {
public:
    using Action = std::function<void()>;

    Action on_click;  ///< after `on_release`, if the finger is lifted on the button and was not dragging
    Action on_press;
    Action on_release;  ///< follows every press, even if the button has been hidden or disabled since

    /// A disabled button is grey and calls nothing, but still stops touches.
    bool enabled = true;

    // Its texts, where it has them.
    Text* caption = nullptr;
    Text* price = nullptr;

    bool pressed() const { return pressed_; }

    bool takes_presses() const override { return true; }
    void receive(Gesture gesture, Vec2 point) override;

protected:
    void check_wiring() const override;
    Brush adjusted(const Brush& brush) const override;
    void draw(const Brush& brush) override;
    void draw_children(const Brush& brush) override;

private:
    float sink() const;

    bool pressed_ = false;
};

#pragma once

#include "content/enemies/slime_colour.h"
#include "platform/scene/scene.h"

/// The splash that a slime leaves where it dies. Its object carries a `GroundMark`.
class slime_Splatter : public Component {
public:
    static constexpr float lifetime_seconds = 2;

    explicit slime_Splatter(Slime_colour color) : color(color) {}

    /// Draws a shape, a shade and a turn for the shown splash, and later hides it together with `particel`, if any.
    void ApplyStyle(Object* particel);

    Slime_colour color;

private:
    void Active_false();

    Object* particle = nullptr;
    CallHandle end_;
};

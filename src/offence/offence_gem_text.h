#pragma once

#include "platform/scene/component.h"

/// A text that rises from its first height each time that it is shown, and then hides.
class Offence_Gem_text : public Component {
public:
    bool enemys = true;  ///< it rises by itself

    void disable_text() { hide(); }

private:
    static constexpr float Speed = 0.06f;  ///< a step
    static constexpr float step_seconds = 0.01f;
    static constexpr float top = 1.9f;

    void on_wire() override { first_place_ = object().local_position(); }
    void on_enable() override;

    Routine upup(float loc);

    Vec3 first_place_{};
};

#pragma once

#include "platform/scene/scene.h"
#include "platform/visuals/effect.h"

/// What a moving thing leaves behind it: a tapering ribbon, the particles of a streaming effect, or both. It
/// remembers about a second of its object's path, and forgets it when the object is hidden.
///
///     arrow.add<TrailView>(palette::white, 0.1f, 0.2f);
///     meteor.add<TrailView>(effects::fire);
class TrailView : public Listed<TrailView> {
public:
    explicit TrailView(Colour colour, float width = 0.2f, float seconds = 0.25f)
        : colour(colour), width(width), seconds(seconds) {}
    explicit TrailView(const Effect& effect, float effect_scale = 1) : effect(&effect), effect_scale(effect_scale) {}

    Colour colour;
    float width = 0;  ///< of the ribbon at its head; 0 for no ribbon
    float seconds = 0;
    const Effect* effect = nullptr;
    float effect_scale = 1;

    /// Forgets the path, for a thing that jumps to another place while shown.
    void clear() { recorded_ = 0; }

    /// The game time since the path began.
    float age() const { return recorded_ ? float(scene().time.game - began_) : 0; }
    /// Where the object was some game time ago, as far as it is remembered.
    Vec3 position_before(float time) const;

private:
    struct Footprint {
        Vec3 position;
        float age;
    };

    void on_disable() override { clear(); }
    void on_late_frame() override;

    std::array<Footprint, 64> path_{};  ///< a ring
    std::size_t recorded_ = 0;
    double began_ = 0;
};

#pragma once

#include "platform/scene/scene.h"
#include "platform/visuals/effect.h"

/// Shows an effect at its object, from its beginning each time that the object is shown. Its particles move, turn and
/// scale with the object; for ones that stay behind a moving thing, see `TrailView`. It costs nothing per step.
class EffectView : public Listed<EffectView> {
public:
    explicit EffectView(const Effect& effect, Colour dye = {}) : effect(&effect), dye(dye) {}

    const Effect* effect;  ///< may be swapped at any time
    Colour dye;            ///< multiplies every particle's colour
    float scale = 1;
    bool plays_when_shown = true;

    /// Makes it wait for `play`.
    EffectView& on_demand();
    EffectView& scaled(float factor);

    /// Starts afresh; an endless stream that is running just goes on.
    void play();
    /// Ends the births. What is in the air lives out its time.
    void stop();
    /// Ends it at once.
    void clear();
    /// While a particle is alive or still to come.
    bool playing() const;

    float age() const { return float(scene().time.game - began_); }
    /// The age at which `stop` was called, or `endless`.
    float stopped_at() const { return stopped_at_; }
    /// Differs from one playing to the next.
    std::uint32_t seed() const { return seed_; }

private:
    void on_enable() override;
    void on_disable() override { clear(); }

    double began_ = 0;
    float stopped_at_ = endless;
    std::uint32_t seed_ = 0;
    bool running_ = false;
};

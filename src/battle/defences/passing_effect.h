#pragma once

#include "platform/visuals/effect_view.h"

/// A ready-made burst that is shown where it is wanted and hides itself when its last particle is gone.
class PassingEffect : public Component {
public:
    void play_at(Vec3 point) { object().set_position(point).restart(); }

private:
    void on_frame() override {
        if (!object().need<EffectView>().playing()) hide();
    }
};

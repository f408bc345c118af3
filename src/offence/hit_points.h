#pragma once

#include "platform/scene/component.h"

class HealthBar;
class ModelView;

/// The health of a walker or a building, with the bar and the flash that show it.
class HitPoints {
public:
    Required<HealthBar> HP_bar;
    Required<ModelView> figure;

    /// Begins a life.
    void restore(float full);
    /// True for the one blow that ends a life; the dead take no more.
    bool take(float damage);

    float left() const { return HP; }

private:
    float HP = 0;
    float ori_HP = 1;
};

#pragma once

#include "platform/scene/component.h"

class FloatingText;

/// A sum that rises over a market stall and fades. It is hidden while it is free.
class GoldLabel : public Component {
public:
    Required<FloatingText> text;

    void pop(int gold);

private:
    Routine rise();
};

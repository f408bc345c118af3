#pragma once

#include "platform/scene/routine.h"

class Widget;

/// Swells a widget and lets it settle: the answer to a purchase or a drop.
Routine bounce(Widget& widget, float swell);

#pragma once

#include "platform/scene/component.h"

namespace theme {
class Tabs;
}

/// The parts of the town panel that `frame::Kingdom_Town` works. It sits on the panel's object.
class TownWindow : public Component {
public:
    enum Page : int { townsfolk_page, workers_page, training_page, slime_page };

    /// The arguments of `frame::Kingdom_Town`.
    enum Request : int {
        open = 0,
        close = 1,
        buy = 3,        ///< Plus a `Town_slot`.
        show_page = 9,  ///< Plus a `Page`.
    };

    Required<theme::Tabs> tabs;
};

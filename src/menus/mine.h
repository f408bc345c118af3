#pragma once

#include <array>

#include "core/rules.h"
#include "platform/scene/component.h"

class Image;
class Widget;

/// The mine panel's cards, one for each place that can be bought. It sits on the panel's object.
class Mine : public Component {
public:
    /// The argument of `GameManger::PickGemClick` that buys nothing and only shows the places as they are.
    static constexpr int dress_only = -1;

    struct Place {
        Image* pickaxe = nullptr;
        Widget* buy = nullptr;
        Widget* bought = nullptr;
    };

    std::array<Place, Rules::MineGem.size()> Townmine;
};

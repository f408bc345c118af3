#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/random.h"

class Player;
class Widget;

/// Taps, holds, drags, types and waits at random on whatever is shown. It is curious: the less often it has touched a
/// control, the likelier it is to, so it works its way into the deepest windows. Most inputs take a step or two.
class Monkey {
public:
    /// Scales the chance of a control, by the name of its object; 0 never touches it.
    using Taste = std::function<float(const std::string& name)>;

    Monkey(Player& player, std::uint64_t seed) : player_(player), whim_(seed) {}

    /// One input of any kind.
    void act();
    /// Taps one control; false if none to the taste can be reached.
    bool tap_one(const Taste& taste);

    /// If set, is told of each input before it is made.
    std::function<void(const std::string&)> narrate;

private:
    struct Control {
        Widget* widget;
        std::size_t key;  ///< a hash of its path, which outlives scene loads
        float weight;
    };

    void gather(Widget& widget, std::size_t parent_key, const Taste& taste, std::vector<Control>& controls) const;
    Widget* choose_control(const Taste& taste);
    Vec2 anywhere();
    /// On a control if one can be reached. `verb` is for the narration.
    Vec2 aim(const char* verb);

    void press(Vec2 place, int steps_held);
    void tap();
    void tap_repeatedly();
    void tap_anywhere();
    void hold();
    void drag();
    void use_two_fingers();
    void type();
    void go_back();
    void wait();

    Player& player_;
    Random whim_;
    std::unordered_map<std::size_t, int> touches_;
};

#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

class GameManger;
class Text;
class TextInput;

/// The materials page of the upgrade window, with its two trades: coupons buy materials, and materials sell for gems.
class Mat : public Component {
public:
    static constexpr std::array listed{material_crab_shell, material_turtle_shell,     material_lich_bone,
                                       material_coupon,     material_big_turtle_shell, material_shin_bone,
                                       material_head_bone};
    static constexpr std::array sold{material_crab_shell,       material_turtle_shell, material_lich_bone,
                                     material_big_turtle_shell, material_shin_bone,    material_head_bone};
    /// The arguments of `Up_down`.
    enum Step : int { step_up, step_down };

    Sole<GameManger> GAMM;
    Required<Text> Arm;  ///< The rate of the gem trade, or its refusal.
    std::array<Text*, listed.size()> UI_s{};

    Required<Object> trade;  ///< The coupon trade's window.
    Required<Text> text_1, text_2;
    int index = material_turtle_shell;  ///< What it sells.

    Required<Object> Swap_gems;  ///< The gem trade's window.
    std::array<Text*, sold.size()> UITrade_s{};
    Required<TextInput> Number_input;

    static constexpr int coupon_price(int material) { return material == material_head_bone ? 2 : 1; }

    void set_Text();
    /// Opens the coupon trade for a `Material_slot`.
    void setting(int material);
    void Charge();
    void Swap_gem_window() { Swap_gems->show(); }
    void Up_down(int step);
    /// Sells the entered count of an entry of `sold`.
    void Swap_Gem(int entry);

private:
    void on_disable() override;

    void write_counts(std::span<Text* const> texts, std::span<const Material_slot> materials) const;
};

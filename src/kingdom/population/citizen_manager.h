#pragma once

#include <array>
#include <vector>

#include "core/kinds.h"
#include "platform/scene/component.h"

class GameManger;
class GoldLabel;
class Ship_smith;
class Text;
class frame;
class just_run_horse;
class tutorialManger;

/// The kingdom's ledger. It sells citizens, workers, animals and ships, shows a figure for each one owned, and pays
/// what the market and the caravans earn. The counts are the player state's own arrays, so there is no copy to keep in
/// step: whoever changes one in place hands it back to have the figures follow.
class Citizen_Manager : public Component {
public:
    using TownCounts = std::array<int, town_slot_count>;
    using RanchCounts = std::array<int, ranch_slot_count>;
    using ShipCounts = std::array<int, ship_class_count>;
    using Figures = std::vector<Object*>;

    static constexpr TownCounts town_caps{100, 3, 5, 2, 2, 5};
    static constexpr RanchCounts ranch_caps{3, 3, 4, 1};
    static constexpr RanchCounts ranch_prices{30'000, 25'000, 12'000, 1'000'000};
    static constexpr ShipCounts ship_caps{4, 3, 2, 1};
    static constexpr ShipCounts ship_prices{30'000, 150'000, 350'000, 1'000'000};
    static constexpr int slots_per_tab = 3;
    /// What `Kingdom_mockjang` takes for the dragon; the animals go by their `Ranch_slot`.
    static constexpr int dragon_choice = 4;

    // The figures, in buying order. All but the first five citizens start hidden.

    Required<Object> CityZens;
    Figures Pig, Chick, Smith, Trader, Marketer;
    Figures Cow, Horse, Gost;
    Figures ship1, ship2, ship3, ship4;  ///< The berthed ships of each `Ship_class`.
    std::vector<Ship_smith*> ship_smith;
    Figures horse_man;  ///< Each trader on foot, then with a horse.
    std::array<just_run_horse*, 2> horse_on{};
    std::vector<GoldLabel*> gold_text;

    // Set by whoever builds the dragons. The evolved ones go electric, fire, ice, poison, rock, shadow.

    Object* Dragon = nullptr;
    Figures Middle_Dragon, Middle_Dragon_Button;

    // Set by whoever builds the panels.

    std::array<Text*, town_slot_count> Town_Goldtext{}, Town_numtext{};
    std::array<Text*, ranch_slot_count> mockjang_numtext{};
    std::array<Text*, ship_class_count> ship_Text{};
    Object* item2 = nullptr;  ///< The notices of the items that the second pig and the second goat bring.
    Object* item3 = nullptr;

    // Counts (citizen_manager.cpp). The setters show figures and hide none.

    TownCounts& get_data() const;
    RanchCounts& get_mocknum() const;
    ShipCounts& get_shipnum() const;
    int man_num() const { return get_data()[town_citizens]; }
    /// True until the mine has its first miner.
    bool picman() const;

    /// Shows everything that the player state owns.
    void restore();
    void set_num(const TownCounts& counts);
    void set_mocknum(const RanchCounts& counts);
    void set_shipnum(const ShipCounts& counts);
    /// Records a `Dragon_stage` and shows its dragon in place of the last one.
    void set_dragons(int stage);

    // Purchases (purchases.cpp). The purse is tested before the cap.

    TownCounts ob_gold{};  ///< Gems for a trader, gold for the others.

    void calcu();
    /// Writes the labels of the town panel's first tab for 1, and of its second for any other number.
    void Citizen_set(int tab);
    void Citizen_incre();
    void pig_incre();
    void chick_incre() { buy_for_town(town_chicks); }
    void smith_incre() { buy_for_town(town_smiths); }
    void trader_incre() { buy_for_town(town_traders); }
    void marketer_incre();
    void Kingdom_mockjang(int choice);
    void Kingdom_Ship(int ship_class);

    // Income (income.cpp).

    /// A load has reached the market.
    void Market_gold();
    /// A load has reached the caravans.
    void Trader_item();
    /// A caravan has come home.
    void Trader_Gold(int trader);
    void Text_reset();

    // The fleet (citizen_manager.cpp).

    const Figures& berths(int ship_class) const;
    /// Shows one more ship of a class, unless as many are afloat as were bought.
    bool berth_ship(int ship_class);
    void reset_ship() { set_shipnum(get_shipnum()); }
    /// Brings a sunk warship back every 30 seconds from now on.
    void Recover(Object& ship) { start(keep_afloat(ship)); }

private:
    static void write_label(Text* label, const std::string& text);
    static void write_count(Text* label, int count, int cap);

    std::span<Object* const> town_figures(int slot) const;
    const Figures& ranch_figures(int slot) const;
    void show_dragon(int stage);
    void mount_traders();
    bool traders_have_horses() const;
    Routine keep_afloat(Object& ship);

    bool can_pay(int price, Warning_kind purse);
    bool buy_for_town(Town_slot slot);
    void buy_for_ranch(Ranch_slot slot);
    void buy_dragon();

    Sole<GameManger> Gamm;
    Sole<frame> screen;
    Sole<tutorialManger> tutoma;
};

#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

class Elemantal;
class GameManger;
class Text;
class animEvent;
namespace theme {
class Tabs;
}

enum Island_slot : int { island_fire, island_ice, island_stone, island_count };
enum Island_guard_slot : int { guard_fire, guard_ice, guard_stone, guard_bunker, guard_kind_count };

/// The player's three islands and their guards. It sells islands, guards and links, and puts the guards on the field
/// for each round. Guards need no island and links need no guard, whatever the windows say.
class New_island : public Component {
public:
    std::array<Object*, island_count> Island{};
    std::vector<animEvent*> Fire_ele, Ice_ele, Earth_ele;
    std::vector<Elemantal*> Cannon;

    // The menu, with a count and a link for each `Island_guard_slot`, and its three purchase windows.
    Required<Object> up_window;
    Required<theme::Tabs> Menu_;
    std::array<Text*, guard_kind_count> elemental_text_create{}, elemental_text{};
    Required<Object> create_island, create_window, ups_window;
    Required<Text> create_island_text, create_window_text, up_window_text;

    /// Shows the islands that were bought.
    void view_island();
    /// Shows an island without recording it, as the alliance's gift is not the player's to keep.
    void set_isalnd(int island);
    /// Shows every guard and hands it its damage, by the present levels.
    void set_Elemental();
    void off_elemental();
    float guard_damage(int guard) const;

    void open_window();
    void open_menu(int tab);
    // Each pair opens a purchase window, and buys what that window offers.
    void island_creates(int island);
    void noAliance_island();
    void create_ele(int guard);
    void create();
    void open_upgrade_window(int guard);
    void set_ele_up();

private:
    bool given_by_alliance(int island) const;
    void write_counts();

    Sole<GameManger> GAMM;
    int island_create = 0;
    int create_Index = 0;
    int up_Index = 0;
};

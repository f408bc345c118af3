#pragma once

#include <fmt/format.h>

#include "online/account/glogin.h"
#include "pvp/player_script.h"
#include "pvp/player_vs.h"
#include "support/played_game.h"

/// A player at round 100 whose troops are all of one level, with the given save fields besides.
class ArenaGame : public PlayedGame {
public:
    explicit ArenaGame(int level, std::string_view fields = "", PlayerOptions options = {})
        : PlayedGame(fmt::format(R"("Sround": 100, "Shero_damage_up": [{0},{0},{0},{0},{0},{0}],
                                    "Sunit_damage_up": [{0},{0},{0},{0},{0},{0}]{1}{2})",
                                 level, fields.empty() ? "" : ",", fields),
                     std::move(options)) {}

    Glogin& lobby() const { return sole<Glogin>(); }
    Player_vs& match() const { return sole<Player_vs>(); }

    void open_panel() {
        tap("menus/arena");
        wait(0.5f);
    }

    /// Starts a match against copies of the player. No step has passed when it returns.
    void begin(int set_up) {
        match().Setting_pvp1(army_of(state()));
        match().Setting_pvp2(army_of(state()));
        match().setting_num(set_up);
    }

    /// The same with units that stand still and do nothing by themselves.
    void begin_frozen(int set_up) {
        begin(set_up);
        for (int army = 0; army < army_count; ++army)
            for (Player_script* unit : units(army)) unit->stop_routines();
    }

    std::vector<Player_script*> units(int army) const {
        std::vector<Player_script*> all = match().armies[army].Heros;
        std::ranges::copy(match().armies[army].Minimi, std::back_inserter(all));
        return all;
    }
    Player_script& hero(int army, int kind) const { return *match().armies[army].Heros[weapon_of_troop(kind)]; }
    Player_script& minimi(int army, int kind, int file = 0) const {
        return *match().armies[army].Minimi[weapon_of_troop(kind) * minimi_to_a_squad + file];
    }

    void wipe_out(int army) const {
        for (Player_script* unit : units(army)) unit->Death();
    }
    /// In game time, which runs faster in a match.
    void pass(float seconds) { wait(seconds / 1.2f); }
};

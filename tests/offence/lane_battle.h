/*
 * Puts a test straight into the offence scene and hands it the managers, the castle and fighters
 * with known strength. Fighters come out of the game's own pools, not from new objects, so a pool
 * must still have a hidden member. The helpers also keep the population counters right, because
 * the game's decisions depend on them.
 */
#pragma once

#include <gtest/gtest.h>

#include "core/scene_names.h"
#include "offence/enemy_build.h"
#include "offence/enemy_manager.h"
#include "offence/miners.h"
#include "offence/offence_ally.h"
#include "offence/offence_caltle.h"
#include "offence/offence_manager.h"
#include "offence/offence_slime.h"
#include "player/player.h"

/// The real offence scene, entered directly and so with no hand-over record.
class LaneBattle : public Player {
public:
    explicit LaneBattle(PlayerOptions options = {}) : Player(at_launch(std::move(options))) {
        scene().load_now(scene_names::offence);
        // One step runs before a test touches the scene.
        step();
    }

    Offence_Manager& offence() const { return sole<Offence_Manager>(); }
    Enemy_Manager& opponent() const { return sole<Enemy_Manager>(); }
    Offence_Caltle& castle() const { return sole<Offence_Caltle>(); }
    Miner_walk& first_miner() const { return offence().Mine_worker->child(0).need<Miner_walk>(); }

    /// No slimes, towers or income but what the test brings.
    void quieten() {
        opponent().stop_routines();
        first_miner().unit_damage(100);
    }

    /// With 100 health and a blow of 5.
    Offence_Ally& ally(Offence_Ally::Kind kind, Vec3 place, bool advance = false) {
        // Kinds count from 1 and pools from 0, so swordsman is unit_what[0].
        auto& unit = out_of(*offence().unit_what[kind - 1], place).need<Offence_Ally>();
        // Raised by hand, since no training queue has counted this unit.
        ++offence().unit_pop;
        unit.Init_mini({100, 5, 1}, advance);
        return unit;
    }

    /// With 120 health and a blow of 4.
    Offence_Slime& slime(Vec3 place, bool advance = false) {
        auto& unit = out_of(*opponent().red1_Slime, place).need<Offence_Slime>();
        ++opponent().Red_count;
        unit.init_Slime({120, 4, 1}, advance);
        return unit;
    }

    Enemy_Build& tower(int place) {
        // at() throws for a place that does not exist.
        Enemy_Build& building = *opponent().Tower_pos.at(place);
        building.show();
        building.init_build(100, 5);
        return building;
    }

    static int shown_in(const Object& pool) { return int(std::ranges::count_if(pool.children(), &Object::shown)); }

private:
    static PlayerOptions at_launch(PlayerOptions options) {
        options.from_launch = true;
        return options;
    }

    static Object& out_of(Object& pool, Vec3 place) {
        // Placed while still hidden, so it never shows at the spot where it was last used.
        Object& member = first_hidden(pool)->set_position(place);
        member.show();
        return member;
    }
};

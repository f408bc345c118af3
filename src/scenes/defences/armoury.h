#pragma once

#include "battle/defences/passing_effect.h"

class Arc_flight;
class ElectricBolt;
class Model;
class setUpgread;

/// Makes towers and their ammunition. Whatever flies or bursts is put, hidden, under one object that stays at the
/// world's origin, so it neither turns nor vanishes with the weapon that sent it.
class Armoury {
public:
    explicit Armoury(Object& shots) : shots_(shots) {}

    /// A hidden tower of a `Tower_kind`, with one weapon for each grade.
    setUpgread& tower(Object& parent, int kind, int grade, float scale = 1) const;

    /// A bolt of lightning with its chain, and with beads and strikes if it can be awakened.
    ElectricBolt& electric_bolt(Object& at, bool awakens) const;

    Object& loose_object(std::string name, Vec3 position = {}) const {
        return shots_.add_hidden_child(std::move(name), position);
    }
    /// A flying thing with a look.
    Object& missile(std::string name, const Model& model, float scale = 1) const;
    PassingEffect& burst(const Effect& effect, float scale = 1, Vec3 position = {}) const;
    void give_shadow(Arc_flight& arc, float size) const;

private:
    Object& shots_;
};

/// A list of `count` things from a function that makes one.
auto several(int count, auto make) {
    std::vector<decltype(&make())> made;
    while (count-- > 0) made.push_back(&make());
    return made;
}

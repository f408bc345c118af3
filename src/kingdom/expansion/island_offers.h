/*
 * Holds the prices and texts of the islands and guards on sale, in tables that the shop indexes by
 * slot.
 */
#pragma once

#include <array>

#include "core/material_price.h"
#include "kingdom/expansion/new_island.h"
#include "platform/text/words.h"

/// Gems and up to two raid materials.
struct IslandPrice {
    int gems = 0;
    std::array<MaterialCount, 2> materials{};
};

struct IslandOffer {
    IslandPrice price;
    Words description, bought;
};

struct GuardOffer {
    int cap;
    Material_slot material;
    Words description, bought;
    Words link_before, link_after;  ///< The link's percentage stands between these.

    // Both prices are built from the guard's one material: 10 pieces for a guard, 5 for a link
    // step. The second material entry keeps its default.
    IslandPrice price() const { return {200, {{{material, 10}}}}; }
    IslandPrice link_price() const { return {100, {{{material, 5}}}}; }
};

// Entries must stand in the order of Island_slot and Island_guard_slot.
extern const std::array<IslandOffer, island_count> island_offers;
extern const std::array<GuardOffer, guard_kind_count> guard_offers;

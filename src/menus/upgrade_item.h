#pragma once

#include <string>

#include "menus/subject.h"

/// What last changed a row. Each writes the figures in forms of its own.
enum class Occasion { listed, one_level, bulk };

/// What one row of the upgrade list says of its subject.
struct UpgradeItem {
    UpgradeItem(const Subject& subject, int language, Occasion occasion);

    float util = 0;  ///< Stars.
    Artwork obj;
    std::string head;
    std::string gold, gem;  ///< The prices of the next level and the next grade.
    std::string dmg, hp, up;
    std::string gold_info, gem_Info;
    std::string herobefore, heroafter;  ///< A weapon's effect now, and at its next grade.
};

/// The price on a bulk button.
std::string bulk_label(double price, Occasion occasion);

#pragma once

#include <array>
#include <string>

/// The backup of the purses under "Users", kept for operators: nothing in the game reads it.
struct UserItem {
    double Gold = 0;
    int Gem = 0;
    std::array<int, 10> Material{};
    bool server = false;
};

/// One gift under "Gift".
struct User_bosang {
    static constexpr const char* gems = "GEM";
    static constexpr const char* coupons = "CUPPON";

    std::string Key;   ///< The name of the gift's node.
    std::string Kind;  ///< One of the two above; a gift of any other kind is of no worth, and is not offered.
    int Gasu = 0;      ///< How many; 0 once claimed.
};

/// What a claim of a gift found in the database.
struct ClaimedGift {
    enum Verdict { paid, taken, worthless };

    Verdict verdict = worthless;
    std::string kind;
    int count = 0;
};

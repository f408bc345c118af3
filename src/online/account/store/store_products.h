/*
 * Holds the store's catalogue as compile-time data, together with the lookup from an id to its
 * product. A row names the grants it makes and leaves the rest at their defaults, so one purchase
 * routine can handle gems, coupons, packs and passes alike. The ids are handed to the purchase
 * service and come back with a purchase, so both directions depend on the same strings.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/kinds.h"

/// One product of the store: how it is offered, and what it grants.
struct Product {
    // Days a pass is set to when it is bought, whichever pass it is.
    static constexpr int pass_days = 30;

    // Must be unique, because the lookup returns the first match and a second row with the same id
    // could not be reached.
    const char* id;
    const char* korean;
    const char* english;
    const char* price;  ///< As a real store would show it. The stand-in takes no money.
    // Zero means that the product grants none. A product without gems also makes the purchase
    // handler refresh the pack settings.
    int gems = 0;
    int coupons = 0;
    // Several may be set at once: "auto_pack" turns on all three, while "auto2" sets just index 1.
    std::array<bool, pack_count> packs{};  ///< By `Pack_slot`.
    // Empty for products without a pass. When set, its value is the index of the day counter that
    // the purchase refills, so it must be tested before use.
    std::optional<Month_pass_slot> pass;
};

/// In the order of their registration.
inline constexpr Product Store_products[]{
    {.id = "gems_1", .korean = "보석 한 줌", .english = "Handful of gems", .price = "$0.99", .gems = 105},
    {.id = "gems_2", .korean = "보석 주머니", .english = "Pouch of gems", .price = "$2.99", .gems = 330},
    {.id = "gems_3", .korean = "보석 자루", .english = "Sack of gems", .price = "$4.99", .gems = 575},
    {.id = "gems_4", .korean = "보석 상자", .english = "Chest of gems", .price = "$9.99", .gems = 1200},
    {.id = "gems_5", .korean = "보석 보물고", .english = "Hoard of gems", .price = "$19.99", .gems = 2600},
    {.id = "gems_7",
     .korean = "종자의 꾸러미",
     .english = "Squire's bundle",
     .price = "$6.99",
     .gems = 550,
     .coupons = 15},
    {.id = "gems_8",
     .korean = "기사의 꾸러미",
     .english = "Knight's bundle",
     .price = "$13.99",
     .gems = 1200,
     .coupons = 33},
    {.id = "gems_9",
     .korean = "왕의 꾸러미",
     .english = "King's bundle",
     .price = "$23.99",
     .gems = 2200,
     .coupons = 55},
    {.id = "auto1",
     .korean = "영웅 자동 스킬",
     .english = "Hero auto-skill",
     .price = "$3.99",
     .packs = {false, false, true}},
    {.id = "auto2", .korean = "골드 2배", .english = "Double gold", .price = "$3.99", .packs = {false, true, false}},
    {.id = "auto3",
     .korean = "최고 속도 증가",
     .english = "Faster top speed",
     .price = "$3.99",
     .packs = {true, false, false}},
    {.id = "auto_pack",
     .korean = "패키지 3종 세트",
     .english = "All three packs",
     .price = "$9.99",
     .packs = {true, true, true}},
    {.id = "dail1",
     .korean = "실버 30일 패스",
     .english = "Silver 30-day pass",
     .price = "$4.99",
     .gems = 300,
     .coupons = 10,
     .pass = pass_daily_small},
    {.id = "dail2",
     .korean = "골드 30일 패스",
     .english = "Gold 30-day pass",
     .price = "$9.99",
     .gems = 500,
     .coupons = 20,
     .pass = pass_daily_large},
    {.id = "wave_pick",
     .korean = "웨이브 픽 30일 패스",
     .english = "Wave-pick 30-day pass",
     .price = "$2.99",
     .pass = pass_wave_pick},
    {.id = "coupon1", .korean = "쿠폰 묶음", .english = "Sheaf of coupons", .price = "$2.99", .coupons = 22},
    {.id = "coupon2", .korean = "쿠폰 책", .english = "Book of coupons", .price = "$5.99", .coupons = 48},
    {.id = "coupon3", .korean = "쿠폰 상자", .english = "Crate of coupons", .price = "$11.99", .coupons = 104},
};

/// Null for an id that the store does not sell.
constexpr const Product* find_product(std::string_view id) {
    for (const Product& product : Store_products) {
        // Compares the text, not the pointers, so an id from the purchase service matches. The
        // returned address points into the constant table and stays valid for the whole run.
        if (product.id == id) return &product;
    }
    return nullptr;
}

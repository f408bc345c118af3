#pragma once

// Everything that a builder needs to make a screen. Each `add_...` makes a named child and returns its widget.
//
//     using namespace theme;
//     Window& shop = add_window(windows(scene), "shop", {.title = scene.tr("상점", "Shop"), .icon = icons::shop});
//     add_button(hud(scene), "open_shop", scene.tr("상점", "Shop"), Tone::gold, [&shop] { shop.show(); },
//                at(Anchor::bottom_right, {24, 24}, {260, 110}));
//
//     ScrollView& list = add_list(shop.body(), "offers");
//     Image& row = add_list_row(list, "archer");
//     add_portrait(row, "portrait", models::archer);
//     Widget& words = add_column(row, "words");
//     add_heading(words, "name", scene.tr("궁수", "Archer")).style.align = Anchor::left;
//     market.level = add_label(words, "level", "Lv. 1", styles::small.aligned(Anchor::left));
//     market.price = add_price_button(row, "buy", scene.tr("구매", "Buy"), icons::gold, [&market] { market.buy();
//     }).price;
//
// Build with rows and columns and leave the sizes to them: the defaults suit, hidden children leave no gap, and texts
// wrap and shrink. Give `at(...)` only to what floats on the HUD or hangs on a corner. A window of up to 1880 by 1020
// fits every screen. Words on parchment and cards are dark (`styles::body`); elsewhere they are `styles::outlined`.

#include "content/icons/icons.h"
#include "content/theme/controls.h"
#include "content/theme/displays.h"
#include "content/theme/layout.h"
#include "content/theme/window.h"
#include "platform/scene/scene.h"
#include "platform/widgets/canvas.h"

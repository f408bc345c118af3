/*
 * Sells levels for gold, singly or in bulk, through one shared routine. `buy_levels` settles count
 * and price first, refuses without touching the state, and only then pays, raises the level and
 * rewrites the row.
 */
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/menu_manners.h"
#include "menus/small_windows.h"
#include "menus/upgrade_item_obj.h"
#include "menus/upgrade_list.h"
#include "ui/frame.h"

namespace {

constexpr float level_swell = 0.1f;

void buy_levels(GameManger& game, int index, Occasion occasion) {
    const bool on_castle = game.Listpage == tab_towers && index == castle_index;
    if (!tutorial_admits(game, step_buy_castle_level, on_castle) || !sells_levels(game.Listpage)) return;

    auto& list = game.scene().sole<UpgradeList>();
    const Subject subject(game, game.Listpage, index);
    const int count = occasion == Occasion::bulk ? list.ups_100 : 1;
    // Taken before the level rises, because the price depends on it.
    const double price = occasion == Occasion::bulk ? subject.bulk_price(count) : double(subject.level_price());
    // Subtracting on the right keeps the sum from overflowing. For a count of 100, the highest
    // level that may still buy is `largest_count` - 100.
    if (subject.level() > Rules::largest_count - count) return;
    // A held button would otherwise repeat the refusal's sound.
    if (game.gold < price && game.scene().sole<SmallWindows>().Waring[warning_gold]->shown()) return;
    if (!game.spend_gold(price)) return;

    game.BGMcontrol->SoundUi(Sound_clip::buy);
    subject.level() += count;
    // There may be no row to redraw; the purchase stands all the same.
    if (UpgradeItemObj* row = list.row(index)) {
        row->write(game.Language, occasion);
        row->write_bulk(list.ups_100, occasion);
        row->Gold_100->show();
        row->celebrate(level_swell);
    }
}

}  // namespace

void GameManger::ItemGoldClick(int index) {
    buy_levels(*this, index, Occasion::one_level);
}

void GameManger::ItemGoldClick100(int index) {
    buy_levels(*this, index, Occasion::bulk);
}

/*
 * Guards what goes into and out of the gold and gem purses, and works out the gold that the
 * market's offers build on.
 */
#include <numeric>

#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"
#include "ui/notices.h"

namespace {

double sum_of_first(std::span<const int> levels, int count) {
    return std::accumulate(levels.begin(), levels.begin() + count, 0.0);
}

template <class Amount>
bool spend(GameManger& game, Amount& purse, Amount price, Warning_kind warning) {
    if (purse < price) {
        game.BGMcontrol->SoundUi(Sound_clip::window_open);
        game.OpenWaring(warning);
        return false;
    }
    purse -= price;
    return true;
}

}  // namespace

void GameManger::Stay_gem(int gems) {
    // The limit is tested before adding, so 4990 gems and a reward of 40 make 5030; the next
    // reward is dropped.
    if (gem < m_g_d) gem += gems;
}

bool GameManger::spend_gold(double price) {
    return spend(*this, gold, price, warning_gold);
}

bool GameManger::spend_gems(int price) {
    return spend(*this, gem, price, warning_gems);
}

void GameManger::CheckCoin() {
    MarketCoin = sum_of_first(hero_damage_up, 3) + sum_of_first(unit_damage_up, 4) + sum_of_first(tower_damage_up, 10);
}

double GameManger::market_gold() const {
    // `MarketCoin` is only as fresh as the last `CheckCoin`. In a new game it is 3 + 4 + 10 = 17,
    // which gives about 29 gold.
    return (49.0 * round + MarketCoin * (float(round) * 0.46f)) * 3 * 0.17f;
}

void GameManger::notify(std::string text) {
    scene().sole<Notices>().tell(std::move(text));
}

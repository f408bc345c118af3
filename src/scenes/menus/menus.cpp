/*
 * Fetches the scene's sole GameManger once and hands it to each menu builder in a fixed order.
 */
#include "scenes/menus/menus.h"

#include "core/game_manger.h"
#include "platform/scene/scene.h"

void build_menus(Scene& scene) {
    auto& game = scene.sole<GameManger>();
    build_upgrade_window(game);
    build_placement_window(game);
    build_shop(game);
    build_mine_panel(game);
    build_training(game);
    build_small_windows(game);
}

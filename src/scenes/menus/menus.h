#pragma once

class GameManger;
class Scene;
class UpgradeList;
class Widget;

/// The upgrade, placement and shop windows, the mine, the training rows and the small windows. Comes after the town,
/// whose panel it adds to, and after the account, whose store and videos it offers.
void build_menus(Scene& scene);

// Its parts.
void build_upgrade_window(GameManger& game);
void build_upgrade_rows(GameManger& game, UpgradeList& list);
Widget& build_item_page(Widget& parent);
Widget& build_material_page(Widget& parent);
void build_placement_window(GameManger& game);
void build_shop(GameManger& game);
void build_mine_panel(GameManger& game);
void build_training(GameManger& game);
void build_small_windows(GameManger& game);

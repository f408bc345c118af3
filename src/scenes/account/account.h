#pragma once

class Glogin;
class Scene;

/// Adds `Glogin`, `neo` and `RewardADS` with their windows. Other areas' buttons lead in: the options window calls
/// `Glogin::open_account_panel`, and the shop `neo::BuyProductID` and `RewardADS::Gems_AD`.
void build_account(Scene& scene);

// Its parts.
void build_account_panel(Scene& scene, Glogin& glogin);
void build_cloud_windows(Scene& scene, Glogin& glogin);
void build_gift_box(Scene& scene, Glogin& glogin);
void build_games_window(Scene& scene);
void build_store(Scene& scene);
void build_ads(Scene& scene);

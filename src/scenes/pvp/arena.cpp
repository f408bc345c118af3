/*
 * Sets up the arena's scenery and the Player_vs that runs a match, then gives it the panel, the
 * area and the parent for shots. The armies and the match screen are built when raise_armies is
 * called.
 */
#include "scenes/pvp/arena.h"

#include "content/effects/common.h"
#include "content/pvp/arena.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "online/account/glogin.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "pvp/player_vs.h"

void build_arena(Scene& scene) {
    auto& match = scene.sole<GameManger>().object().add<Player_vs>();
    Object& arena = scene.add_hidden("PVP_Area");
    Object& stadium = arena.add_child("stadium");
    stadium.add<ModelView>(models::arena);
    for (const Vec3& brazier : models::arena_braziers)
        stadium.add_child("brazier", brazier).add<EffectView>(effects::fire);

    auto& glogin = scene.sole<Glogin>();
    // Has to come first, as it sets the pvpinfo_ that is dereferenced just below.
    build_arena_panel(glogin);
    match.PVP_GUI = *glogin.pvpinfo_;
    match.PVP_Area = arena;
    match.shots = arena.add_child("shots");
    // The assignment replaces the whole list, so the World's field is added after it.
    match.Area = scene.sole<Citizen_Manager>().Middle_Dragon;
    match.Area.push_back(scene.find("World")->find("Area"));
    match.raise_armies = [&match] {
        build_armies(match);
        build_match_screen(match);
    };
}

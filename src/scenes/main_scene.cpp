/*
 * Puts the main scene together by calling one builder for each part of it, with the scene as the
 * only thing passed between them. The game state comes first, then the frame and the HUD, then the
 * world and what stands or opens in it.
 */
#include "scenes/main_scene.h"

#include "scenes/account/account.h"
#include "scenes/alliance/alliance.h"
#include "scenes/allies/allies.h"
#include "scenes/bosses/bosses.h"
#include "scenes/defences/defences.h"
#include "scenes/dragons/dragons.h"
#include "scenes/enemies/enemies.h"
#include "scenes/expansion/expansion.h"
#include "scenes/frame_scene.h"
#include "scenes/hud/hud.h"
#include "scenes/menus/menus.h"
#include "scenes/panels/panels.h"
#include "scenes/pvp/arena.h"
#include "scenes/town/town.h"
#include "scenes/world.h"

void build_main_scene(Scene& scene) {
    // Builders find shared objects through the scene, as build_training does with TownWindow.
    // Before moving a call, check what its builder looks up.
    build_game_state(scene);
    build_frame(scene);
    build_hud(scene);
    build_world(scene);
    build_defences(scene);
    build_enemies(scene);
    build_allies(scene);
    build_bosses(scene);
    build_town(scene);
    build_expansion(scene);
    build_account(scene);
    build_menus(scene);
    build_alliance(scene);
    build_ranking(scene);
    build_panels(scene);
    build_dragons(scene);
    // After the dragons, which a match sends off the field.
    build_arena(scene);
}

/*
 * Builds the wall's gauge with its repair button and one skill button for each kind of tower.
 * Nothing here runs the game: watchers read the wall, the skills and the saved state and change
 * the widgets, and taps call back into the wall or the skills. Those objects must already be in
 * the scene, and must outlive the widgets that refer to them.
 */
#include "scenes/defences/defence_hud.h"

#include "battle/defences/test_wall.h"
#include "battle/defences/tower_skil.h"
#include "content/defences/towers.h"
#include "core/game_manger.h"
#include "scenes/hud/hud.h"

namespace {

using namespace theme;

constexpr Spot corner_count = at(Anchor::top_right, {-6, -10}, {48, 44});

void build_wall_health(Widget& row, TestWall& wall) {
    Widget& health = add_group(row, "wall", sized(400, 88));
    Image& bar = add_gauge(health, "bar", Tone::green, at(Anchor::right, {0, 0}, {350, 52}));
    Text& number = add_gauge_text(bar);
    add_icon(health, "icon", icons::castle, at(Anchor::left, {0, 0}, {80, 80}));
    // Watches the pair, so that a change of `origin` alone also redraws the bar. The captured
    // widgets are references to objects in the scene, so the callback stays valid after this
    // function returns.
    watch(
        bar, [&wall] { return std::pair(wall.Health, wall.origin); },
        [&](auto) {
            bar.set_fill(wall.health_fill());
            number.set(wall.health_text());
        });

    Button& repair = add_icon_button(
        row, "repair", icons::hammer, Tone::green, [&wall] { wall.Heal_wall(); }, sized(88, 88));
    Text& left = add_badge(repair, "left", "", Tone::blue, corner_count);
    // Two flags work apart: `heal_button` decides whether the button is seen, and `able_heal`
    // whether it can be pressed.
    show_while(repair, [&wall] { return wall.heal_button; });
    watch(
        repair, [&wall] { return wall.able_heal; },
        [&](bool able) {
            repair.enabled = able;
            left.set(able ? "1" : "0");
        });
}

// `kind` is copied into the callbacks, as it is a parameter that ends with this call. The skills'
// own arrays take the kind as it is, while `tower_util_up` needs it turned into an index first.
void build_skill_button(Widget& row, Tower_skil& skills, int kind) {
    const GameManger& state = row.scene().sole<GameManger>();
    Button& button = add_icon_button(
        row, fmt::format("tower_skill_{}", kind), {}, Tone::blue, [&skills, kind] { skills.Shot(kind); },
        sized(128, 128));
    Image& portrait = add_icon(button, "tower", {}, sized(124, 124));
    Image& running = add_cooldown(button);
    Text& charges = add_badge(button, "charges", "", Tone::gold, corner_count);
    show_while(button, [&skills, kind] { return skills.Tower_UI[kind]; });
    watch(
        button, [&skills, kind] { return skills.time_left(kind); },
        [&running](float share) { running.set_fill(share); });
    // The portrait is made without artwork and gets it here, from the grade the tower has been
    // raised to.
    watch(
        button, [&state, kind] { return state.tower_util_up[index_of_tower(kind)]; },
        [&portrait, kind](int grade) { portrait.artwork = models::tower(kind, grade); });
    // With no charges left the button is disabled but still shown; Tower_UI alone decides whether
    // it is seen.
    watch(
        button, [&skills, kind] { return skills.Tower_skill[kind]; },
        [&](int left) {
            charges.set(std::to_string(left));
            button.enabled = left > 0;
        });
}

}  // namespace

void build_defence_hud(Scene& scene) {
    build_wall_health(hud_place(scene, HudPlace::castle_health), scene.sole<TestWall>());
    for (int kind = 0; kind < tower_kind_count; ++kind)
        build_skill_button(hud_place(scene, HudPlace::tower_skills), scene.sole<Tower_skil>(), kind);
}

/*
 * Fills the rows that the caller hands over in MainScreenParts and adds the tool and menu buttons
 * to the HUD. The builders share one pattern: a widget is created once, then watch or show_while
 * ties its text, tone or visibility to a value read from the game, the frame or the kingdom's
 * stops. Control flows the other way through button actions, which call straight into those same
 * objects. The lambdas hold references to them, so the game, the frame and the stops must exist
 * before the screen is built and outlive its widgets.
 */
#include "scenes/hud/main_screen.h"

#include "core/game_manger.h"
#include "core/raids.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "platform/text/numbers.h"
#include "scenes/hud/hud.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"
#include "ui/tutorial_manger.h"

using namespace theme;

namespace {

constexpr Spot tool_spot = sized(136, 112);
/// Above this the gold is written smaller.
constexpr double long_gold = 99'999'999'999;

/// The coming wave, or the stop's name in the kingdom. In battle the wave gauge takes its place.
void add_title(Widget& row, GameManger& game) {
    Scene& scene = row.scene();
    Image& plate = add_panel(row, "plate", skins::wood, sized(fit, 84));
    plate.padding = {44, 4, 44, 12};
    plate.skin.shadow = 10;
    plate.takes_touches = false;
    // The condition hides the whole row, not just the plate. Between waves the title shows; with a
    // wave running on the battlefield it is hidden; with a wave running while the player is in the
    // kingdom it shows again, now with the stop's name.
    show_while(row, [&game] { return !game.round_running() || game.BGMcontrol->in_kingdom(); });
    Text& title = add_label(plate, "wave", "", styles::title.sized(46).one_line(), sized(fit, fit));
    // The watched pair carries the stop as a pointer that is null outside the kingdom. One value
    // therefore covers a new round, a move to another stop and the switch between battlefield and
    // kingdom, and the null check picks which text to write.
    watch(
        title,
        [&game, &screen = scene.sole<frame>(), &stops = scene.sole<KingdomStops>()] {
            return std::pair(game.round, screen.in_kingdom() ? &layout::stops()[stops.stop()] : nullptr);
        },
        [&title](std::pair<int, const layout::Stop*> shown) {
            const auto [round, stop] = shown;
            title.set(stop ? title.tr(stop->korean, stop->english) : fmt::format("WAVE {}", round));
        });
}

void add_tools(Scene& scene, GameManger& game, frame& screen) {
    Widget& tools = hud_place(scene, HudPlace::tools);
    const auto add_tool = [&](std::string name, Artwork icon, std::string_view caption, Action action) -> Button& {
        return add_menu_button(tools, std::move(name), icon, caption, Tone::wood, std::move(action), tool_spot);
    };

    Button& view = add_tool("view", icons::camera, scene.tr("시점", "View"), [&screen] { screen.cam_chage(); });
    // The kingdom has no use for the battle camera's button, so it leaves the tools there.
    show_while(view, [&screen] { return !screen.in_kingdom(); });

    Button& speed = add_tool("speed", icons::fast_forward, "", [&game, &screen] {
        screen.SoundUi(Sound_clip::window_close);
        game.SpeedControl();
    });
    // The update ignores the values it is given and reads the game afresh, so the tuple serves to
    // name what the button depends on. If the label or the tone comes to depend on something else,
    // that must join the tuple, or the button can show an old state.
    watch(
        speed, [&game] { return std::tuple(game.Speed, game.Pakage_inapp, game.alliance_skill(alliance_speed)); },
        [&game, &speed](auto) {
            speed.caption->set(game.speed_label());
            // Wood stands for speed 1 and gold for every other speed.
            set_tone(speed, game.Speed == 1 ? Tone::wood : Tone::gold);
        });

    Button& kingdom = add_tool("kingdom", icons::house, "", [&screen] { screen.Go_Kingdom(); });
    set_tone(kingdom, Tone::green);
    // The button was made with an empty caption because the picture and the words both name the
    // place a press leads to: "Battle" while in the kingdom, "Kingdom" while on the field.
    watch(
        kingdom, [&screen] { return screen.in_kingdom(); },
        [&kingdom](bool there) {
            kingdom.artwork = there ? icons::castle : icons::house;
            kingdom.caption->set(there ? kingdom.tr("전장", "Battle") : kingdom.tr("왕국", "Kingdom"));
        });

    add_tool("options", icons::gear, scene.tr("설정", "Options"), [&game] { game.OpenOption(); });
}

void add_menus(Scene& scene, GameManger& game) {
    add_hud_menu(scene, "upgrade", icons::upgrade, scene.tr("강화", "Upgrade"), [&game] { game.OpenUpgradeList(0); });
    add_hud_menu(scene, "placement", icons::tower, scene.tr("배치", "Place"), [&game] { game.OpenPlaceList(0); });
    Button& shop = add_hud_menu(scene, "shop", icons::shop, scene.tr("상점", "Shop"), [&game] { game.OpenMarket(-1); });
    show_while(shop, [&game] { return !game.in_tutorial(); });

    Button& PVP_btn = add_hud_menu(scene, "arena", icons::arena, scene.tr("투기장", "Arena"),
                                   [&scene] { scene.sole<Glogin>().Userss_info(); });
    // The bound is inclusive: the button is there from arena_round itself, not from the round
    // after it.
    show_while(PVP_btn, [&game] { return game.round >= raids::arena_round; });

    add_hud_menu(
        scene, "ranking", icons::crown, scene.tr("랭킹", "Ranking"), [&game] { game.Rank(); }, HudPlace::side_menus);
    add_hud_menu(
        scene, "alliance", icons::alliance, scene.tr("연합", "Alliance"),
        [&scene] { scene.sole<Aliance>().visible_Aliance(); }, HudPlace::side_menus);
}

void add_starters(Widget& row, GameManger& game) {
    Scene& scene = row.scene();
    Button& start = add_button(
        row, "start", scene.tr("전투 시작", "Battle!"), Tone::red, [&game] { game.RoundStart(normal_wave); },
        wide(340));
    start.caption->icon = icons::sword;
    start.caption->style = start.caption->style.sized(54).one_line();
    // Two separate gates apply to the start button: a running round hides it, while a tutorial
    // step that doesn't allow a round leaves it in view but disabled.
    show_while(start, [&game] { return !game.round_running(); });
    watch(
        start, [&tutorial = scene.sole<tutorialManger>()] { return tutorial.allows_round(); },
        [&start](bool allowed) { start.enabled = allowed; });

    const auto toggle = [&game] {
        game.BGMcontrol->SoundUi(Sound_clip::window_close);
        game.set_auto_start(!game.Auto_start);
    };
    Button& automatic =
        add_menu_button(row, "auto_wave", icons::automatic, scene.tr("자동", "Auto"), Tone::grey, toggle, wide(140));
    Image& gauge = add_cooldown(automatic, "gauge");
    // The gauge is drawn inverted, so a reading of 0.25 fills 0.75 of it. Zero needs its own case:
    // 1 - 0 would cover the button completely when there is nothing to count, so the fill is set
    // to 0 instead.
    watch(
        automatic, [&game] { return std::tuple(game.Auto_start, game.auto_start_gauge(), game.in_tutorial()); },
        [&game, &automatic, &gauge](auto) {
            set_tone(automatic, game.Auto_start ? Tone::gold : Tone::wood);
            automatic.enabled = !game.in_tutorial();
            gauge.set_fill(game.auto_start_gauge() > 0 ? 1 - game.auto_start_gauge() : 0);
        });
}

void add_arrows(Widget& kingdom) {
    auto& stops = kingdom.scene().sole<KingdomStops>();
    // Both arrows take the same size and differ in side and step: -1 goes to the stop before, 1 to
    // the one after.
    constexpr Vec2 size{124, 164};
    give_way_to_windows(add_icon_button(
        kingdom, "Left", icons::left, Tone::gold, [&stops] { stops.next_cube(-1); }, at(Anchor::left, {}, size)));
    give_way_to_windows(add_icon_button(
        kingdom, "Right", icons::right, Tone::gold, [&stops] { stops.next_cube(1); }, at(Anchor::right, {}, size)));
}

}  // namespace

void add_purses(Widget& row, GameManger& game) {
    Text& Gold_t = add_counter(row, "gold", icons::gold, sized(350, 68));
    // The amount and its size change together, so a long number never keeps the larger lettering.
    // At exactly 99,999,999,999 the size is still 50; at 100,000,000,000 it drops to 40.
    watch(
        Gold_t, [&game] { return game.gold; },
        [&Gold_t](double gold) {
            Gold_t.set(grouped(gold));
            Gold_t.style.size = gold > long_gold ? 40 : 50;
        });
    Text& Gem_t = add_counter(row, "gems", icons::gem, sized(270, 68));
    watch(
        Gem_t, [&game] { return game.gem; },
        [&Gem_t](int gems) { Gem_t.set(fmt::format("{}/{}", gems, Rules::m_g_d)); });
}

void build_main_screen(Scene& scene, const MainScreenParts& parts) {
    // All four pointers in parts are dereferenced without a check, so the caller must set each of
    // them although they default to null.
    auto& game = scene.sole<GameManger>();
    // The purses have to be in the row before the loop below, which walks the row's children.
    add_purses(*parts.purses, game);
    // Each purse gives way to a window over part of it, as the HUD's other rows do; a window that spends shows its own.
    for (Widget* purse : parts.purses->shown_children()) give_way_to_windows(*purse);
    add_title(*parts.title, game);
    add_tools(scene, game, scene.sole<frame>());
    add_menus(scene, game);
    add_starters(*parts.starters, game);
    add_arrows(*parts.kingdom);
}

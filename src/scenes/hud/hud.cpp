/*
 * Lays out the main screen's places and adds the buttons and windows that other builders put
 * there. `PlaceMaker` builds the groups and records them in `HudPlaces`, the table through which
 * `hud_place` finds them, so `build_hud` has to run before the other public functions here are
 * used. It needs the `GameManger` and the `frame` in the scene already, and the windows and stop
 * buttons need `Panels` and `KingdomStops`. Visibility rests on conditions that are asked again as
 * the game goes on, not on calls from the game's logic.
 */
#include "scenes/hud/hud.h"

#include "core/game_manger.h"
#include "scenes/hud/main_screen.h"
#include "ui/frame.h"
#include "ui/kingdom_stops.h"
#include "ui/notices.h"
#include "ui/panels.h"
#include "ui/view_touches.h"

using namespace theme;

namespace {

constexpr float edge = 20;
constexpr float bottom_bar = 140;
constexpr float top_left_width = 640;

// A slot is null until `PlaceMaker::place` fills it, and `hud_place` follows the pointer as it is,
// so every value of `HudPlace` but `count` needs its `place` call.
struct HudPlaces : Component {
    std::array<Widget*, std::size_t(HudPlace::count)> places{};
};

/// Where a widget of a fixed width, placed by its spot, begins across a parent of this width.
float left_edge(const Spot& spot, float parent_width) {
    const float across = fractions(spot.anchor).x;
    const float room = parent_width - spot.margin.left - spot.margin.right;
    // An offset counts inwards, so from the right it is taken off: a spot 600 wide, anchored right
    // with an offset of 20 and no margins, begins at 1300 in a parent of 1920.
    return spot.margin.left + (room - spot.size.x) * across + spot.offset.x * (across == 1 ? -1 : 1);
}

/// Moves the middle of the top, the wave's plate above all, to the left of a side panel that would cover part of it,
/// where the screen is wide enough for it to fit between the panel and the top left corner. Elsewhere it is hidden
/// while the panel is open, as it would be almost wholly covered. It works from the spots, so that the move is laid
/// out with the panel.
class KeepsClearOfSidePanels : public Component {
public:
    // Must be set before `on_create` runs; `top_centre` does so right after adding the component.
    Widget* middle = nullptr;
    float left_corner_end = 0;
    // Filled by `keep_clear_of`. The windows are not owned, and must stay alive while this
    // component runs.
    std::vector<const Window*> panels;

private:
    static constexpr float gap = 16;
    bool covered_ = false;

    void on_create() override {
        middle->drawn_while = [this] { return !covered_; };
    }

    void on_late_frame() override {
        const float width = middle->canvas().size().x;
        // Worked out from the widths alone, without the offset now in force, so the shift does not
        // add up from frame to frame.
        const float natural_end = (width + middle->spot.size.x) / 2;
        // The open panel that reaches furthest left decides. On a canvas 2400 wide the middle, 560
        // wide, ends at 1480; a panel that begins at 1400 gives 1400 - 16 - 1480 = -96.
        float shift = 0;
        for (const Window* panel : panels)
            if (panel->object().shown())
                shift = std::min(shift, left_edge(panel->frame().spot, width) - gap - natural_end);
        // In that example the left edge comes to 1480 - 560 - 96 = 824, clear of 660 + 16, so the
        // middle moves. A panel that begins at 1200 would put it at 624, and it is hidden instead.
        covered_ = natural_end - middle->spot.size.x + shift < left_corner_end + gap;
        middle->spot.offset.x = covered_ ? 0 : shift;
    }
};

/// Lays out the places, and says when each is shown.
class PlaceMaker {
public:
    explicit PlaceMaker(Scene& scene)
        : game(scene.sole<GameManger>()),
          screen(scene.sole<frame>()),
          root(add_group(hud(scene), "main", inset(edge))),
          made(root.object().add<HudPlaces>()) {
        show_while(root, [&screen = screen] { return !screen.staged(); });
    }

    MainScreenParts lay_out() {
        MainScreenParts parts;
        top_left(parts);
        top_centre(parts);
        top_right();
        bottom(parts);
        parts.kingdom = &add_group(root, "kingdom");
        show_while(*parts.kingdom, [&screen = screen] { return screen.in_kingdom(); });
        give_way_to_windows(
            place(HudPlace::stop_buttons, add_row(*parts.kingdom, "stop_buttons", at(Anchor::bottom, {}, {fit, 120}))));
        return parts;
    }

private:
    using Condition = std::function<bool()>;

    Widget& place(HudPlace place, Widget& widget, Anchor pack = Anchor::centre, Condition shown = {}) {
        made.places[std::size_t(place)] = &widget;
        widget.flow.pack = pack;
        widget.flow.gap = 12;
        // An empty condition leaves the widget to be shown along with its parent.
        if (shown) show_while(widget, std::move(shown));
        return widget;
    }

    Widget& corner(std::string name, Anchor anchor, float width) {
        return add_column(root, std::move(name), at(anchor, {}, {width, fit}));
    }

    void top_left(MainScreenParts& parts) {
        Widget& column = corner("top_left", Anchor::top_left, top_left_width);
        parts.purses = &add_row(column, "purses", tall(72));
        give_way_to_windows(place(HudPlace::castle_health,
                                  add_row(column, "castle_health", sized(600, 88, Anchor::left)), Anchor::left));
        place(HudPlace::chat, add_column(column, "chat", sized(600, fit, Anchor::left)), Anchor::top_left);
    }

    void top_centre(MainScreenParts& parts) {
        Widget& column = corner("top_centre", Anchor::top, 560);
        auto& keeps_clear = column.object().add<KeepsClearOfSidePanels>();
        keeps_clear.middle = &column;
        // The left column starts `edge` in from the side, since `root` is inset by that much: 20 +
        // 640 = 660.
        keeps_clear.left_corner_end = edge + top_left_width;
        parts.title = &add_row(column, "title", tall(84));
        give_way_to_windows(*parts.title);
        place(HudPlace::wave_gauge, add_column(column, "wave_gauge"));
        place(HudPlace::boss_bar, add_column(column, "boss_bar"));
    }

    void top_right() {
        Widget& column = corner("top_right", Anchor::top_right, 620);
        give_way_to_windows(place(HudPlace::tools, add_row(column, "tools", tall(112)), Anchor::right));
        give_way_to_windows(place(HudPlace::side_menus, add_row(column, "side_menus", tall(112)), Anchor::right,
                                  [&game = game, idle = between_rounds] { return idle() && !game.in_tutorial(); }));
        place(HudPlace::round_actions, add_row(column, "round_actions"), Anchor::right, in_battle);
        // Six cells fill the width exactly: 6 × 88 and 5 gaps of 12 make 588.
        place(HudPlace::stamps, add_grid(column, "stamps", 6, sized(588, fit, Anchor::right)), Anchor::top_right,
              between_rounds);
        place(HudPlace::ad_offer, add_row(column, "ad_offer"), Anchor::right);
    }

    void bottom(MainScreenParts& parts) {
        const auto bar = [this](std::string name, Anchor anchor, float inwards, Vec2 size) -> Widget& {
            return add_row(root, std::move(name), at(anchor, {inwards, 0}, size));
        };
        // Raised by 140 + 20 = 160, so that an area begins above the bottom bars.
        const auto area = [this](std::string name, Anchor anchor, Vec2 size) -> Widget& {
            return add_group(root, std::move(name), at(anchor, {0, bottom_bar + edge}, size));
        };
        // Each of its buttons gives way on its own, for the placement panel reaches only the last of them.
        place(HudPlace::menus, bar("menus", Anchor::bottom_left, 0, {1340, bottom_bar}), Anchor::left, between_rounds);
        // Shares its corner with `menus`, but the two are never up together: one needs a running
        // round, the other needs none.
        place(HudPlace::tower_skills, bar("tower_skills", Anchor::bottom_left, 0, {600, 132}), Anchor::left, fighting);
        place(HudPlace::raid_moves, bar("raid_moves", Anchor::bottom, 0, {480, 112}), Anchor::centre, fighting);
        // Begins 140 + 16 = 156 in from the right, which keeps the corner free for the last
        // control in `starters`, packed against the same side.
        place(HudPlace::hero_skills, bar("hero_skills", Anchor::bottom_right, bottom_bar + 16, {520, bottom_bar}),
              Anchor::right, fighting);
        place(HudPlace::dragon_stick, area("dragon_stick", Anchor::bottom_left, {420, 320}), {}, in_battle);
        place(HudPlace::dragon_buttons, area("dragon_buttons", Anchor::bottom_right, {520, 320}), {}, in_battle);
        parts.starters = &bar("starters", Anchor::bottom_right, 0, {500, bottom_bar});
        parts.starters->flow.pack = Anchor::right;
        show_while(*parts.starters, in_battle);
        give_way_to_windows(*parts.starters);
    }

    GameManger& game;
    frame& screen;
    Widget& root;
    HudPlaces& made;
    // The conditions capture the scene's components rather than `this`, because `build_hud` uses a
    // temporary `PlaceMaker` that is gone while they are still being asked.
    Condition in_battle = [&screen = screen] { return !screen.in_kingdom(); };
    Condition fighting = [&game = game, &screen = screen] { return !screen.in_kingdom() && game.round_running(); };
    Condition between_rounds = [&game = game, &screen = screen] {
        return !screen.in_kingdom() && !game.round_running();
    };
};

Button& add_entry(Scene& scene, KingdomStops::Entry entry, std::string name, Artwork icon, std::string_view caption) {
    Button& button = add_button(hud_place(scene, HudPlace::stop_buttons), std::move(name), caption,
                                entry.project ? Tone::gold : Tone::green, entry.open, sized(440, 120));
    button.caption->icon = icon;
    button.caption->style = button.caption->style.sized(44).one_line();
    button.hide();
    // Has to be set before the entry is moved into the list. The button starts hidden, and
    // `KingdomStops` can reach it through this pointer.
    entry.button = &button.object();
    scene.sole<KingdomStops>().entries.push_back(std::move(entry));
    return button;
}

Window& add_offered_window(Scene& scene, KingdomStops::Entry entry, std::string name, WindowOptions options) {
    // `name` and `options` are passed as copies, since both are read again for the button.
    Window& window = add_panel_window(scene, name, options);
    entry.open = [&panels = scene.sole<Panels>(), &window] { panels.open(window.object()); };
    add_entry(scene, std::move(entry), "open_" + name, options.icon, options.title);
    return window;
}

}  // namespace

void build_hud(Scene& scene) {
    build_main_screen(scene, PlaceMaker(scene).lay_out());
    scene.sole<frame>().object().add<ViewTouches>();
    const auto close_sound = [&screen = scene.sole<frame>()] { screen.SoundUi(Sound_clip::window_close); };
    scene.add("Notices").add<Notices>().Month_pop = add_notice(scene, "notice", "", close_sound);
}

void keep_clear_of(Scene& scene, const Window& side_panel) {
    scene.sole<KeepsClearOfSidePanels>().panels.push_back(&side_panel);
}

Widget& hud_place(Scene& scene, HudPlace place) {
    return *scene.sole<HudPlaces>().places[std::size_t(place)];
}

Button& add_hud_menu(Scene& scene, std::string name, Artwork icon, std::string_view caption, Action action,
                     HudPlace place) {
    const bool is_main = place == HudPlace::menus;
    // Seven main menus take 7 × 164 + 6 × 12 = 1220 of the row's 1340; an eighth would need 1396.
    Button& button =
        add_menu_button(hud_place(scene, place), std::move(name), icon, caption, is_main ? Tone::blue : Tone::wood,
                        std::move(action), is_main ? sized(164, bottom_bar) : sized(136, 112));
    if (is_main) give_way_to_windows(button);
    return button;
}

Window& add_panel_window(Scene& scene, std::string name, WindowOptions options) {
    auto& panels = scene.sole<Panels>();
    // Only fills a gap: a caller that sets `on_close` takes over the closing as well.
    if (!options.on_close) options.on_close = [&panels] { panels.close(); };
    Window& window = add_window(windows(scene), std::move(name), std::move(options));
    panels.add(window.object());
    return window;
}

Window& add_stop_panel(Scene& scene, layout::Panel panel, std::string name, WindowOptions options) {
    return add_offered_window(scene, {.panel = panel}, std::move(name), std::move(options));
}

Window& add_project_panel(Scene& scene, int project, std::string name, WindowOptions options) {
    return add_offered_window(scene, {.project = project}, std::move(name), std::move(options));
}

Button& add_stop_button(Scene& scene, layout::Panel panel, std::string name, Artwork icon, std::string_view caption,
                        Action open) {
    // No window is made or registered with `Panels` here, so `open` has to do all that the button
    // is for.
    return add_entry(scene, {.panel = panel, .open = std::move(open)}, std::move(name), icon, caption);
}

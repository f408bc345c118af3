/*
 * Builds the raid window, with a card for each boss and a row for the two special waves, and the
 * HUD button that opens it. Every battle button comes from one helper, which joins a start action
 * to a function giving the button's current Standing. The buttons keep no state: what they show is
 * worked out from the game. A raid's code, made from boss and difficulty, ties together its
 * button, opening round, best time and start.
 */
#include "core/game_manger.h"
#include "core/raids.h"
#include "platform/text/numbers.h"
#include "scenes/hud/hud.h"
#include "scenes/panels/difficulties.h"
#include "scenes/panels/panels.h"
#include "scenes/panels/portraits.h"
#include "ui/panels.h"

using namespace theme;

namespace {

/// By `Boss_index`.
constexpr Material_slot spoils[]{material_crab_shell, material_turtle_shell, material_lich_bone, material_shin_bone};

/// What a battle's button says under its name once the battle is unlocked.
struct Standing {
    // Becomes the button's enabled state, so a closed battle still shows its icon and text.
    bool open;
    const Icon* icon;
    std::string text;

    // Compares the icon by address and the text by content.
    bool operator==(const Standing&) const = default;
};

// Before `opening_round` the standing is not asked at all: an opening round of 30 gives a disabled
// button with a lock and "WAVE 30". From that round itself onwards, `standing` decides whether the
// button is enabled and what it says.
Button& add_battle_button(Widget& parent, std::string name, std::string_view caption, Tone tone, int opening_round,
                          std::function<Standing()> standing, Action start) {
    // The icon starts empty, as the watch below sets it together with the price text.
    Button& button = add_price_button(parent, std::move(name), caption, {}, std::move(start), tone, {});
    button.caption->style.size = 38;
    button.price->style.size = 32;
    watch(
        button,
        [&game = parent.scene().sole<GameManger>(), opening_round, standing] {
            return game.round < opening_round ? Standing{false, &icons::lock, fmt::format("WAVE {}", opening_round)}
                                              : standing();
        },
        [&button](const Standing& now) {
            button.enabled = now.open;
            button.price->icon = now.icon;
            button.price->set(now.text);
        });
    return button;
}

// Zero means that no time is recorded. 125 seconds gives "2:05"; minutes are not carried into
// hours, so 3600 gives "60:00".
std::string best_time(int seconds) {
    return seconds == 0 ? "--:--" : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void add_boss(Widget& row, GameManger& game, int boss) {
    Image& card = add_card(row, fmt::format("boss_{}", boss));
    Widget& heading = add_row(card, "heading", tall(140));
    add_portrait(heading, "portrait", boss_portrait(boss), sized(140, 140), Tone::red);
    Widget& words = add_column(heading, "words");
    add_heading(words, "name", boss_name(boss, row.scene().korean), tall(56)).style.wraps = false;
    Text& note = add_price(words, "note", {}, "", styles::body, tall(56));
    // One note serves two purposes: it counts the boss's material the player owns until the boss
    // is beaten today, then reports the win instead. Both values are watched as a pair because
    // either can change the note.
    watch(
        note, [&game, boss] { return std::pair(raids::beaten_today(game, boss), game.item_material[spoils[boss]]); },
        [&note, boss](std::pair<bool, int> now) {
            const auto [beaten, owned] = now;
            note.icon = beaten ? icons::check : icons::material(spoils[boss]);
            note.set(beaten ? note.tr("오늘 완료", "Won today") : grouped(owned));
        });

    // Difficulties count from 1 for `raid_code` but from 0 in the `difficulties` table, which
    // needs an entry for each of them.
    for (int difficulty = 1; difficulty <= raid_difficulty_count; ++difficulty) {
        const int raid = raid_code(boss, difficulty);
        const Difficulty& look = difficulties[difficulty - 1];
        add_battle_button(
            card, fmt::format("raid_{}", raid), row.tr(look.korean, look.english), look.tone,
            raids::opening_round(raid),
            [&game, raid] {
                // Raid codes start at 1 and `Boss_Time` at 0, so code 1 reads the first time.
                return Standing{raids::is_open(game, raid), &icons::clock, best_time(game.Boss_Time[raid - 1])};
            },
            [&game, raid] { game.BossRound(raid); });
    }
}

void add_special_waves(Widget& row, GameManger& game) {
    Button& gold_wave = add_battle_button(
        row, "Gold_time_btn", row.tr("골드 웨이브", "Gold wave"), Tone::gold, raids::gold_wave_round,
        [&game] {
            // `Gold_time` counts the gold waves already used today: with a limit of 3 and one
            // used, the button says 2 are left.
            const int left = Rules::gold_waves_a_day - game.Gold_time;
            return Standing{left > 0, &icons::gold,
                            fmt::format(fmt::runtime(game.tr("오늘 {}회 남음", "{} left today")), left)};
        },
        [&game] { game.RoundStart(gold_wave_code); });
    // The day's last gold wave takes the button away until the next day.
    show_while(gold_wave, [&game] { return game.Gold_time < Rules::gold_waves_a_day; });
    add_battle_button(
        row, "infinity", row.tr("무한 모드", "Infinity mode"), Tone::purple, raids::infinity_round,
        [&game] {
            // Open whenever it is asked, so the opening round alone can lock this mode.
            return Standing{true, &icons::trophy, grouped(game.infinity_value)};
        },
        [&game] { game.RoundStart(infinity_code); });
}

}  // namespace

void build_raid_panel(Scene& scene) {
    auto& game = scene.sole<GameManger>();
    const char* title = scene.tr("레이드", "Raids");
    // Made before the HUD button, whose action keeps a reference to it.
    Window& panel = add_panel_window(scene, "raids", {title, icons::skull, sized(1780, 1010)});
    Widget& bosses = add_row(panel.body(), "bosses", {});
    for (int boss = 0; boss < boss_count; ++boss) add_boss(bosses, game, boss);
    add_special_waves(add_row(panel.body(), "special_waves", tall(128)), game);

    Button& button = add_hud_menu(scene, "open_raids", icons::skull, title,
                                  [&panels = scene.sole<Panels>(), &panel] { panels.open(panel.object()); });
    show_while(button, [&game] { return !game.in_tutorial(); });
}

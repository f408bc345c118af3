/*
 * Builds the wave's part of the screen and connects it to the gate in both directions. Each
 * builder makes widgets and stores them in gate fields for the gate to show and fill, while the
 * buttons call back into the gate through a captured reference, so the gate must outlive them. The
 * gauge, score, give-up and result buttons and the statistics rows start hidden.
 */
#include "battle/enemies/enemy_gate.h"
#include "content/icons/icons.h"
#include "scenes/enemies/enemies.h"
#include "scenes/hud/banner.h"
#include "scenes/hud/hud.h"
#include "ui/frame.h"

namespace {

using namespace theme;

// Hides and returns the object in one step, so a field can be set to something that starts out of
// sight.
Object& hidden(Widget& widget) {
    widget.hide();
    return widget.object();
}

void add_progress(Scene& scene, Enemy_Gate& gate) {
    Widget& place = hud_place(scene, HudPlace::wave_gauge);
    Image& gauge = add_gauge(place, "wave_gauge", Tone::red, tall(68));
    gate.Wave_gage = gauge;
    gate.wave_text = add_gauge_text(gauge);
    gate.Wave_time = hidden(gauge);

    Text& score = add_counter(place, "score", icons::trophy);
    score.set("0");
    gate.Infinity_scroes = score;
    // Hides the counter's parent, so the trophy goes along with the number.
    gate.Infinity_image = hidden(*score.parent());
}

void add_give_up(Scene& scene, Enemy_Gate& gate) {
    Button& button = add_button(
        hud_place(scene, HudPlace::round_actions), "give_up", scene.tr("포기", "Give up"), Tone::red,
        [&gate] { gate.giveup_wave(); }, sized(250, touch_size));
    button.caption->icon = icons::flag;
    gate.wave_giveup = hidden(button);
    gate.wave_giveup_yes =
        add_confirm(
            scene, "give_up_question", scene.tr("이번 웨이브를 포기하시겠습니까?", "Give up this wave?"),
            [&gate] { gate.giveup_yes(true); }, [&gate] { gate.giveup_yes(false); })
            .object();
}

// Sources before archer_mini cycle through the five troop icons, so source 6 there gets 6 % 5 = 1,
// the shield. From there up to cannon it is the bow. Later ones are looked up by their distance
// from cannon: cannon itself is the castle, the next one earth. That table has 19 entries and must
// keep the order of the sources; a new source at the end needs a new entry.
const Icon& icon_of_source(int source) {
    using namespace icons;
    const Icon* const troops[] = {&sword, &shield, &star, &spear, &lightning};
    const Icon* const from_cannon[] = {&castle, &earth, &fire, &ice,   &laser, &poison, &lightning,
                                       &bow,    &tower, &dark, &earth, &ice,   &fire,   &dragon,
                                       &skull,  &tower, &fire, &ice,   &earth};
    if (source < Damage_source::archer_mini) return *troops[source % std::size(troops)];
    return source < Damage_source::cannon ? bow : *from_cannon[source - Damage_source::cannon];
}

void add_statistics(Scene& scene, Enemy_Gate& gate) {
    Window& window = add_panel_window(
        scene, "battle_statistics",
        {.title = scene.tr("전투 통계", "Damage Dealt"), .icon = icons::chart, .spot = sized(1000, 860)});
    gate.Wave_result = window.object();
    Tabs& battle_s =
        add_tabs(window.body(), "rounds",
                 {{"current", scene.tr("이번 전투", "Current")}, {"previous", scene.tr("이전 전투", "Previous")}},
                 [&gate](int tab) { tab == 0 ? gate.Currnet_Battle() : gate.pre_Battle(); });
    ScrollView& list = add_list(window.body(), "sources");
    // A row is made for each source at once and stored under the source's number, so the gate can
    // fill in a row without searching.
    for (int source = 0; source < Damage_source::count; ++source) {
        Widget& row = add_row(list, "source", tall(80));
        add_portrait(row, "icon", icon_of_source(source), sized(80, 80));
        Image& share = add_gauge(row, "share", Tone::gold, tall(62));
        gate.statistics_rows[source] = {&hidden(row), &add_gauge_text(share), &share};
    }

    const auto open = [&gate, &battle_s] {
        // Goes back to the current battle first, whichever tab was open last.
        battle_s.select(0);
        gate.result_wave();
    };
    Button& button = add_button(hud_place(scene, HudPlace::round_actions), "result", scene.tr("전투 결과", "Result"),
                                Tone::blue, open, sized(270, touch_size));
    button.caption->icon = icons::chart;
    gate.Wave_result_button = hidden(button);
}

/// A pop-up that closes with its one button.
Window& add_reward_window(Scene& scene, std::string name, std::string title, Artwork icon) {
    // Not closable by itself, so each window made here needs add_ok to give the player a way out.
    return add_window(popups(scene), std::move(name),
                      {.title = std::move(title), .icon = icon, .spot = sized(900, fit), .closable = false});
}

void add_ok(Scene& scene, Window& window) {
    add_button(window.body(), "ok", scene.tr("확인", "OK"), Tone::green, [&scene, &window] {
        window.hide();
        // The frame is looked up at the click and not while building, so it need not exist yet
        // when this runs.
        scene.sole<frame>().SoundUi(Sound_clip::window_close);
    });
}

void add_raid_reward(Scene& scene, Enemy_Gate& gate) {
    Window& window = add_reward_window(scene, "raid_reward", scene.tr("보스 처치!", "Boss Defeated!"), icons::trophy);
    gate.Boss_anonounce = window.object();
    Widget& loot = add_row(window.body(), "materials");
    // The slot number is both the material's icon and its index in the gate, so the two must stay
    // in the same order.
    for (int slot = 0; slot < material_kind_count; ++slot)
        gate.Material_img[slot] =
            &add_portrait(loot, "material", icons::material(slot), sized(170, 170), Tone::gold).object();
    gate.Boss_Material = add_heading(window.body(), "reward");
    gate.Time_boss = add_price(window.body(), "time", icons::clock);
    add_ok(scene, window);
}

void add_gold_result(Scene& scene, Enemy_Gate& gate) {
    Window& window = add_reward_window(scene, "gold_result", scene.tr("골드 웨이브", "Gold Wave"), icons::gold);
    gate.Gold_anon = window.object();
    add_portrait(window.body(), "chest", icons::chest, sized(150, 150), Tone::gold);
    // Left without text here; the gate holds the label to write the takings into.
    gate.gold_result = add_label(window.body(), "takings");
    add_ok(scene, window);
}

}  // namespace

void build_wave_screen(Scene& scene, Enemy_Gate& gate) {
    // Give up and result share the round_actions place, so the order of these calls is the order
    // in which the two buttons are added.
    add_progress(scene, gate);
    add_give_up(scene, gate);
    gate.Victory = add_banner(scene, "victory", scene.tr("승리!", "Victory!"), icons::crown, colours::gold).object();
    gate.Defeat = add_banner(scene, "defeat", scene.tr("패배", "Defeat"), icons::skull, colours::loss).object();
    add_statistics(scene, gate);
    add_raid_reward(scene, gate);
    add_gold_result(scene, gate);
}

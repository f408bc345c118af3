/*
 * Builds the gift code box, the nickname window and the entry to the expedition. The first two
 * share a pattern: a component on the window's object is handed the prompt and the text field, and
 * the button and the enter key call back into it. The expedition window has no component of its
 * own; it watches the game and shows either the next island or the reason why the player cannot
 * set out.
 */
#include "core/game_manger.h"
#include "core/raids.h"
#include "scenes/hud/hud.h"
#include "scenes/panels/panels.h"
#include "ui/code_box.h"
#include "ui/nickname_panel.h"
#include "ui/str_info.h"

using namespace theme;

namespace {

constexpr Spot small_window = sized(1100, fit);
constexpr int longest_code = 32;
/// In `StrInfo::confir_text`.
constexpr int offence_refusal = 2;

// Returns the label so that a component can keep it and change its text later; the text starts
// empty for those.
Text& add_prompt(Window& window, std::string name, std::string_view text = "") {
    Text& prompt = add_label(window.body(), std::move(name), text, styles::body.sized(40));
    prompt.padding = {16, 24};
    return prompt;
}

/// A field and its button in a row; the enter key presses the button.
TextInput& add_entry_row(Window& window, int longest, std::string_view caption, Action submit) {
    Widget& row = add_row(window.body(), "entry", tall(104));
    TextInput& input = add_text_field(row, "input", "", longest);
    // Enter runs the action itself and does not go through the button, so disabling the button
    // alone would not stop it.
    input.on_submit = submit;
    add_button(row, "submit", caption, Tone::green, submit);
    return input;
}

void add_code_box(Scene& scene) {
    Window& window = add_stop_panel(scene, layout::Panel::code_box, "code_box",
                                    {scene.tr("선물 코드", "Present Code"), icons::gift, small_window});
    // Lives on the window's object, next to the widgets whose actions refer to it.
    auto& box = window.object().add<CodeBox>();
    box.answer = add_prompt(window, "answer");
    box.input = add_entry_row(window, longest_code, scene.tr("보내기", "Send"), [&box] { box.Code_send(); });
}

void add_nickname(Scene& scene) {
    // An ordinary popup and not a stop panel like its two neighbours, so it has no `layout::Panel`
    // entry.
    Window& Nick_name =
        add_window(popups(scene), "nickname", {scene.tr("닉네임", "Nickname"), icons::citizen, small_window});
    auto& panel = Nick_name.object().add<NicknamePanel>();
    panel.hint = add_prompt(Nick_name, "hint");
    panel.input = add_entry_row(Nick_name, NicknamePanel::longest_name, scene.tr("확인", "Confirm"),
                                [&panel] { panel.confirm(); });
}

/// Why the offence mode cannot be entered now; empty when it can.
std::string offence_obstacle(const GameManger& game) {
    // The checks run in order and the first that applies gives the text: too early a round, then
    // nothing left to conquer, then a battle still running. Here the language index is 0 for
    // Korean and 1 for English.
    if (game.round < raids::offence_round) return StrInfo::confir_text(offence_refusal, game.scene().korean ? 0 : 1);
    // `Offence_round` is the next island, counted from 1, so it passes the number of stages only
    // when the last one is won.
    if (game.Offence_round > raids::offence_stages)
        return game.tr("모든 섬을 정복했습니다!", "Every island is conquered!");
    if (game.round_running()) return game.tr("전투가 끝난 뒤에 출발할 수 있습니다.", "Finish the battle first.");
    return "";
}

void add_offence_entry(Scene& scene, GameManger& game) {
    Window& window = add_stop_panel(scene, layout::Panel::offence_entry, "offence_entry",
                                    {scene.tr("원정", "Expedition"), icons::flag, small_window});
    add_prompt(window, "story",
               scene.tr("미니미를 이끌고 바다 건너 슬라임의 성을 공격하세요.",
                        "Lead your minimi over the sea against the slimes' castles."));
    Stars& won = add_stars(window.body(), "won", raids::offence_stages, 84);
    Text& status = add_price(window.body(), "status", {}, "", styles::heading, tall(96));
    Button& attack =
        add_button(window.body(), "attack", scene.tr("출발", "Set out"), Tone::red, [&game] { game.Scene_chage(); });
    // The obstacle is worked out inside the watched value, so a change in any of its conditions,
    // such as a battle ending, updates the button and the status line.
    watch(
        window, [&game] { return std::pair(game.Offence_round, offence_obstacle(game)); },
        [&won, &status, &attack](const std::pair<int, std::string>& now) {
            const auto& [stage, obstacle] = now;
            // The island ahead is not won yet: at stage 1 no star is filled, at stage 4 three are.
            won.set(float(stage - 1));
            attack.enabled = obstacle.empty();
            // The gem belongs to the line about the reward; an obstacle is shown without an icon.
            status.icon = obstacle.empty() ? icons::gem : Artwork{};
            status.set(obstacle.empty() ? fmt::format(fmt::runtime(status.tr("{}번째 섬: 승리하면 보석 {}개",
                                                                             "Island {}: {} gems for a victory")),
                                                      stage, raids::offence_gems)
                                        : obstacle);
        });
}

}  // namespace

void build_small_panels(Scene& scene) {
    add_code_box(scene);
    add_nickname(scene);
    add_offence_entry(scene, scene.sole<GameManger>());
}

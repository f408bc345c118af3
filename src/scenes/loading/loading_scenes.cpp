/*
 * Builds the two loading scenes: their managers, their backdrop and the HUD in front of it. The
 * builders create empty labels, a bar at zero and dialogs, and store them in the managers' fields,
 * through which the start-up code reaches them later. Both scenes share the title, the notes and
 * the progress bar by way of the SceneLoader base; the first adds the version check, the login,
 * the save dialogs and the recovery panel. The managers come first in each scene because every
 * later step writes into them.
 */
#include "scenes/loading/loading_scenes.h"

#include "content/theme/theme.h"
#include "online/account/start_up/loading_scene_manager.h"
#include "online/account/start_up/loding_login.h"
#include "online/account/start_up/version_check_mgr.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"

using namespace theme;

namespace {

constexpr float margin = 56;
constexpr float column_width = 760;

// Both ends have the same colour and differ in opacity alone, so the strip fades into the picture
// without a change of hue.
constexpr Skin dusk_below{.top = rgb(0x10233f).with_alpha(0), .bottom = rgb(0x10233f).with_alpha(0.8f)};

/// The title over a sheet of notes, which is returned, down the left side.
Widget& add_title_and_notes(Scene& scene, const char* title, const char* motto, SceneLoader& loader) {
    add_icon(hud(scene), "shade", {}, at(Anchor::bottom, {}, {stretch, 300})).skin = dusk_below;
    Widget& heading = add_column(hud(scene), "heading", at(Anchor::top_left, {margin, 56}, {column_width + 60, fit}));
    heading.flow.gap = 0;
    add_label(heading, "title", title, styles::banner.sized(150).one_line());
    add_label(heading, "motto", motto, styles::outlined.sized(42).one_line());

    // The board hangs from the bottom and grows with its notes. Its offset of 226 leaves room for
    // the progress column, which starts 52 up and holds rows of 56 and 58, so 166 before any gap.
    Image& board =
        add_panel(hud(scene), "notes", skins::wood, at(Anchor::bottom_left, {margin, 226}, {column_width, fit}));
    board.padding = {16, 16, 16, 26};
    Image& sheet = add_panel(board, "sheet", skins::parchment, natural);
    sheet.padding = {28, 22};
    sheet.flow.gap = 14;
    loader.Context = add_label(sheet, "tips", "", styles::body.sized(27).aligned(Anchor::left));
    return sheet;
}

/// The bar along the bottom. Returns the row above it.
Widget& add_progress(Scene& scene, SceneLoader& loader) {
    Widget& foot =
        add_column(hud(scene), "progress", {.size = {stretch, fit}, .anchor = Anchor::bottom, .margin = {margin, 52}});
    Widget& status = add_row(foot, "lines", tall(56));
    status.padding = {16, 0};
    // The field has to be set first, as the next two lines work through it.
    loader.progressBar = add_gauge(foot, "bar", Tone::gold, tall(58));
    loader.progressBar->set_fill(0);
    loader.text_progress = add_gauge_text(*loader.progressBar, "0%");
    return status;
}

void build_update_prompt(Scene& scene, CVersionCheckMgr& start_up) {
    Dialog& prompt = add_dialog(scene, "update_prompt", scene.tr("업데이트", "Update"),
                                scene.tr("새 버전이 나왔습니다.\n업데이트한 뒤에 플레이할 수 있습니다.",
                                         "A newer version is out.\nPlease update the game to play."));
    add_button(*prompt.buttons, "quit", scene.tr("종료", "Quit"), Tone::red, [&scene] { scene.request_quit(); });
    // The action asks for the instance when pressed and doesn't capture start_up, which may not
    // last as long as the button. Whether the button is enabled is settled once, here: with no
    // store page in the settings it stays disabled.
    add_button(*prompt.buttons, "store", scene.tr("스토어", "Store page"), Tone::green, [&scene] {
        CVersionCheckMgr::GetInstance(scene)->Link_GooglePlay();
    }).enabled = !scene.services().settings().store_page.empty();
    start_up.Update_popup = prompt.object();
}

void build_save_problem(Scene& scene, LoadingSceneManager& manager) {
    Dialog& problem = add_dialog(scene, "save_problem", scene.tr("저장 파일", "Your save"));
    add_button(*problem.buttons, "quit", scene.tr("종료", "Quit"), Tone::red, [&scene] { scene.request_quit(); });
    manager.Save_retry = problem.add_choice("retry", scene.tr("다시 시도", "Try again"), Tone::green).object();
    // Starting anew takes two steps. This choice only calls ask_to_start_anew; start_anew itself
    // runs from the confirm dialog below, whose text is left empty here.
    manager.Save_anew = problem
                            .add_choice("anew", scene.tr("새로 시작", "Start anew"), Tone::gold,
                                        [&manager] { manager.ask_to_start_anew(); })
                            .object();
    manager.Save_problem = problem;
    manager.Start_anew = add_confirm(scene, "start_anew", "", [&manager] { manager.start_anew(); });
    manager.Started_anew = add_notice(scene, "started_anew");
}

}  // namespace

void build_loading_scene(Scene& scene) {
    auto& start_up = scene.add("Start-up").add<CVersionCheckMgr>();
    Object& controller = scene.add("Loading");
    auto& manager = controller.add<LoadingSceneManager>();
    // The version check, the scene manager and the login know each other through these two fields.
    // They must be set before build_recovery_panel, which writes through start_up.glogin.
    start_up.Loding_manager = manager;
    start_up.glogin = controller.add<Loding_login>();
    build_castle_backdrop(scene);

    Widget& notes = add_title_and_notes(
        scene, "Hearthwall", scene.tr("성벽을 지키고, 왕국을 키워라", "Hold the wall. Grow the kingdom."), manager);
    add_divider(notes);
    // The cloud warning goes on the same sheet as the tips, under a divider, which is why the
    // sheet is returned.
    Widget& warning = add_row(notes, "warning");
    add_icon(warning, "icon", icons::cloud, sized(64, 64));
    manager.CC = add_label(warning, "text", "", styles::body.sized(27).coloured(colours::link).aligned(Anchor::left));

    Widget& lines = add_progress(scene, manager);
    // Status and waiting text share one row, two parts to one, and are aligned to opposite ends,
    // so a long status has the larger room.
    manager.Net_Version =
        add_label(lines, "status", "", styles::outlined.sized(36).aligned(Anchor::left).one_line(), shares(2));
    manager.wait =
        add_label(lines, "wait", "", styles::outlined.sized(36).aligned(Anchor::right).one_line(), shares(1));

    build_update_prompt(scene, start_up);
    build_save_problem(scene, manager);
    build_recovery_panel(scene, start_up, manager);
}

void build_offence_loading_scene(Scene& scene) {
    // This scene needs a manager and nothing else from the start-up: there is no version check,
    // login or save dialog here.
    auto& manager = scene.add("Loading").add<LoadingSceneManager2>();
    build_war_backdrop(scene);
    add_title_and_notes(scene, scene.tr("오펜스", "Offense"),
                        scene.tr("적의 성으로 진군하라", "March on the enemy's castle."), manager);
    // Overrides the 27 that add_title_and_notes gave the tips, so it has to follow that call.
    manager.Context->style.size = 32;
    add_progress(scene, manager);
}

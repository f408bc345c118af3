/*
 * Builds a window for each development project, with a picture, a promise, its requirements and
 * its price, along with the notice for refusals and the button that skips a scene. Presses go to
 * `MoutienDevel_Manage`, which also gets the notice and the skip button to control. The
 * requirements line follows `is_ready_for`, while the other texts are set once as the windows are
 * built.
 */
#include <fmt/format.h>

#include "content/expansion/areas.h"
#include "content/theme/theme.h"
#include "content/world/layout.h"
#include "core/game_manger.h"
#include "kingdom/expansion/development.h"
#include "platform/text/numbers.h"
#include "platform/text/words.h"
#include "scenes/expansion/expansion.h"
#include "scenes/hud/hud.h"
#include "ui/live_view.h"
#include "ui/str_info.h"

using namespace theme;

namespace {

struct Prospect {
    // An index into `parts_of_area` for the same project, so it has to be changed along with that
    // list if parts are added or moved.
    int landmark;  ///< The part of the area that is pictured.
    Words promise;
};

// Indexed by project, so the order must match `Development_project`.
constexpr std::array<Prospect, project_count> prospects{{
    {3, {"숲을 베어 산으로 가는 길을 냅니다.", "Fell the woods and open the road into the mountains."}},
    {2,
     {"소와 말, 염소, 그리고 드래곤을 기를 목장을 짓습니다.", "Build a ranch for cows, horses, goats and a dragon."}},
    {0, {"산 중턱에 주민들이 살 마을을 세웁니다.", "Found a village on the mountainside."}},
    {3, {"호숫가를 가꾸고 신전으로 가는 길을 엽니다.", "Settle the lakeside, on the way up to the temple."}},
    {3, {"미니미가 스킬을 배우는 신전을 세웁니다.", "Raise the temple, where minimi learn their skills."}},
    {4, {"바위를 폭파해 바다로 가는 길을 엽니다.", "Blast the rocks away and open the road to the sea."}},
    {5, {"뱃사람들을 위한 선술집과 대장간을 짓습니다.", "Build a tavern and a forge for the sailors."}},
    {1, {"배를 만들 조선소를 짓습니다.", "Build the yard in which ships will be made."}},
    {3,
     {"항구를 열어 어선과 군함을 띄웁니다. 타워 연구소도 열립니다.",
      "Open the harbour to fishing boats and warships. Also opens the tower lab."}},
}};

// Every project must have a stop in `layout::stops()`, because the result is dereferenced without
// a test for the end. If several match, the first is taken.
const layout::Stop& stop_of(int project) {
    return *std::ranges::find(layout::stops(), project, &layout::Stop::project);
}

void add_project_window(MoutienDevel_Manage& projects, int project) {
    Scene& scene = projects.scene();
    Window& window =
        add_project_panel(scene, project, fmt::format("project_{}", project),
                          {.title = scene.tr("개발", "Develop"), .icon = icons::hammer, .spot = sized(1200, fit)});
    Widget& row = add_row(window.body(), "prospect", tall(300));
    add_portrait(row, "landmark", parts_of_area(project)[prospects[project].landmark].model, sized(300, 300),
                 Tone::green);
    Widget& words = add_column(row, "words");
    add_heading(words, "name", scene.tr(stop_of(project).korean, stop_of(project).english));
    add_label(words, "promise", prospects[project].promise.in(scene));
    // The text is fixed in the language that is set when the window is built. Only whether it is
    // shown changes later.
    Text& needs = add_price(words, "needs", icons::lock, StrInfo::Mountien(project, scene.sole<GameManger>().Language));
    show_while(needs, [&projects, project] { return !projects.is_ready_for(project); });
    needs.style.colour = colours::bad;
    // Pressing passes the project's number on and decides nothing here. The number is captured by
    // value, so each window keeps its own.
    add_price_button(
        window.body(), "develop", scene.tr("개발하기", "Develop"), icons::gold,
        [&projects, project] { projects.Develp(project); }, Tone::green, sized(420, 124))
        .price->set(grouped(MoutienDevel_Manage::prices[project]));
}

}  // namespace

void build_project_windows(MoutienDevel_Manage& projects) {
    Scene& scene = projects.scene();
    for (int project = 0; project < project_count; ++project) add_project_window(projects, project);

    // One notice serves all projects, so its message has to be written anew for each refusal.
    Dialog& refusal = add_notice(scene, "project_refusal");
    projects.Waring = refusal.object();
    projects.text_waring = refusal.message;

    Button& skip = add_button(
        hud(scene), "skip_development", scene.tr("건너뛰기", "Skip"), Tone::blue, [&projects] { projects.Skip(); },
        at(Anchor::bottom_right, {32, 32}, {320, 112}));
    skip.caption->icon = icons::fast_forward;
    // Starts hidden and is handed to `projects`, so that it can be shown when there is something
    // to skip.
    skip.hide();
    projects.Skip_button = skip.object();
}

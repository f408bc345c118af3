// The bosses' widgets: their bars, announcements, warnings and move buttons.

#include "content/icons/icons.h"
#include "content/theme/theme.h"
#include "core/kinds.h"
#include "scenes/bosses/boss_builder.h"
#include "scenes/hud/hud.h"
#include "ui/frame.h"
#include "ui/live_view.h"

using namespace theme;

namespace {

/// Swells into view, throbs, and fades away.
class Announcement : public Component {
    void on_enable() override { start(appear()); }

    Routine appear() {
        constexpr float duration = 3;
        Widget& banner = object().need<Widget>();
        for (float age = 0; age < duration; age += frame_time()) {
            banner.opacity = smooth(4 * age) * smooth(2 * (duration - age));
            banner.zoom = 1 + 0.04f * std::sin(9 * age);
            co_await next_frame();
        }
        banner.opacity = 0;
    }
};

/// A move button is labelled by where it sends the army on the screen, which depends on the view.
struct Direction {
    const Icon* icon;
    const char *korean, *english;
};

struct MoveLabel {
    const char* name;
    Direction from_the_side, from_behind;
};

constexpr Direction to_the_middle{&icons::flag, "가운데", "Middle"};
constexpr MoveLabel move_labels[]{
    {"move_low", {&icons::up, "위로", "Up"}, {&icons::left, "왼쪽", "Left"}},
    {"move_middle", to_the_middle, to_the_middle},
    {"move_high", {&icons::down, "아래로", "Down"}, {&icons::right, "오른쪽", "Right"}},
};

}  // namespace

void BossBuilder::add_bar() {
    Widget& row = add_row(hud_place(scene_, HudPlace::boss_bar), identity_.name + "_bar", tall(76));
    row.flow.gap = 6;
    row.object().hide();
    add_portrait(row, "portrait", identity_.model, sized(76, 76), Tone::red);
    Image& gauge = add_gauge(row, "health", Tone::gold, tall(48));
    // Pale, so that the phases can tint it, down to white and to black. A mid-tone track between the dark frame and
    // the bar keeps both ends of that range apart from the track and from the field.
    gauge.skin.top = rgb(0xffffff);
    gauge.skin.bottom = rgb(0xd8d8d8);
    gauge.track.top = rgb(0x7a6a5c);
    gauge.track.bottom = rgb(0x9a8978);
    boss_.HP_bar = row.object();
    boss_.HP_ = gauge;
    boss_.HP__text = add_gauge_text(gauge);
    boss_.disable_UI = {&hud_place(scene_, HudPlace::wave_gauge).object()};
}

void BossBuilder::add_announcement() {
    Widget& banner = add_column(hud(scene_), identity_.name + "_announcement", at(Anchor::top, {0, 270}, {900, fit}));
    banner.flow.gap = 0;
    banner.object().hide();
    add_label(banner, "warning", scene_.tr("보스 출현!", "WARNING!"), styles::banner.coloured(colours::loss));
    add_label(banner, "title", identity_.title, styles::title);
    boss_.Canvas_waring = &banner.object().add<Announcement>().object();
}

Object& BossBuilder::add_caption(const std::string& name, const char* caption) {
    Text& text = add_label(hud(scene_), identity_.name + "_" + name, caption,
                           styles::title.coloured(colours::gold).one_line(), at(Anchor::bottom, {0, 160}, {760, 76}));
    text.icon = icons::warning;
    text.object().hide();
    return text.object();
}

void BossBuilder::add_move_button(Side side, std::function<void()> order) {
    const MoveLabel& label = move_labels[int(side)];
    Scene& scene = scene_;
    Button& button = add_menu_button(
        hud_place(scene, HudPlace::raid_moves), label.name, {}, "", Tone::green,
        [&scene, order] {
            scene.sole<frame>().SoundUi(Sound_clip::window_open);
            order();
        },
        sized(148, 112));
    button.object().hide();
    watch(
        button, [&scene] { return scene.sole<frame>().camera_view == side_view; },
        [&button, &label](bool from_the_side) {
            const Direction& direction = from_the_side ? label.from_the_side : label.from_behind;
            button.artwork = direction.icon;
            button.caption->set(button.tr(direction.korean, direction.english));
        });
    boss_.Button_move.push_back(&button.object());
}

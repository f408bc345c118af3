/*
 * Adds a hidden ribbon to the HUD and gives it a component that plays its entrance anew each time
 * it is enabled.
 */
#include "scenes/hud/banner.h"

using namespace theme;

namespace {

/// Drops a banner in, a little too large, whenever it is shown.
class BannerEntrance : public Component {
    void on_enable() override { start(drop_in()); }

    Routine drop_in() {
        constexpr int steps = 14;
        Widget& banner = object().need<Widget>();
        // Both ends count, so this takes fifteen frames. The zoom follows the eased opacity: at
        // 0.5 it is 1.25.
        for (int step = 0; step <= steps; ++step) {
            banner.opacity = smooth(float(step) / steps);
            banner.zoom = blend(1.5f, 1.f, banner.opacity);
            co_await next_frame();
        }
    }
};

}  // namespace

Image& add_banner(Scene& scene, std::string name, std::string_view words, Artwork icon, Colour colour) {
    Image& ribbon = add_panel(hud(scene), std::move(name), skins::wood, at(Anchor::centre, {0, -170}, {720, 190}));
    // Lets presses through to whatever lies beneath the ribbon.
    ribbon.takes_touches = false;
    ribbon.object().add<BannerEntrance>();
    add_label(ribbon, "words", words, styles::banner.coloured(colour), {}).icon = icon;
    ribbon.hide();
    return ribbon;
}

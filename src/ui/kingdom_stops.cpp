/*
 * Moves the camera between the kingdom's stops and offers the buttons that belong to the current
 * one. The arrows and the double tap both end in go_to, which records the stop; on_frame then
 * derives each button's visibility from it. Stop numbers, the layout's stops and this object's
 * children share one order, which on_attach sets up and Pick_mod relies on.
 */
#include "ui/kingdom_stops.h"

#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "platform/physics/collider.h"
#include "platform/visuals/camera.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"

namespace {

constexpr PanRange stop_range{{-12, -6}, {12, 10}};
constexpr Vec3 touch_ground{11, 1, 10};
constexpr float touch_reach = 300;

}  // namespace

/// Each stop's ground is a child, in the stops' order.
void KingdomStops::on_attach() {
    for (const layout::Stop& stop : layout::stops())
        object()
            .add_child(stop.english, stop.camera.focus)
            .set_layer(touch_layer)
            .add<Collider>(BoxCollider{touch_ground});
}

// Does not check the number: it must be a valid index into the layout's stops.
void KingdomStops::go_to(int stop) {
    stop_ = stop;
    rig->glide_to(layout::stops()[stop].camera, stop_range);
    scene().sole<Citizen_Manager>().Text_reset();
}

void KingdomStops::next_cube(int direction) {
    screen->SoundUi(Sound_clip::window_close);
    // Adding stop_count keeps the remainder from going negative: -1 from stop 0 gives stop_count -
    // 1.
    go_to((stop_ + direction + layout::stop_count) % layout::stop_count);
}

void KingdomStops::Pick_mod(Vec2 pixel) {
    const auto hit = scene().physics.cast(screen->cam->screen_ray(pixel), touch_reach, mask_of(touch_layer));
    if (!hit) return;
    const auto grounds = object().children();
    const auto ground = std::ranges::find(grounds, hit->object);
    // The child's position is the stop's number, so a child added ahead of the grounds would shift
    // every stop.
    if (ground != grounds.end()) go_to(int(ground - grounds.begin()));
}

// Runs the first entry with this panel, whether or not its button is on offer at the current stop.
void KingdomStops::open(layout::Panel panel) {
    const auto entry = std::ranges::find(entries, panel, &Entry::panel);
    if (entry != entries.end()) entry->open();
}

bool KingdomStops::is_offered(const Entry& entry) const {
    const layout::Stop& here = layout::stops()[stop_];
    // An entry with a project ignores its panel: it shows only at that project's stop, and goes
    // once the project is developed.
    if (entry.project) return here.project == entry.project && !gameManger->developed(*entry.project);
    return std::ranges::any_of(here.offers, [&](const layout::Offer& offer) {
        return offer.panel == entry.panel && (!offer.needs || gameManger->developed(*offer.needs));
    });
}

void KingdomStops::on_frame() {
    if (!screen->in_kingdom()) return;
    for (const Entry& entry : entries) entry.button->set_shown(is_offered(entry));
}

/*
 * Joins the two ends of a drag through the game. A `DropZone` reports the slot under the finger,
 * while the end of a `DragDrop` passes on only what is to be placed.
 */
#include "menus/drag_drop.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/placement.h"

namespace {

constexpr float copy_scale = 0.8f;
constexpr float copy_shadow = 18;
/// Of the card, while its copy is away.
constexpr float lifted_opacity = 0.4f;

}  // namespace

void DragDrop::on_wire() {
    Widget& card = object().need<Widget>();
    card.on(Gesture::begin_drag, [this](Vec2) { make_copy(); });
    card.on(Gesture::drag, [this](Vec2 finger) { follow(finger); });
    card.on(Gesture::end_drag, [this](Vec2) {
        remove_copy();
        // The drag may end on a card that is no longer active; then nothing is placed.
        if (active()) GM->Setplace(index);
    });
}

void DragDrop::make_copy() {
    // Clears any earlier copy first, so that a card never has two.
    remove_copy();
    // The longer side makes the copy square: an icon of 100 by 60 gives 80 by 80.
    const float side = std::max(icon_.rect().size.x, icon_.rect().size.y) * copy_scale;
    Image& copy = theme::add_portrait(theme::topmost(scene()), "dragged", icon_.artwork, theme::sized(side, side),
                                      theme::Tone::gold);
    copy.skin.shadow = copy_shadow;
    game = copy;
    icon_.opacity = lifted_opacity;
}

void DragDrop::follow(Vec2 finger) {
    if (scene().input.touches.size() >= 2) remove_copy();
    // Once a second finger has removed the copy, later moves find no handle and do nothing.
    if (game) game->centre_on(finger);
}

void DragDrop::remove_copy() {
    if (game) game->object().destroy();
    game = {};
    icon_.opacity = 1;
}

void DropZone::on_wire() {
    Widget& panel = object().need<Widget>();
    panel.on(Gesture::enter, [this](Vec2) { GM->Place(index); });
    panel.on(Gesture::exit, [this](Vec2) { GM->Place(PlaceList::no_slot); });
}

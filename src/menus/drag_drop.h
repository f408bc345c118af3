#pragma once

#include "platform/scene/component.h"

class GameManger;
class Image;

/// Lets a card of the placement list be dragged: a copy of its picture follows the finger, and wherever the drag ends
/// the card is dropped there. A second finger takes the copy away, but not the drop.
class DragDrop : public Component {
public:
    DragDrop(int index, Image& icon) : index(index), icon_(icon) {}

    /// What a drop places: a `Castle_tower_index` or a `Minimi_kind`.
    const int index;

private:
    void on_wire() override;
    void on_disable() override { remove_copy(); }

    void make_copy();
    void follow(Vec2 finger);
    void remove_copy();

    Sole<GameManger> GM;
    Image& icon_;
    Handle<Image> game;  ///< The dragged copy.
};

/// Tells the game which slot the finger is over.
class DropZone : public Component {
public:
    explicit DropZone(int index) : index(index) {}

    const int index;

private:
    void on_wire() override;

    Sole<GameManger> GM;
};

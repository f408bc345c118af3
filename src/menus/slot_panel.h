#pragma once

#include "menus/subject.h"
#include "platform/scene/component.h"

class Image;
class Text;
class Widget;
namespace theme {
class Stars;
}

/// The picture of a tower or squad with its stars and name: on a card of the placement list, or on a slot.
class PlaceItemObj : public Component {
public:
    Required<Image> obj;
    Required<theme::Stars> Star;
    Required<Text> name;

    void write(const Subject& subject, int language);
};

/// One tower or unit slot of the placement window: vacant, or occupied and showing its occupant's figures.
class SlotPanel : public Component {
public:
    enum class Figures {
        shortened,  ///< As the page opens: whole millions.
        whole,      ///< After a drop.
        decimal,    ///< After a tower's grade has changed.
    };

    Required<Widget> vacant;
    Required<Widget> occupied;
    Required<PlaceItemObj> picture;
    Required<Text> dmg, hp, up;

    void fill(const Subject& occupant, int language, Figures figures);
    void empty() { set_occupied(false); }
    void celebrate();

private:
    void on_disable() override;
    void set_occupied(bool is_occupied);

    RoutineHandle bouncing_;
};

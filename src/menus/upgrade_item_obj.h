#pragma once

#include "menus/upgrade_item.h"
#include "platform/scene/component.h"

class Button;
class Image;
class Text;
class Widget;
namespace theme {
class Stars;
}

/// A row of the upgrade list. A button that the player cannot afford turns grey, but still answers with the warning.
class UpgradeItemObj : public Component {
public:
    explicit UpgradeItemObj(const Subject& subject) : subject(subject) {}

    const Subject subject;

    Required<Image> obj;
    Required<theme::Stars> Star;
    Required<Text> head;

    Required<Widget> notweapon;  ///< The figures, and all that gold buys.
    Required<Text> dmg, hp, up;
    Required<Button> Gold;
    Required<Button> Gold_100;  ///< Hidden until a level has been bought from this row.
    Required<Text> Change_up;   ///< The bulk size.
    Required<Text> gold_Info;

    Required<Widget> weapon;
    Required<Text> herobefore, heroafter;

    Required<Button> Gem;
    Required<Widget> Complete;
    Required<Text> gems_Info;

    void write(int language, Occasion occasion);
    void write_bulk(int count, Occasion occasion);
    void celebrate(float swell);

private:
    void on_late_frame() override;

    int bulk_count_ = 0;
    RoutineHandle bouncing_;
};

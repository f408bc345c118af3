#pragma once

#include "platform/scene/component.h"

class Image;
class Text;
class Widget;
struct TutorialLesson;

/// The tutorial's face: the steward's speech, and a hand that taps or drags where the player should. It stops no touch
/// but those on its own buttons, so it can never stand in the way.
class TutorialGuide : public Component {
public:
    Required<Widget> speech;
    Required<Text> words;
    Required<Widget> next;
    Required<Image> hand;
    Required<Widget> ring;

    /// Called every frame. Null hides the guide, as does any pop-up.
    void present(const TutorialLesson* lesson);

    struct Aim {
        Widget* target = nullptr;
        Widget* drop = nullptr;
    };

    /// What the hand points at: the lesson's control, or the close button of a window that covers it.
    Aim aim_of(const TutorialLesson& lesson) const;

private:
    void point(const TutorialLesson& lesson);
    Widget* find_shown(std::string_view path) const;
};

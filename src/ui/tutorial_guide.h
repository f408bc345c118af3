#pragma once

#include "platform/scene/component.h"
#include "ui/guide_placing.h"

class Image;
class Text;
class Widget;
struct TutorialLesson;

/// The tutorial's face: the steward's speech, and a hand that taps or drags where the player should. It stops no touch
/// but those on its own buttons, so it can never stand in the way. The hand leaves the words of what it points at
/// readable, and the speech stands where the step prefers unless that would hide a control, a window's title or close
/// button, a banner or the hand.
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
    /// Moves the hand and the ring, and gives what they cover.
    std::vector<Rect> point(const Aim& aim, const ScreenSight& sight);
    void place_speech_for(const TutorialLesson& lesson, std::span<const Rect> pointing, const ScreenSight& sight);
    Widget* find_shown(std::string_view path) const;
};

#pragma once

#include <span>
#include <vector>

#include "platform/widgets/rect.h"

class Scene;
class Text;
class Widget;

// Where the tutorial's hand and speech go, so that neither hides what the player must read or touch. Everything here is
// in canvas pixels, as last laid out.

/// What is on the screen around the guide.
struct ScreenSight {
    /// What the speech must never cover: the controls in play, close buttons included, and banners.
    std::vector<Rect> fixtures;
    /// The drawn words of the texts in sight, which are better left readable.
    std::vector<Rect> words;
    /// The frames of the open windows in sight, and their titles.
    std::vector<Rect> frames, titles;
};

ScreenSight look_around(Scene& scene);

/// The drawn words of the texts in a widget, its own included.
std::vector<Rect> words_in(Widget& widget);

/// The hand's picture with the fingertip at a point. `angle` is a quarter turn: 0 points up, from below; 180 points
/// down, from above; 90 and 270 point right and left.
Rect hand_picture(Vec2 tip, float angle, Vec2 size);
/// What the hand covers of its picture: all but the clear margin around the artwork.
Rect hand_shape(const Rect& picture);

/// Where the fingertip rests, and how the hand is turned.
struct HandPose {
    float angle = 0;
    Vec2 tip;
    Vec2 drop_tip;  ///< for a drag, where it ends
};

/// The pose that leaves the target's words (and the drop's) readable, stays on the screen and hides the fewest other
/// words. A drag keeps one turn of the hand from end to end.
HandPose place_hand(const Rect& target, const Rect* drop, std::span<const Rect> own_words, const ScreenSight& sight,
                    Vec2 canvas, Vec2 hand_size);

/// The first of `spots` (the preferred) unless it covers something; else the one that covers least, fixtures and the
/// hand first, then words and window frames.
Rect place_speech(std::span<const Rect> spots, std::span<const Rect> hand, const ScreenSight& sight);

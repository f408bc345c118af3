#pragma once

#include <optional>

#include "platform/scene/component.h"

class Image;
class Text;
struct Product;

// A real store or ad service brings windows of its own. These show the stand-ins' state in their place.

/// Asks the player to confirm the purchase that the stand-in store is waiting on.
class PurchaseConfirmation : public Component {
public:
    Required<Object> window;
    std::function<void(const Product&)> describe;

private:
    void on_frame() override;
};

/// Shows the placard that stands for a video, with the game standing still behind it as it would behind a real one.
class AdPlacard : public Component {
public:
    Required<Object> window;
    Required<Image> progress;
    Required<Text> countdown;

private:
    void on_frame() override;

    std::optional<float> interrupted_speed_;
};

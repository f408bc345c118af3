#pragma once

#include "platform/scene/scene.h"
#include "platform/widgets/artwork.h"
#include "platform/widgets/text_block.h"

class Brush;

/// One line of text that hangs at its object's place in the world, behind the canvas: a damage number, a name, a
/// reward. It keeps its size on the screen, and is only set in type when it is seen.
class FloatingText : public Listed<FloatingText> {
public:
    TextStyle style{.size = 36, .outline = 0.11f, .outline_colour = rgb(0x2a1a14)};  ///< fade it by `colour.a`
    Artwork icon;                                                                    ///< before the text
    Vec3 offset{};                                                                   ///< from the object, in the world
    float zoom = 1;
    bool gives_way = false;  ///< it is left out while an older text that also gives way is in its place

    const std::string& text() const { return text_; }
    void set(std::string_view text);

    /// What it covers of the canvas when centred on a point, before its zoom.
    Rect area(Vec2 point);
    /// Draws it centred on a point of the canvas.
    void draw(const Brush& brush, Vec2 point);

private:
    float icon_size() const;

    std::string text_;
    TextBlock block_;
    bool stale_ = true;
};

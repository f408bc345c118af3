#pragma once

#include "platform/widgets/artwork.h"
#include "platform/widgets/text_block.h"
#include "platform/widgets/widget.h"

/// Words on the canvas, with an optional icon before them. Setting the text only stores it: it is wrapped and shrunk
/// to fit when it is next drawn, and again only after a change.
class Text : public Widget {
public:
    TextStyle style;
    Artwork icon;

    const std::string& text() const { return text_; }
    void set(std::string_view text);

    /// As set into the rectangle of the last layout.
    const TextBlock& block();
    /// Where the block's box lies on the canvas.
    Rect box() const;

private:
    /// A block, and what it was set from.
    struct Setting {
        TextBlock block;
        TextStyle style;
        Vec2 box{-1};
        unsigned revision = 0;
    };

    float content_extent(int axis, float width) override;
    void draw(const Brush& brush) override;

    const TextBlock& refreshed(Setting& setting, Vec2 box) const;
    float icon_size() const;
    float icon_room() const;

    std::string text_;
    unsigned revision_ = 0;
    Setting placed_;
    Setting measured_[2];  ///< by axis
};

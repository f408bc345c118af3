#pragma once

#include "platform/widgets/image.h"

/// A window on a row, column or grid that may be longer than itself. Its children are the list's rows. It scrolls
/// along its flow, by dragging, and never past either end. A row that listens for drags gets those that set off across
/// the list, and those that are pulled out of its side.
class ScrollView : public Image {
public:
    Colour bar_colour{0, 0, 0, 0.35f};

    void scroll_to_start() { scroll_to(0); }
    /// Stays at the end as rows are added, until it is scrolled again.
    void scroll_to_end();
    void scroll_to(float offset);
    /// Scrolls the least that brings a descendant into view.
    void reveal(const Widget& widget);

    /// 0 for sideways, 1 for up and down.
    int axis() const { return flow.kind == Flow::row ? 0 : 1; }
    /// As last laid out.
    float offset() const { return std::clamp(wanted_offset_, 0.f, overflow_); }

    bool takes_drag(Vec2 direction) const override;
    bool clips_children() const override { return true; }
    void receive(Gesture gesture, Vec2 point) override;

private:
    float content_extent(int along, float width) override;
    void arrange_content() override;
    void draw_children(const Brush& brush) override;
    void on_frame() override;

    /// Layout leaves this unclamped, so that where the list stands does not depend on how often it is drawn.
    float wanted_offset_ = 0;
    float overflow_ = 0;

    bool dragging_ = false;
    float finger_ = 0;
    float dragged_this_step_ = 0;
    float speed_ = 0;  ///< canvas pixels a step
};

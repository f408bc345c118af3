/*
 * Sizes and positions the shown children of a widget by its flow and by each child's spot. A
 * widget uses it twice: `children_extent` measures what the children ask for, and
 * `arrange_children` hands out the room there really is. Both turn children into claims, which
 * `divide` settles against the room along an axis. Placing a child calls its own `arrange`, and
 * that carries the layout down the tree.
 */
#include <algorithm>
#include <numeric>

#include "platform/widgets/widget.h"

namespace {

constexpr int across = 0, down = 1;

/// When a row or column overflows, what fits its content gives up this much before fixed sizes give up anything.
constexpr float most_yielded = 0.5f;

/// The room that one child, or one row of a grid, asks for along a flow.
struct Claim {
    float extent = 0;
    float share = 0;  ///< above 0: stretches instead
    bool yields = false;
};

// Returns one extent for each claim, in order. In a room of 100, a fixed 60 and a yielding 80 want
// 140: the yielding one gives up 40, which is the most it may, and they get 60 and 40. In a room
// of 80 the 100 that is left is also squeezed by 0.8, to 48 and 32. Stretching claims split what
// is spare: with 300 of room and 100 wanted, shares of 1 and 3 get 50 and 150.
std::vector<float> divide(const std::vector<Claim>& claims, float room) {
    float wanted = 0, yielding = 0, shares = 0;
    for (const Claim& claim : claims) {
        shares += claim.share;
        // What stretches adds nothing to `wanted`, so it shrinks to nothing before the others have
        // to give way.
        if (claim.share > 0) continue;
        wanted += claim.extent;
        if (claim.yields) yielding += claim.extent;
    }
    const float yielded = std::clamp(wanted - room, 0.f, yielding * most_yielded);
    const float kept = yielding > 0 ? 1 - yielded / yielding : 1;
    // `room` must not be negative, which the callers see to; the divisor is then above 0 whenever
    // it is used.
    const float squeeze = wanted - yielded > room ? room / (wanted - yielded) : 1;

    std::vector<float> extents;
    for (const Claim& claim : claims)
        extents.push_back(claim.share > 0 ? std::max(room - wanted, 0.f) * claim.share / shares
                                          : claim.extent * (claim.yields ? kept : 1) * squeeze);
    return extents;
}

}  // namespace

/// Measures and places the shown children of one widget. Widths are settled before heights, because a text's height
/// follows from its width. A column is treated as a grid of one column, and a row as a grid of one row.
class Layout {
public:
    explicit Layout(const Widget& parent)
        : parent_(parent), flow_(parent.flow), children_(parent.shown_children()), columns_(column_count()) {}

    // Columns of a grid are equally wide, so the widest child sets them all: three columns, a
    // widest child of 40 and a gap of 10 make 140. Children of a free flow share the same room, so
    // the widest is enough.
    float wanted_width() const {
        float widest = 0, sum = 0;
        for (Widget* child : children_) {
            const float width = natural(*child, across, 0);
            widest = std::max(widest, width);
            sum += width;
        }
        if (flow_.kind == Flow::free) return widest;
        return (flow_.kind == Flow::row ? sum : widest * columns_) + gaps(columns_);
    }

    // Goes through the same column widths as `arrange`, so that texts are measured at the width
    // they will be given. In a free flow each child counts as a row of its own, and the rows
    // overlap instead of adding up.
    float wanted_height(float width) const {
        const std::vector<Claim> rows = row_claims(column_widths(width));
        float tallest = 0, sum = 0;
        for (const Claim& row : rows) {
            tallest = std::max(tallest, row.extent);
            sum += row.extent;
        }
        return flow_.kind == Flow::free ? tallest : sum + gaps(rows.size());
    }

    void arrange(const Rect& inner) const {
        if (flow_.kind == Flow::free) {
            for (Widget* child : children_) place(*child, inner);
            return;
        }
        const std::vector<float> widths = column_widths(inner.size.x);
        const std::vector<float> heights = row_heights(widths, inner.size.y);
        // Room that no child took goes before the block by the fraction of `pack`: 100 spare and
        // packed to the centre starts 50 in.
        const Vec2 start = inner.corner + (inner.size - Vec2(span(widths), span(heights))) * fractions(flow_.pack);
        Vec2 corner = start;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            const Vec2 cell{widths[i % columns_], heights[i / columns_]};
            place(*children_[i], {corner, cell});
            corner.x += cell.x + flow_.gap;
            // After the last column, goes back to the left edge and down by the height of the row
            // just filled.
            if ((i + 1) % columns_ == 0) corner = {start.x, corner.y + cell.y + flow_.gap};
        }
    }

private:
    std::size_t column_count() const {
        if (flow_.kind == Flow::row) return std::max<std::size_t>(children_.size(), 1);
        return flow_.kind == Flow::grid ? std::max(flow_.columns, 1) : 1;
    }

    float gaps(std::size_t count) const { return count > 1 ? flow_.gap * (count - 1) : 0; }

    float span(const std::vector<float>& extents) const {
        return std::accumulate(extents.begin(), extents.end(), gaps(extents.size()));
    }

    // A widget that fits its content stretches if something shown inside it does, at any depth.
    // The search stops at an endless axis, where content has as much length as it likes and has no
    // need of the parent's room.
    static bool stretches(const Widget& widget, int axis) {
        if (widget.spot.size[axis] != Spot::fit) return widget.spot.size[axis] == Spot::stretch;
        if (widget.endless_axis_ == axis) return false;
        return std::ranges::any_of(widget.shown_children(), [&](Widget* child) { return stretches(*child, axis); });
    }

    /// With the margin. `width` is the widget's own, and matters only for a height.
    static float natural(Widget& widget, int axis, float width) {
        // Sizes that are not above 0 stand for fitting or stretching, and are measured from the
        // content.
        const float given = widget.spot.size[axis];
        return (given > 0 ? given : widget.content_extent(axis, width)) + widget.spot.margin.sum()[axis];
    }

    /// Without the margin. Only a freely placed widget of a given size may stand out of its slot.
    float extent_in(Widget& child, int axis, float slot, float width) const {
        // In a slot of 100 with margins of 10 on both sides, a child that wants 120 gets 80. In a
        // free flow, a given size of 120 stays 120.
        const float margin = child.spot.margin.sum()[axis];
        const float room = std::max(slot - margin, 0.f);
        if (stretches(child, axis)) return room;
        const float wanted = natural(child, axis, width) - margin;
        return flow_.kind == Flow::free && child.spot.size[axis] > 0 ? wanted : std::min(wanted, room);
    }

    Claim claim(Widget& child, int axis, float width) const {
        // Along the parent's endless axis there is no fixed length to share out, so the child
        // counts with its natural extent.
        const bool stretching = parent_.endless_axis_ != axis && stretches(child, axis);
        return {natural(child, axis, width), stretching ? child.spot.share : 0, child.spot.size[axis] <= 0};
    }

    std::vector<float> column_widths(float width) const {
        // Equal shares serve a grid and a single column; a row replaces them with what its
        // children claim.
        std::vector<Claim> claims(columns_, Claim{.share = 1});
        if (flow_.kind == Flow::row)
            for (std::size_t i = 0; i < children_.size(); ++i) claims[i] = claim(*children_[i], across, 0);
        return divide(claims, std::max(width - gaps(columns_), 0.f));
    }

    std::vector<Claim> row_claims(const std::vector<float>& widths) const {
        std::vector<Claim> rows;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            // The height is asked for at the width the child will really have in its column, not
            // at the width of the column itself.
            const Claim own = claim(*children_[i], down, extent_in(*children_[i], across, widths[i % columns_], 0));
            if (i % columns_ == 0) rows.push_back(own);
            Claim& row = rows.back();
            // A row is as tall as its tallest child and stretches if one of them does, but yields
            // only if all of them do: one fixed child holds the whole row.
            row = {std::max(row.extent, own.extent), std::max(row.share, own.share), row.yields && own.yields};
        }
        return rows;
    }

    std::vector<float> row_heights(const std::vector<float>& widths, float height) const {
        if (flow_.kind == Flow::row) return {height};
        const std::vector<Claim> rows = row_claims(widths);
        return divide(rows, std::max(height - gaps(rows.size()), 0.f));
    }

    void place(Widget& child, const Rect& slot) const {
        const Spot& spot = child.spot;
        Vec2 size;
        size.x = extent_in(child, across, slot.size.x, 0);
        // Needs the final width, so `size.x` has to be set before this.
        size.y = extent_in(child, down, slot.size.y, size.x);

        const Rect room = slot.inset(spot.margin);
        const Vec2 anchor = fractions(spot.anchor);
        // An offset points into the slot from the side the child keeps to: 10 across moves a
        // right-anchored child 10 to the left.
        const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
        child.arrange({room.corner + (room.size - size) * anchor + spot.offset * inwards, size});
    }

    const Widget& parent_;
    const Flow& flow_;
    // Has to stay above `columns_`, as members are initialised in this order and `column_count`
    // reads the children.
    std::vector<Widget*> children_;
    std::size_t columns_;
};

float Widget::children_extent(int axis, float inner_width) {
    const Layout layout(*this);
    return axis == across ? layout.wanted_width() : layout.wanted_height(inner_width);
}

void Widget::arrange_children(const Rect& inner) {
    if (object().child_count() > 0) Layout(*this).arrange(inner);
}

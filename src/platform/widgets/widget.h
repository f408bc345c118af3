#pragma once

#include "platform/scene/component.h"
#include "platform/widgets/rect.h"

class Brush;
class Canvas;

/// Where a widget sits in its slot. The slot is the parent's padded rectangle, or in a row, column or grid the
/// widget's own cell. Each side of `size` is a number of canvas pixels, `stretch` or `fit`.
struct Spot {
    /// As large as there is room for. Along a row or column, an equal share of what the others leave.
    static constexpr float stretch = 0;
    /// As large as the content; stretches if any child does.
    static constexpr float fit = -1;

    Vec2 size{stretch, stretch};
    Anchor anchor = Anchor::centre;
    Vec2 offset{};  ///< inwards from the anchor's sides; right and down from a centre
    Edges margin{};
    float share = 1;  ///< of the room that stretching siblings divide
};

/// How a widget places its children. Hidden ones are skipped, and those too large for a row or column are squeezed.
struct Flow {
    enum Kind { free, row, column, grid } kind = free;
    float gap = 16;
    Anchor pack = Anchor::centre;  ///< where the children gather when they leave room to spare
    int columns = 1;               ///< of a grid
};

/// What a finger does to a widget. A tap gives enter, press, release, click, exit. A drag gives enter, press,
/// begin_drag, drag..., release, end_drag, exit, and whatever it passes over gets enter and exit too.
enum class Gesture { enter, exit, press, release, click, begin_drag, drag, end_drag };

/// A rectangle on the canvas, and the base of everything shown there. Each object under the canvas has one. A plain
/// widget draws nothing: it groups and places its children, of which the later lie on top.
class Widget : public Component {
public:
    /// Is given the finger's place in canvas pixels.
    using Listener = std::function<void(Vec2)>;

    Spot spot;
    Flow flow;
    Edges padding;
    float opacity = 1;  ///< also of the children
    float zoom = 1;     ///< changes how it and its children are drawn, not their layout
    bool takes_touches = false;
    /// When set, it and its children are drawn and touched only while this holds. Layout takes no notice of it.
    std::function<bool()> drawn_while;

    /// Makes a child object with a widget on it.
    template <class T = Widget>
    T& add(std::string name, Spot place = {}) {
        T& child = object().add_child(std::move(name)).template add<T>();
        child.spot = place;
        return child;
    }

    /// Destroys every child.
    void clear();

    /// Sets the one listener for a gesture, and makes the widget take touches. Gestures on a child that has no use for
    /// them count as well.
    void on(Gesture gesture, Listener listener);

    /// Moves a freely placed widget so that its middle is at a point of the canvas.
    void centre_on(Vec2 point);

    /// In canvas pixels, as last laid out: call `canvas().lay_out()` first for a fresh answer.
    const Rect& rect() const { return rect_; }
    Canvas& canvas() const;
    Widget* parent() const;
    /// Back to front.
    std::vector<Widget*> shown_children() const;

    // For the canvas and for kinds of widget.

    void arrange(const Rect& rect);
    void draw_tree(const Brush& brush);
    /// The topmost widget of this branch that takes touches at a point.
    Widget* hit(Vec2 point);

    virtual bool takes_presses() const;
    /// Whether a drag that sets off this way is for this widget.
    virtual bool takes_drag(Vec2 direction) const;
    virtual bool clips_children() const { return false; }
    virtual void receive(Gesture gesture, Vec2 point);

protected:
    /// The room that the content wants along an axis, padding included. A height is for the given width.
    virtual float content_extent(int axis, float width);
    virtual void arrange_content() { arrange_children(rect_.inset(padding)); }
    /// Changes the brush for this widget and its children.
    virtual Brush adjusted(const Brush& brush) const;
    virtual void draw(const Brush&) {}
    virtual void draw_children(const Brush& brush);

    void check_wiring() const override;

    void arrange_children(const Rect& inner);
    float children_extent(int axis, float inner_width);

    /// Puts the widget on top of the siblings that were raised earlier or never, without reordering the objects.
    void raise();

    /// The axis along which there is no limit to the room, so that nothing stretches; -1 for none.
    int endless_axis_ = -1;

private:
    friend class Layout;

    const Listener* listener(Gesture gesture) const;

    Rect rect_;
    std::uint64_t raised_at_ = 0;
    std::vector<std::pair<Gesture, Listener>> listeners_;
};

#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/reference.h"

class Collider;
class Component;
class Scene;

/// A node of the scene's tree: a name, a pose, a shown flag and components. Objects live as long as their scene
/// unless they are destroyed, so plain pointers between them are safe. World poses are worked out on demand.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    /// The names from the top of the tree down, joined by "/".
    std::string path() const;
    Scene& scene() const { return scene_; }

    // The tree.

    Object& add_child(std::string name, Vec3 local_position = {});
    Object& add_hidden_child(std::string name, Vec3 local_position = {});
    /// Null at the top of the tree.
    Object* parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    std::span<Object* const> children() const { return children_; }
    Object& child(int index) const { return *children_[index]; }
    int child_count() const { return int(children_.size()); }
    /// Makes room for children that will come and go, such as pooled objects that visit.
    void reserve_children(int count) { children_.reserve(std::size_t(count)); }
    /// The first descendant of that name, depth first, hidden or not.
    Object* find(std::string_view name) const;
    bool is_within(const Object& ancestor) const;
    /// Keeps the world pose and makes this the last child, even under the same parent.
    void set_parent(Object& parent);
    void detach();
    /// Moves this object among its siblings.
    void set_sibling_index(int index);

    // Showing. Hooks run inside these calls.

    /// The object's own flag.
    bool shown() const { return shown_; }
    /// Shown, as are all its ancestors.
    bool active() const { return active_; }
    void set_shown(bool shown);
    void show() { set_shown(true); }
    void hide() { set_shown(false); }
    /// Hides and shows, which starts effects and clips afresh.
    void restart();

    /// Hides the object now, and deletes it with its descendants at the end of the step.
    void destroy();
    /// Moves the object to the top of the tree and keeps it through scene loads.
    void survive_loads();
    std::weak_ptr<void> lifetime();

    // The pose.

    Vec3 local_position() const { return local_.position; }
    Quat local_rotation() const { return local_.rotation; }
    Vec3 local_scale() const { return local_.scale; }
    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    Vec3 forward() const { return rotation() * axis_z; }
    float yaw() const { return yaw_towards({}, forward()); }
    Mat4 matrix() const;
    Vec3 to_world(Vec3 local_point) const;
    Vec3 to_local(Vec3 world_point) const;

    Object& set_local_position(Vec3 position);
    Object& set_local_rotation(Quat rotation);
    Object& set_local_scale(Vec3 scale);
    Object& set_local_scale(float scale) { return set_local_scale(Vec3{scale}); }
    Object& set_position(Vec3 position);
    Object& set_rotation(Quat rotation);
    Object& set_yaw(float yaw) { return set_rotation(euler(0, yaw, 0)); }
    /// Turns about the vertical towards a point; stays as it is when the point is straight above or below.
    void face(Vec3 point);
    /// Turns and pitches towards a point.
    void look_at(Vec3 point);
    /// Moves at most `step` towards a point, and tells whether it is there.
    bool move_towards(Vec3 point, float step);

    // Components.

    /// The new component's hooks wait until the scene is next wired: at load, or later in this step.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        const std::size_t mark = announced_references();
        T* component = new T(std::forward<Arguments>(arguments)...);
        adopt(component, {component, sizeof(T), type_key<T>}, mark);
        return *component;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* get() const {
        if (last_found_type_ == type_key<T>) return static_cast<T*>(last_found_);
        for (Component* component : components_) {
            if (T* found = dynamic_cast<T*>(component)) {
                last_found_type_ = type_key<T>;
                last_found_ = const_cast<std::remove_const_t<T>*>(found);
                return found;
            }
        }
        return nullptr;
    }

    /// As `get`, but throws with the object's path when there is none.
    template <class T>
    T& need() const {
        if (T* found = get<T>()) return *found;
        fail_to_find(Reference::signature<T>());
    }

    /// As `get`, on this object and then on its descendants.
    template <class T>
    T* get_below() const {
        if (T* found = get<T>()) return found;
        for (const Object* child : children_)
            if (T* found = child->get_below<T>()) return found;
        return nullptr;
    }

    /// As `get`, on this object and then on its ancestors.
    template <class T>
    T* get_above() const {
        if (T* found = get<T>()) return found;
        return parent_ ? parent_->get_above<T>() : nullptr;
    }

    std::span<Component* const> components() const { return components_; }

    int layer() const { return layer_; }
    Object& set_layer(int layer);
    /// A number whose meaning is the game's; 0 is untagged.
    int tag = 0;

    /// Throws a `WiringError` that names this object.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class Collider;
    friend class Scene;

    struct Pose {
        Vec3 position{};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    /// A new component as its own type, which may lie at another address than its `Component` base.
    struct Made {
        void* address;
        std::size_t size;
        TypeKey type;
    };

    Object(Scene& scene, Object* parent, std::string name);

    const Pose& world() const {
        if (world_stale_) update_world();
        return world_;
    }
    void update_world() const;
    void moved();

    void update_active();
    void spread_active(bool active, std::vector<Component*>& changed);

    static std::size_t announced_references();
    void adopt(Component* component, Made made, std::size_t first_reference);
    [[noreturn]] void fail_to_find(std::string_view signature) const;
    static std::string_view type_in(std::string_view signature);

    Scene& scene_;
    Object* parent_;
    Pose local_;
    mutable Pose world_;
    mutable bool world_stale_ = true;
    bool shown_ = true;
    bool active_ = true;
    bool survives_ = false;
    bool doomed_ = false;
    int layer_ = 0;
    Collider* collider_ = nullptr;
    mutable TypeKey last_found_type_ = nullptr;
    mutable void* last_found_ = nullptr;
    std::vector<Object*> children_;       ///< owned
    std::vector<Component*> components_;  ///< owned
    std::string name_;
    std::shared_ptr<void> lifetime_;
};

/*
 * Holds the tree of objects: who owns whom, who is active, and where each one is. An object owns
 * its children and components. Activity spreads down from parents and is worked out eagerly, flags
 * first and hooks afterwards. World poses are lazy: a setter marks the subtree stale through
 * `moved`, and `update_world` computes a pose from the parent's. Components are made between
 * `announced_references`, which notes where their references will begin, and `adopt`, which
 * collects those references and hands the component to the scene.
 */
#include "platform/scene/object.h"

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace {

/// The `Required` and `Sole` fields constructed since the last component was adopted.
std::vector<Reference*> announced;
int components_under_construction = 0;

}  // namespace

Reference::Reference(TypeKey sole_type, TypeName type_name) : sole_type_(sole_type), type_name_(type_name) {
    // References made outside the construction of a component are not collected.
    if (components_under_construction > 0) announced.push_back(this);
}

Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(scene), parent_(parent), active_(!parent || parent->active_), name_(std::move(name)) {}

Object::~Object() {
    for (Object* child : children_) delete child;
    for (Component* component : components_) delete component;
}

std::string Object::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

Object& Object::add_child(std::string name, Vec3 local_position) {
    Object* child = children_.emplace_back(new Object(scene_, this, std::move(name)));
    child->local_.position = local_position;
    return *child;
}

Object& Object::add_hidden_child(std::string name, Vec3 local_position) {
    Object& child = add_child(std::move(name), local_position);
    // The flags can be set directly, without hooks, because the new child has no components yet.
    child.shown_ = child.active_ = false;
    return child;
}

// Searches depth first, so a match deep inside an earlier child wins over a later direct child.
Object* Object::find(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name_ == name) return child;
        if (Object* found = child->find(name)) return found;
    }
    return nullptr;
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(Object& parent) {
    if (parent.is_within(*this)) fail("cannot become its own descendant");
    std::erase(parent_->children_, this);
    parent.children_.push_back(this);
    // With the same parent, the object has merely moved to the end of its siblings.
    if (parent_ == &parent) return;

    // The world pose must be taken before the parent changes, since it is computed through the
    // parent.
    const Pose kept = world();
    parent_ = &parent;
    set_position(kept.position).set_rotation(kept.rotation);
    // A world scale of 4 under a parent scaled by 2 becomes a local 2. Where the parent's scale is
    // 0 no local value could restore it, so the old one stays.
    for (int axis = 0; axis < 3; ++axis)
        if (const float outer = parent.scale()[axis]; outer != 0) local_.scale[axis] = kept.scale[axis] / outer;
    update_active();
}

void Object::detach() {
    set_parent(scene_.root());
}

void Object::set_sibling_index(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The object is already out of the list, so the index counts the others: with three of them, 9
    // is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::set_shown(bool shown) {
    if (shown_ == shown) return;
    shown_ = shown;
    update_active();
}

// Ends with the object shown, even if it was hidden before.
void Object::restart() {
    hide();
    show();
}

// Every flag and list is right before the first hook runs, because hooks show, hide and re-parent in their turn.
// Such nested calls stack their work on the same list.
void Object::update_active() {
    std::vector<Component*>& changed = scene_.changed_components_;
    const std::size_t first = changed.size();
    spread_active(shown_ && parent_->active_, changed);
    // Goes by index because a nested call may grow the list and move its storage. If this call
    // owns entries 0 to 4, a nested one starts at 5 and trims the list back to 5 before it
    // returns.
    for (std::size_t index = first, end = changed.size(); index < end; ++index) changed[index]->run_pending_hook();
    changed.resize(first);
}

void Object::spread_active(bool active, std::vector<Component*>& changed) {
    // If nothing changes here, nothing changes further down, so the walk stops.
    if (active_ == active) return;
    active_ = active;
    for (Component* component : components_) {
        component->update_membership();
        changed.push_back(component);
    }
    // A child that is itself hidden stays inactive under an active parent.
    for (Object* child : children_) child->spread_active(active && child->shown_, changed);
}

void Object::destroy() {
    if (std::exchange(doomed_, true)) return;
    // Deletion is left to the scene, so an object may destroy itself from its own hook. The flag
    // is set before `hide`, so an `on_disable` that calls `destroy` again does nothing.
    scene_.doomed_.emplace_back(this);
    hide();
}

void Object::survive_loads() {
    // Under the root, the object no longer goes down with its former parent.
    detach();
    survives_ = true;
}

std::weak_ptr<void> Object::lifetime() {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

void Object::update_world() const {
    world_ = local_;
    if (parent_) {
        const Pose& outer = parent_->world();
        // Scale comes first, then rotation, then position. Under a parent at (10, 0, 0) with yaw
        // 90 and scale 2, the local point (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0), and lands
        // on (12, 0, 0).
        world_ = {outer.position + outer.rotation * (outer.scale * local_.position), outer.rotation * local_.rotation,
                  outer.scale * local_.scale};
    }
    world_stale_ = false;
}

// A stale object's descendants are all stale, and their colliders have been told.
void Object::moved() {
    if (std::exchange(world_stale_, true)) return;
    if (collider_) collider_->changed();
    for (Object* child : children_) child->moved();
}

Mat4 Object::matrix() const {
    const Pose& pose = world();
    Mat4 matrix = glm::mat4_cast(pose.rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= pose.scale[axis];
    matrix[3] = Vec4(pose.position, 1);
    return matrix;
}

Vec3 Object::to_world(Vec3 local_point) const {
    const Pose& pose = world();
    return pose.position + pose.rotation * (pose.scale * local_point);
}

Vec3 Object::to_local(Vec3 world_point) const {
    const Pose& pose = world();
    Vec3 point = glm::conjugate(pose.rotation) * (world_point - pose.position);
    // An axis that is scaled to 0 has no inverse, so it reads as 0.
    for (int axis = 0; axis < 3; ++axis) point[axis] = pose.scale[axis] == 0 ? 0 : point[axis] / pose.scale[axis];
    return point;
}

Object& Object::set_local_position(Vec3 position) {
    local_.position = position;
    moved();
    return *this;
}

Object& Object::set_local_rotation(Quat rotation) {
    local_.rotation = rotation;
    moved();
    return *this;
}

Object& Object::set_local_scale(Vec3 scale) {
    local_.scale = scale;
    moved();
    return *this;
}

Object& Object::set_position(Vec3 position) {
    return set_local_position(parent_->to_local(position));
}

Object& Object::set_rotation(Quat rotation) {
    // The conjugate undoes the parent's rotation, provided that it has unit length. Normalising
    // stops rounding errors from building up over many calls.
    return set_local_rotation(glm::normalize(glm::conjugate(parent_->rotation()) * rotation));
}

void Object::face(Vec3 point) {
    const Vec3 here = position();
    // A point straight above or below has no heading, so the object keeps its own.
    if (point.x != here.x || point.z != here.z) set_yaw(yaw_towards(here, point));
}

void Object::look_at(Vec3 point) {
    if (point != position()) set_rotation(look_rotation(point - position()));
}

bool Object::move_towards(Vec3 point, float step) {
    const Vec3 next = ::move_towards(position(), point, step);
    set_position(next);
    // Exact comparison works here because the last step returns `point` itself.
    return next == point;
}

Object& Object::set_layer(int layer) {
    layer_ = layer;
    if (collider_) collider_->changed();
    return *this;
}

std::size_t Object::announced_references() {
    // Must be paired with `adopt`, which counts down again.
    ++components_under_construction;
    return announced.size();
}

void Object::adopt(Component* component, Made made, std::size_t first_reference) {
    --components_under_construction;
    const auto start = reinterpret_cast<std::uintptr_t>(made.address);
    for (Reference* reference : std::span(announced).subspan(first_reference)) {
        // Unsigned subtraction tests both ends at once. For a component of 200 bytes at 1000, a
        // reference at 1040 gives 40 and is a field, while one at 990 wraps to a huge number and
        // is not.
        const bool is_field = reinterpret_cast<std::uintptr_t>(reference) - start < made.size;
        if (is_field) component->references_.push_back(reference);
    }
    // Trims back to where this component began, leaving the references of one still under
    // construction around it.
    announced.resize(first_reference);

    component->object_ = this;
    component->type_ = made.type;
    components_.push_back(component);
    scene_.welcome(*component, made.address);
}

std::string_view Object::type_in(std::string_view signature) {
    // Takes the type's name from a compiler's function signature: one that ends in "[T = Door]"
    // gives "Door".
    const std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.rfind(']') - start);
}

void Object::fail(std::string_view problem) const {
    throw WiringError(fmt::format("{}: {}", path(), problem));
}

void Object::fail_to_find(std::string_view signature) const {
    fail(fmt::format("has no {}", type_in(signature)));
}

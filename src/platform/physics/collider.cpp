/*
 * Keeps a collision shape in its object's own space and works out the world shape on request. A
 * sphere is stored as a capsule whose ends coincide, so boxes and capsules are the only two forms.
 * Reshaping a collider that physics holds queues it there as stale.
 */
#include "platform/physics/collider.h"

#include "platform/scene/scene.h"

Collider::Collider(SphereCollider sphere, LayerMask touches) : touches_(touches) {
    reshape(sphere);
}

Collider::Collider(CapsuleCollider capsule, LayerMask touches) : touches_(touches) {
    reshape(capsule);
}

Collider::Collider(BoxCollider box, LayerMask touches) : touches_(touches) {
    reshape(box);
}

void Collider::reshape(SphereCollider sphere) {
    reshape(CapsuleCollider{sphere.radius, sphere.centre, sphere.centre});
}

void Collider::reshape(CapsuleCollider capsule) {
    local_ = {(capsule.from + capsule.to) / 2.f, (capsule.to - capsule.from) / 2.f, capsule.radius};
    changed();
}

void Collider::reshape(BoxCollider box) {
    local_ = {.centre = box.centre, .is_box = true, .half_size = box.size / 2.f};
    changed();
}

Volume Collider::volume() const {
    // A mirrored object has negative scale, but sizes must stay positive.
    const Vec3 scale = glm::abs(object().scale());
    Volume world = local_;
    world.centre = object().to_world(local_.centre);
    if (local_.is_box) {
        world.half_size *= scale;
        world.rotation = object().rotation();
    } else if (local_.is_sphere()) {
        // A sphere cannot become an ellipsoid, so the largest scale wins.
        world.radius *= std::max({scale.x, scale.y, scale.z});
    } else {
        // Stretching a capsule along its axis, as a beam does, leaves its thickness alone.
        const Vec3 across = scale * (1.f - glm::abs(normalised(local_.half_segment)));
        // For an upright capsule scaled by (1, 5, 1), across is (1, 0, 1): the radius stays and
        // the segment grows fivefold.
        world.radius *= std::max({across.x, across.y, across.z});
        world.half_segment = object().rotation() * (scale * local_.half_segment);
    }
    return world;
}

void Collider::on_attach() {
    if (object().collider_) object().fail("has two colliders");
    object().collider_ = this;
}

void Collider::on_membership(bool active) {
    active ? scene().physics.join(*this) : scene().physics.leave(*this);
}

void Collider::changed() {
    // The flag keeps a collider that is reshaped repeatedly from being queued twice.
    if (place_ != Roster::absent && !std::exchange(stale_, true)) scene().physics.stale_.push_back(this);
}

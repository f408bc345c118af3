#pragma once

#include "platform/physics/physics.h"
#include "platform/scene/component.h"

struct SphereCollider {
    float radius = 0.5f;
    Vec3 centre{};
};

struct CapsuleCollider {
    float radius = 0.5f;
    Vec3 from{};  ///< the centres of its two round ends
    Vec3 to{};
};

struct BoxCollider {
    Vec3 size{1};
    Vec3 centre{};
};

/// Gives its object a shape on the object's layer, in local space: `object.add<Collider>(SphereCollider{0.6f})`.
/// An object has one at most.
///
/// With a `touches` mask it is also a trigger: each physics step it looks for colliders on those layers, and the
/// components of both objects get enter, stay and exit. Only one side needs the mask; give it to the rarer one (the
/// shot, the beam). A sphere is swept along its path, so that it cannot pass through.
class Collider : public Component {
public:
    explicit Collider(SphereCollider sphere, LayerMask touches = 0);
    explicit Collider(CapsuleCollider capsule, LayerMask touches = 0);
    explicit Collider(BoxCollider box, LayerMask touches = 0);

    void reshape(SphereCollider sphere);
    void reshape(CapsuleCollider capsule);
    void reshape(BoxCollider box);
    /// Call after placing a shown trigger somewhere new, so that it does not sweep the way there.
    void teleported() { last_centre_.reset(); }

    Volume volume() const;

private:
    friend class Object;
    friend class Physics;

    void on_attach() override;
    void on_membership(bool active) override;
    void changed();

    Volume local_;
    LayerMask touches_;
    std::optional<Vec3> last_centre_;
    int place_ = Roster::absent;
    std::uint64_t life_ = 0;  ///< new each time that it is shown
    bool stale_ = false;
};

#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "platform/physics/found.h"
#include "platform/physics/shapes.h"
#include "platform/scene/object.h"

using LayerMask = std::uint32_t;

/// `mask_of(8, 17)`
constexpr LayerMask mask_of(auto... layers) {
    return (0u | ... | (1u << int(layers)));
}

struct RayHit {
    Object* object;
    Vec3 point;
    float distance;
};

/// Queries and triggers over the colliders of active objects. Nothing here pushes or falls. A query scans one packed
/// array of bounding spheres, which for this game's crowds is faster than a tree and keeps a stable order: the order
/// in which the objects were shown.
class Physics {
public:
    /// The objects whose collider a sphere touches.
    Found<Object> overlap(Vec3 centre, float radius, LayerMask mask);

    /// The same, as the T of each object that has one.
    template <class T>
    Found<T> overlap(Vec3 centre, float radius, LayerMask mask) {
        Found<T> found;
        for (const Object* object : overlap(centre, radius, mask))
            if (T* component = object->get<T>()) found.push_back(component);
        return found;
    }

    /// The nearest collider on the ray.
    std::optional<RayHit> cast(const Ray& ray, float reach, LayerMask mask);

private:
    friend class Collider;
    friend class Scene;

    struct Bound {
        Vec3 centre;
        float reach;
        LayerMask layer_bit;  ///< 0 for a gap
    };

    /// The places between which a layer's colliders lie, so that a search for the wall does not scan the whole crowd.
    struct Stretch {
        int first = std::numeric_limits<int>::max();
        int last = -1;

        void cover(int place);
    };

    /// Two colliders that touch, the one shown earlier first.
    struct Contact {
        Collider* colliders[2];
        std::uint64_t lives[2];

        bool operator<(const Contact& other) const;
        bool operator==(const Contact& other) const;
        bool is_live(int side) const;
    };

    void join(Collider& collider);
    void leave(Collider& collider);
    void refresh();
    void tidy();
    void forget_inactive();

    Stretch stretch_of(LayerMask mask) const;
    void each_touching(const Volume& volume, LayerMask mask, const auto& visit) const;
    void find_contacts();
    void send_triggers();

    // Parallel, by a collider's place.
    std::vector<Bound> bounds_;
    std::vector<Volume> volumes_;
    std::vector<Collider*> colliders_;

    std::array<Stretch, 32> stretches_;  ///< by layer
    std::vector<Collider*> stale_;
    std::vector<Contact> contacts_;
    std::vector<Contact> earlier_contacts_;
    std::uint64_t lives_ = 0;
    bool has_gaps_ = false;
};

/*
 * Keeps the shown colliders in parallel arrays indexed by `place_`, scans them for queries, and
 * compares the contacts of two steps to send enter, stay and exit. `refresh` brings the bounds,
 * volumes and layer stretches of the colliders listed in `stale_` up to date, so each query and
 * `find_contacts` starts with it. A collider that leaves turns its place into a gap, which `tidy`
 * later closes by moving the rest down.
 */
#include "platform/physics/physics.h"

#include <bit>

#include "platform/physics/collider.h"

void Physics::join(Collider& collider) {
    collider.place_ = int(colliders_.size());
    collider.life_ = ++lives_;
    collider.teleported();
    colliders_.push_back(&collider);
    bounds_.emplace_back();
    volumes_.emplace_back();
    collider.changed();
}

void Physics::leave(Collider& collider) {
    if (collider.place_ == Roster::absent) return;
    colliders_[collider.place_] = nullptr;
    // The scans test this bit and then dereference the collider unchecked, so the null above must
    // not be left without it.
    bounds_[collider.place_].layer_bit = 0;
    collider.place_ = Roster::absent;
    has_gaps_ = true;
}

void Physics::refresh() {
    for (Collider* collider : stale_) {
        collider->stale_ = false;
        if (collider->place_ == Roster::absent) continue;
        const Volume& volume = volumes_[collider->place_] = collider->volume();
        bounds_[collider->place_] = {volume.centre, volume.reach(), mask_of(collider->object().layer())};
        stretches_[collider->object().layer()].cover(collider->place_);
    }
    stale_.clear();
}

void Physics::Stretch::cover(int place) {
    first = std::min(first, place);
    last = std::max(last, place);
}

Physics::Stretch Physics::stretch_of(LayerMask mask) const {
    Stretch whole;
    // Each turn takes the lowest set bit and clears it. Layers in places 3 to 10 and 7 to 20 give
    // 3 to 20; a mask of 0 gives an empty stretch, with last before first.
    for (; mask; mask &= mask - 1) {
        const Stretch& layer = stretches_[std::countr_zero(mask)];
        whole = {std::min(whole.first, layer.first), std::max(whole.last, layer.last)};
    }
    return whole;
}

void Physics::tidy() {
    if (!std::exchange(has_gaps_, false)) return;
    std::size_t kept = 0;
    stretches_.fill({});
    // Survivors move down in order, so [A, gap, B] leaves A at 0 and B at 1. `kept` is never above
    // `place`, so nothing is overwritten before it is copied.
    for (std::size_t place = 0; place < colliders_.size(); ++place) {
        if (!colliders_[place]) continue;
        colliders_[place]->place_ = int(kept);
        stretches_[colliders_[place]->object().layer()].cover(int(kept));
        colliders_[kept] = colliders_[place];
        bounds_[kept] = bounds_[place];
        volumes_[kept++] = volumes_[place];
    }
    colliders_.resize(kept);
    bounds_.resize(kept);
    volumes_.resize(kept);
}

void Physics::forget_inactive() {
    refresh();
    // `is_live` dereferences the pointers, so this has to run while the colliders of hidden
    // objects still exist. A contact dropped here sends no exit later.
    for (Contact& contact : contacts_)
        for (int side : {0, 1})
            if (!contact.is_live(side)) contact.colliders[side] = nullptr;
    std::erase_if(contacts_, [](const Contact& contact) { return !contact.colliders[0] || !contact.colliders[1]; });
}

void Physics::each_touching(const Volume& volume, LayerMask mask, const auto& visit) const {
    const float reach = volume.reach();
    const auto [first, last] = stretch_of(mask);
    for (int place = first; place <= last; ++place) {
        const Bound& bound = bounds_[place];
        if (!(bound.layer_bit & mask)) continue;
        const Vec3 offset = bound.centre - volume.centre;
        const float limit = reach + bound.reach;
        // The cheap comparison comes first: with reaches 1 and 0.5, centres 2 apart give 4 > 2.25
        // and skip the exact test.
        if (dot(offset, offset) <= limit * limit && overlaps(volume, volumes_[place])) visit(*colliders_[place]);
    }
}

Found<Object> Physics::overlap(Vec3 centre, float radius, LayerMask mask) {
    refresh();
    Found<Object> found;
    each_touching({.centre = centre, .radius = radius}, mask, [&](Collider& hit) { found.push_back(&hit.object()); });
    return found;
}

std::optional<RayHit> Physics::cast(const Ray& ray, float reach, LayerMask mask) {
    refresh();
    std::optional<RayHit> nearest;
    for (std::size_t place = 0; place < bounds_.size(); ++place) {
        if (!(bounds_[place].layer_bit & mask)) continue;
        if (const auto hit = first_hit(ray, nearest ? nearest->distance : reach, volumes_[place]))
            nearest = RayHit{&colliders_[place]->object(), ray.origin + ray.direction * *hit, *hit};
    }
    return nearest;
}

bool Physics::Contact::operator<(const Contact& other) const {
    return std::ranges::lexicographical_compare(lives, other.lives);
}

bool Physics::Contact::operator==(const Contact& other) const {
    return std::ranges::equal(lives, other.lives);
}

bool Physics::Contact::is_live(int side) const {
    // A collider that was hidden and shown again has a new life, so its contacts from before are
    // over.
    return colliders[side]->place_ != Roster::absent && colliders[side]->life_ == lives[side];
}

void Physics::find_contacts() {
    refresh();
    contacts_.clear();
    for (Collider* trigger : colliders_) {
        if (!trigger || !trigger->touches_) continue;
        Volume swept = volumes_[trigger->place_];
        const std::optional<Vec3> from = std::exchange(trigger->last_centre_, swept.centre);
        // A sphere that went from x = 0 to x = 4 gets centre 2 and half segment 2, a capsule over
        // its whole path. Without a last centre, or with another shape, it is tested only where it
        // stands.
        if (from && swept.is_sphere()) {
            swept.half_segment = (swept.centre - *from) / 2.f;
            swept.centre -= swept.half_segment;
        }
        each_touching(swept, trigger->touches_, [&](Collider& other) {
            if (&other == trigger) return;
            Collider *first = trigger, *second = &other;
            // Two triggers that look for each other find the pair twice; ordering it by life makes
            // both copies equal, so that `unique` removes one. The sort also serves the binary
            // search in `send_triggers`.
            if (first->life_ > second->life_) std::swap(first, second);
            contacts_.push_back({{first, second}, {first->life_, second->life_}});
        });
    }
    std::sort(contacts_.begin(), contacts_.end());
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end()), contacts_.end());
}

void Physics::send_triggers() {
    const auto tell = [](const Contact& contact, int side, void (Component::*hook)(Object&)) {
        const Object& listener = contact.colliders[side]->object();
        for (std::size_t index = 0; index < listener.components().size(); ++index)
            (listener.components()[index]->*hook)(contact.colliders[1 - side]->object());
    };
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::binary_search(contacts.begin(), contacts.end(), contact);
    };

    earlier_contacts_.swap(contacts_);
    find_contacts();
    // A side that is gone hears nothing, but is still handed to the other side's hook, so its
    // object must outlast this call.
    for (const Contact& contact : earlier_contacts_) {
        if (holds(contacts_, contact)) continue;
        for (int side : {0, 1})
            if (contact.is_live(side)) tell(contact, side, &Component::on_trigger_exit);
    }
    // A shot that an earlier contact has spent reaches nobody else, but both sides of one contact always hear of it.
    for (const Contact& contact : contacts_) {
        if (contact.is_live(0) && contact.is_live(1) && !holds(earlier_contacts_, contact))
            for (int side : {0, 1}) tell(contact, side, &Component::on_trigger_enter);
        // Tested before each call, unlike enter, so a hook that hides either collider stops the
        // stays still due. A new contact gets its stay in the same step as its enter.
        for (int side : {0, 1})
            if (contact.is_live(0) && contact.is_live(1)) tell(contact, side, &Component::on_trigger_stay);
    }
}

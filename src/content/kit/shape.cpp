/*
 * Implements `Shape`, a plain list of corners in which every three in a row form one triangle. The
 * order of those three decides which way the face looks. Operations leave the shape as it is and
 * return a changed copy, so calls can be chained, and the result of a chain depends on its order;
 * only `+=` and the two `add_` methods change a shape in place. Corners are not shared between
 * faces, so what belongs together is recognised by position.
 */
#include "content/kit/shape.h"

#include "content/kit/model_builder.h"

namespace kit {
namespace {

// The corners 0, x, y in this order give +z. The face needs an area, since a zero cross product
// has no direction.
Vec3 face_normal(const Shape::Corner* face) {
    return normalised(cross(face[1].position - face[0].position, face[2].position - face[0].position));
}

/// How far up the bounds a point lies, 0..1.
float height_share(const Bounds& bounds, Vec3 point) {
    const float height = bounds.high.y - bounds.low.y;
    // A flat shape counts as all top, so effects that grow with height apply to it in full.
    return height > 0 ? (point.y - bounds.low.y) / height : 1;
}

/// The same for all corners that meet at a place. The odd offset keeps round coordinates off the cell borders.
int place_key(Vec3 point) {
    // The cells are 1/257 wide. The step through signed integers is needed for negative
    // coordinates, which a float cannot portably turn into unsigned ones; unsigned arithmetic then
    // lets the products wrap without undefined behaviour.
    const glm::uvec3 cell(glm::ivec3(glm::floor(point * 257.f + 0.371f)));
    return int(cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u);
}

}  // namespace

float noise(int index, int seed) {
    std::uint32_t bits = std::uint32_t(index) * 0x9e3779b1u + std::uint32_t(seed) * 0x85ebca77u + 0x68e31da4u;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    // The low 16 bits map 0 to -1 and 65535 to 1, so both ends can occur.
    return float((bits ^ bits >> 16) & 0xffff) / 32767.5f - 1;
}

template <class Change>
Shape Shape::with_each_corner(Change change) const {
    Shape copy = *this;
    for (Corner& corner : copy.corners_) change(corner);
    return copy;
}

Shape Shape::inside_out() const {
    Shape copy = *this;
    for (std::size_t first = 0; first < corners_.size(); first += 3) {
        // Swapping two corners reverses the winding, and with it the normal.
        std::swap(copy.corners_[first + 1], copy.corners_[first + 2]);
    }
    return copy;
}

Shape Shape::at(Vec3 offset) const {
    return with_each_corner([&](Corner& corner) { corner.position += offset; });
}

Shape Shape::at(float x, float y, float z) const {
    return at(Vec3{x, y, z});
}

Shape Shape::pitched(float angle) const {
    return turned(Vec3{angle, 0, 0});
}

Shape Shape::yawed(float angle) const {
    return turned(Vec3{0, angle, 0});
}

Shape Shape::rolled(float angle) const {
    return turned(Vec3{0, 0, angle});
}

Shape Shape::turned(Vec3 angles) const {
    return turned(euler(angles));
}

Shape Shape::turned(Quat rotation) const {
    const glm::mat3 matrix = glm::mat3_cast(rotation);
    return with_each_corner([&](Corner& corner) { corner.position = matrix * corner.position; });
}

Shape Shape::aimed(Vec3 direction) const {
    // Takes the shortest rotation that brings the y axis onto `direction`. How far the shape turns
    // around that direction cannot be chosen here; yaw it beforehand for that.
    return turned(Quat(axis_y, normalised(direction)));
}

Shape Shape::scaled(float factor) const {
    return scaled(Vec3{factor});
}

Shape Shape::scaled(Vec3 factors) const {
    const Shape copy = with_each_corner([&](Corner& corner) { corner.position *= factors; });
    // An odd number of negative factors mirrors the shape and would leave its faces looking
    // inwards, so their order is reversed. Two negative factors amount to a half turn and need no
    // repair.
    return factors.x * factors.y * factors.z < 0 ? copy.inside_out() : copy;
}

Shape Shape::scaled(float x, float y, float z) const {
    return scaled(Vec3{x, y, z});
}

Shape Shape::flipped() const {
    return scaled(-1, 1, 1);
}

Shape Shape::mirrored() const {
    return *this + flipped();
}

Shape Shape::mirrored_z() const {
    return *this + scaled(1, 1, -1);
}

Shape Shape::ring(int count, float radius) const {
    // The first copy is moved out along +z and the others follow by yaw, so an outward lean must
    // point to +z before the call.
    const Shape first = at(0, 0, radius);
    Shape all;
    for (int index = 0; index < count; ++index) all += first.yawed(360.f * index / count);
    return all;
}

Shape Shape::row(int count, Vec3 step) const {
    Shape all;
    // Centres the row on the shape's own place: two copies 0.86 apart land at -0.43 and 0.43. A
    // count of zero gives an empty shape.
    for (int index = 0; index < count; ++index) all += at(step * (index - (count - 1) / 2.f));
    return all;
}

Shape Shape::two_sided() const {
    return *this + inside_out();
}

Shape Shape::jittered(float amount, int seed) const {
    return with_each_corner([&](Corner& corner) {
        // The key is taken before the corner moves. Corners that meet at a place get the same key
        // and the same shift, so the surface does not tear.
        const int key = place_key(corner.position);
        // Three noise seeds per `seed`, one for each axis, so neighbouring seeds do not share a
        // value.
        corner.position += amount * Vec3{noise(key, seed * 3), noise(key, seed * 3 + 1), noise(key, seed * 3 + 2)};
    });
}

Shape Shape::tapered(float top_scale) const {
    // The bounds are measured once, on the unchanged shape, so corners already moved do not affect
    // the rest.
    return with_each_corner([&, box = bounds()](Corner& corner) {
        const float width = blend(1.f, top_scale, height_share(box, corner.position));
        // Narrows towards the y axis and not towards the shape's own middle. With a `top_scale` of
        // 0.5, a corner at half height is scaled by 0.75.
        corner.position *= Vec3{width, 1, width};
    });
}

Shape Shape::leaning(float x, float z) const {
    return with_each_corner([&, box = bounds()](Corner& corner) {
        corner.position += Vec3{x, 0, z} * height_share(box, corner.position);
    });
}

Shape Shape::warped(const std::function<Vec3(Vec3)>& move) const {
    return with_each_corner([&](Corner& corner) { corner.position = move(corner.position); });
}

Shape Shape::coloured(Colour colour) const {
    return with_each_corner([&](Corner& corner) { corner.colour = colour; });
}

Shape Shape::recoloured(Colour from, Colour to) const {
    return with_each_corner([&](Corner& corner) {
        if (corner.colour == from) corner.colour = to;
    });
}

Shape Shape::shaded(float brightness) const {
    return with_each_corner([&](Corner& corner) { corner.colour = corner.colour.shaded(brightness); });
}

Shape Shape::graded(Colour foot, Colour top) const {
    return with_each_corner(
        [&, box = bounds()](Corner& corner) { corner.colour = foot.mixed(top, height_share(box, corner.position)); });
}

Shape Shape::topped(Colour colour, float flatness) const {
    // Judges the faces as they lie at this moment; turning the shape later carries the paint
    // along.
    return painted([&](Vec3, Vec3 normal, Colour old) { return normal.y >= flatness ? colour : old; });
}

Shape Shape::painted(const std::function<Colour(Vec3, Vec3, Colour)>& paint) const {
    Shape copy = *this;
    for (std::size_t first = 0; first < corners_.size(); first += 3) {
        const std::span face(&copy.corners_[first], 3);
        const Vec3 centre = (face[0].position + face[1].position + face[2].position) / 3.f;
        const Vec3 normal = face_normal(face.data());
        // `paint` runs three times per face with the same centre and normal, but with the old
        // colour of each corner, so a gradient can survive.
        for (Corner& corner : face) corner.colour = paint(centre, normal, corner.colour);
    }
    return copy;
}

Shape Shape::mottled(float amount, int seed) const {
    // The key comes from the face's centre, so its three corners change by the same factor. An
    // amount of 0.1 gives factors from 0.9 to 1.1.
    return painted(
        [&](Vec3 centre, Vec3, Colour old) { return old.shaded(1 + amount * noise(place_key(centre), seed)); });
}

Shape Shape::translucent(float alpha) const {
    return with_each_corner([&](Corner& corner) { corner.colour.a = alpha; });
}

Shape Shape::glowing(float amount) const {
    return with_each_corner([&](Corner& corner) { corner.glow = amount; });
}

Shape Shape::dyed(float amount) const {
    return with_each_corner([&](Corner& corner) { corner.dye = amount; });
}

Shape Shape::swaying(float amount) const {
    return with_each_corner(
        [&, box = bounds()](Corner& corner) { corner.sway = amount * height_share(box, corner.position); });
}

Shape Shape::swaying_from(Vec3 anchor, float amount) const {
    // Starts just above zero so that a shape whose corners all lie at the anchor does not divide
    // by zero.
    float reach = 1e-6f;
    for (const Corner& corner : corners_) reach = std::max(reach, distance(corner.position, anchor));
    return with_each_corner([&](Corner& corner) { corner.sway = amount * distance(corner.position, anchor) / reach; });
}

Shape Shape::without_faces(Vec3 direction) const {
    // The cosine of about 18 degrees: faces tilted by less than that from `direction` are dropped
    // as well.
    constexpr float nearly_parallel = 0.95f;
    Shape kept;
    for (auto face = corners_.begin(); face != corners_.end(); face += 3) {
        if (dot(face_normal(&*face), normalised(direction)) > nearly_parallel) continue;
        kept.corners_.insert(kept.corners_.end(), face, face + 3);
    }
    return kept;
}

Shape& Shape::operator+=(const Shape& other) {
    const std::size_t count = other.corners_.size();  // `other` may be this very shape
    // Goes by index because `push_back` may move the storage, which would invalidate iterators if
    // both are the same shape.
    for (std::size_t index = 0; index < count; ++index) corners_.push_back(other.corners_[index]);
    return *this;
}

void Shape::add_triangle(Vec3 a, Vec3 b, Vec3 c, Colour colour) {
    // The length is twice the area. Dropping slivers here keeps `face_normal` usable and lets
    // builders pass quads that collapse to a triangle or a line.
    if (length(cross(b - a, c - a)) < 1e-8f) return;
    for (const Vec3& position : {a, b, c}) corners_.push_back({position, colour});
}

void Shape::add_quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Colour colour) {
    // Splits along the line from `a` to `c`, so the four corners must go around in order, and a
    // bent quad creases there.
    add_triangle(a, b, c, colour);
    add_triangle(a, c, d, colour);
}

Bounds Shape::bounds() const {
    // An empty shape has no first corner to start from.
    if (empty()) return {};
    Bounds box{corners_[0].position, corners_[0].position};
    for (const Corner& corner : corners_) {
        box = {glm::min(box.low, corner.position), glm::max(box.high, corner.position)};
    }
    return box;
}

Shape::operator ModelData() const {
    return ModelBuilder(*this).build();
}

}  // namespace kit

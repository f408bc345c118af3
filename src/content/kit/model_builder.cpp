/*
 * Gathers shapes on named bones, together with clips, and turns them into flat-shaded vertices.
 * rig_.bones and shapes_ run in parallel: part adds to both, and the same index serves for a bone,
 * its shape and its pose matrix. Everything is kept in model space at rest, so moving or scaling
 * the model means changing shapes, pivots and, where needed, keys together. Normals, noise and
 * foot shade are worked out only in build, from the final shapes.
 */
#include "content/kit/model_builder.h"

#include <stdexcept>

#include "platform/animation/pose.h"

namespace kit {
namespace {

constexpr Colour cool_shade{0, 0.08f, 0.3f};  ///< what a full foot shade would leave of each channel
constexpr float shaded_share = 0.55f;         ///< of the model's height
// Reached by models taller than about 4.5, as 0.55 of that height is 2.5.
constexpr float highest_shade = 2.5f;

std::uint8_t to_byte(float value) {
    return std::uint8_t(clamp01(value) * 255 + 0.5f);
}

/// The same for all triangles of one plane, so that a flat face keeps one colour.
float face_noise(Vec3 normal, Vec3 point) {
    // The offset keeps common values such as 0 and 1 away from a floor boundary, where rounding
    // errors could split one plane into two shades: a normal component of 1 gives 5.437, well
    // inside its step.
    const glm::ivec4 plane(glm::floor(Vec4(normal * 5.f, dot(normal, point) * 11) + 0.437f));
    // Each normal step lies between -5 and 5, so factors of 17 and 17 * 17 keep different
    // directions from sharing a number.
    return noise(plane.x + plane.y * 17 + plane.z * 289, plane.w);
}

Vertex finished(const Shape::Corner& corner, Vec3 normal, int bone, float brightness, float shade) {
    const Colour lit = corner.colour.shaded(brightness);
    // Glow cancels the shade, so a corner with glow 1 keeps its full colour at the foot. With glow
    // 0 and shade 0.2, red falls to 0.8 but blue only to 0.86, which cools the colour.
    const Colour colour = lit.mixed(lit * cool_shade, shade * (1 - corner.glow));
    return {.position = corner.position,
            .normal = normal,
            .colour = {to_byte(colour.r), to_byte(colour.g), to_byte(colour.b), to_byte(colour.a)},
            .bone = std::uint8_t(bone),
            .glow = to_byte(corner.glow),
            .dye = to_byte(corner.dye),
            .sway = to_byte(corner.sway)};
}

template <class Change>
void change_keys(std::vector<Clip>& clips, Change change) {
    for (Clip& clip : clips) {
        for (Track& track : clip.tracks) std::ranges::for_each(track.keys, change);
    }
}

}  // namespace

int ModelBuilder::index_of(std::string_view bone) const {
    const int index = rig_.bone_index(bone);
    if (index < 0) throw std::invalid_argument("the model has no bone named " + std::string(bone));
    return index;
}

// All checks, the parent's included, come before either list grows, so a throw leaves them equally
// long. A parent must already exist and so has a lower index than its children.
ModelBuilder& ModelBuilder::part(std::string name, std::string_view parent, Vec3 pivot, const Shape& shape) {
    if (rig_.bone_index(name) >= 0) throw std::invalid_argument("the model has two bones named " + name);
    if (rig_.bones.size() >= most_bones) throw std::length_error("the model has no room for the bone " + name);
    rig_.bones.push_back({std::move(name), index_of(parent), pivot});
    shapes_.push_back(shape);
    return *this;
}

ModelBuilder& ModelBuilder::pair(const std::string& name, const std::string& parent, Vec3 pivot, const Shape& shape) {
    // Only "_r" is looked for, as pair makes both sides. A shin paired on "thigh" hangs from
    // "thigh_r" and "thigh_l"; on "body", both hang from "body".
    const bool paired_parent = rig_.bone_index(parent + "_r") >= 0;
    part(name + "_r", paired_parent ? parent + "_r" : parent, pivot, shape);
    return part(name + "_l", paired_parent ? parent + "_l" : parent, pivot * Vec3{-1, 1, 1}, shape.flipped());
}

ModelBuilder& ModelBuilder::add(const Shape& shape) {
    return add("root", shape);
}

ModelBuilder& ModelBuilder::add(std::string_view bone, const Shape& shape) {
    shapes_[index_of(bone)] += shape;
    return *this;
}

ModelBuilder& ModelBuilder::clip(Clip clip) {
    // A replacement keeps its predecessor's place, which matters because order decides which clip
    // overrides which.
    const auto same = std::ranges::find(rig_.clips, clip.name, &Clip::name);
    (same == rig_.clips.end() ? rig_.clips.emplace_back() : *same) = std::move(clip);
    return *this;
}

ModelBuilder& ModelBuilder::clips(std::vector<Clip> clips) {
    for (Clip& each : clips) clip(std::move(each));
    return *this;
}

ModelBuilder& ModelBuilder::attach(const ModelBuilder& other, std::string_view bone, Vec3 offset,
                                   const std::string& prefix) {
    for (std::size_t index = 0; index < other.rig_.bones.size(); ++index) {
        const Bone& joint = other.rig_.bones[index];
        // The other model's root has no parent of its own and hangs from `bone`. The rest find
        // theirs by prefixed name, already added because parents come first.
        const std::string parent = joint.parent < 0 ? std::string(bone) : prefix + other.rig_.bones[joint.parent].name;
        part(prefix + joint.name, parent, joint.pivot + offset, other.shapes_[index].at(offset));
    }
    // Taken by value, so renaming the tracks leaves the other model as it was.
    for (Clip theirs : other.rig_.clips) {
        for (Track& track : theirs.tracks) track.bone = prefix + track.bone;
        const auto ours = std::ranges::find(rig_.clips, theirs.name, &Clip::name);
        if (ours == rig_.clips.end()) {
            rig_.clips.push_back(std::move(theirs));
            continue;
        }
        std::ranges::copy(theirs.tracks, std::back_inserter(ours->tracks));
        std::ranges::copy(theirs.events, std::back_inserter(ours->events));
    }
    return *this;
}

ModelBuilder& ModelBuilder::scale(float factor) {
    for (Bone& bone : rig_.bones) bone.pivot *= factor;
    // Moves are lengths and grow with the model; turns are angles and stay.
    change_keys(rig_.clips, [&](Key& key) { key.move *= factor; });
    return restyle([&](const Shape& shape) { return shape.scaled(factor); });
}

// Keys stay as they are, since their moves are relative and not places in the model.
ModelBuilder& ModelBuilder::shift(Vec3 offset) {
    for (Bone& bone : rig_.bones) bone.pivot += offset;
    return restyle([&](const Shape& shape) { return shape.at(offset); });
}

ModelBuilder& ModelBuilder::face_backwards() {
    // Negating both x and z is a half turn about y, not a mirror image, so faces keep their
    // winding. A turn of (30, 20, 0) becomes (-30, 20, 0).
    constexpr Vec3 half_turn{-1, 1, -1};
    for (Bone& bone : rig_.bones) bone.pivot *= half_turn;
    change_keys(rig_.clips, [&](Key& key) {
        key.turn *= half_turn;
        key.move *= half_turn;
    });
    return restyle([&](const Shape& shape) { return shape.scaled(half_turn); });
}

ModelBuilder& ModelBuilder::restyle(const std::function<Shape(const Shape&)>& change) {
    for (Shape& shape : shapes_) shape = change(shape);
    return *this;
}

ModelBuilder& ModelBuilder::finish(Finish finish) {
    finish_ = finish;
    return *this;
}

Vec3 ModelBuilder::pivot(std::string_view bone) const {
    return rig_.bones[index_of(bone)].pivot;
}

Shape ModelBuilder::rest_shape() const {
    Shape all;
    for (const Shape& shape : shapes_) all += shape;
    return all;
}

Shape ModelBuilder::posed_shape(std::string_view clip, float at) const {
    std::vector<Mat4> pose(shapes_.size());
    pose_bones(rig_, {.clip = rig_.clip(clip), .at = at}, pose);
    Shape all;
    for (std::size_t bone = 0; bone < shapes_.size(); ++bone) {
        // The pose matrices take model-space rest points straight to their posed places, so no
        // pivot is subtracted here.
        all += shapes_[bone].warped([&](Vec3 point) { return Vec3(pose[bone] * Vec4(point, 1)); });
    }
    return all;
}

ModelData ModelBuilder::build() const {
    const Bounds bounds = rest_shape().bounds();
    // Measured over the whole model, so that shade runs on evenly from bone to bone. The lower
    // limit keeps flat models from a division by zero: height 1 gives 0.55, height 0.1 gives 0.2.
    const float shade_height = std::clamp((bounds.high.y - bounds.low.y) * shaded_share, 0.2f, highest_shade);
    ModelData model = rig_;
    for (int bone = 0; bone < int(shapes_.size()); ++bone) {
        const auto& corners = shapes_[bone].corners();
        for (auto face = corners.begin(); face != corners.end(); face += 3) {
            const Vec3 area = cross(face[1].position - face[0].position, face[2].position - face[0].position);
            // Triangles without area, as can arise where a shape narrows to a point, have no
            // normal, and dividing by their length would give NaN.
            if (length(area) == 0) continue;
            const Vec3 normal = area / length(area);
            const float brightness = 1 + finish_.variation * face_noise(normal, face->position);
            for (const Shape::Corner& corner : std::span(face, 3)) {
                // It is 1 at the lowest point and 0 from shade_height up; halfway, a foot_shade of
                // 0.2 leaves 0.1.
                const float depth = 1 - clamp01((corner.position.y - bounds.low.y) / shade_height);
                model.vertices.push_back(finished(corner, normal, bone, brightness, finish_.foot_shade * depth));
            }
        }
    }
    return model;
}

}  // namespace kit

/*
 * Collects sprites as world-space corners on the processor and then draws them all in one call.
 * Beginning a batch stores the view and empties it; quads and ribbons then append four corners at
 * a time, always in the same zigzag order. The pass relies on that order, since one index buffer
 * with a fixed pattern serves every batch and only the corners are sent anew.
 */
#include "platform/render/sprite_batch.h"

#include "platform/render/lighting.h"

namespace {

/// Light that only added would bleach to white over sunlit grass, so a shining sprite also hides this much.
constexpr float shining_cover = 0.72f;

constexpr std::string_view vertex_shader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 place_and_core;
layout(location = 2) in vec4 colour;
out vec3 look;
out vec4 paint;

void main() {
    gl_Position = view_projection * vec4(position, 1.0);
    look = place_and_core;
    paint = colour;
}
)";

constexpr std::string_view fragment_shader = R"(
uniform sampler2D atlas;
in vec3 look;
in vec4 paint;
out vec4 pixel;

void main() {
    vec4 ink = texture(atlas, look.xy);
    pixel = vec4(paint.rgb * ink.r + ink.g * look.z, paint.a * ink.a);
}
)";

}  // namespace

void SpriteBatch::begin(const Viewpoint& view) {
    view_ = view;
    frustum_ = Frustum(view.view_projection());
    right_ = view.right();
    up_ = view.up();
    corners_.clear();
}

void SpriteBatch::corner(Vec3 position, Vec2 place, const SpritePaint& paint) {
    const float opacity = clamp01(paint.colour.a);
    // Colours are stored already multiplied by the opacity: a full channel at opacity 0.5 becomes
    // 127. Alpha goes through the same step, so a shining sprite's is 0.72 of a plain one's.
    const auto byte = [&](float channel) { return std::uint8_t(clamp01(channel) * opacity * 255); };
    corners_.push_back(
        {position,
         {place, paint.shines ? opacity : 0},
         {byte(paint.colour.r), byte(paint.colour.g), byte(paint.colour.b), byte(paint.shines ? shining_cover : 1)}});
}

void SpriteBatch::quad(Stamp stamp, Vec3 centre, Vec3 right, Vec3 up, const SpritePaint& paint, float lift) {
    // Slides every corner along its own line of sight, so the sprite looks the same on screen but
    // wins against surfaces close behind it. A lift of 0.3 at distance 10 moves it by 3 percent,
    // and never by more than half the way.
    const float nearer = std::min(lift / std::max(distance(centre, view_.position), 1.f), 0.5f);
    for (const Vec2& point : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
        const Vec3 position = centre + right * point.x + up * point.y;
        corner(blend(position, view_.position, nearer), SpriteAtlas::place(stamp, point), paint);
    }
}

void SpriteBatch::ribbon(Stamp stamp, std::span<const RibbonPoint> points, const SpritePaint& paint) {
    const auto cross_section = [&](std::size_t index) {
        const RibbonPoint& point = points[index];
        // The direction at a point runs between its two neighbours, so adjoining pieces share the
        // same cross-section and leave no gap. The ends have just one neighbour and use themselves
        // as the other.
        const Vec3 along =
            points[std::min(index + 1, points.size() - 1)].position - points[index ? index - 1 : 0].position;
        const Vec3 across = normalised(cross(along, point.position - view_.position)) * point.width / 2.f;
        const SpritePaint faded{paint.colour.with_alpha(paint.colour.a * point.opacity), paint.shines};
        for (const float side : {-1.f, 1.f})
            corner(point.position + across * side, SpriteAtlas::place(stamp, {0, side}), faded);
    };
    // Inner points are sent twice, because each piece must own four corners for the shared
    // indices. Fewer than two points add nothing.
    for (std::size_t index = 1; index < points.size(); ++index) {
        cross_section(index - 1);
        cross_section(index);
    }
}

SpritePass::SpritePass() : program_({FrameLighting::frame_glsl, vertex_shader}, {fragment_shader}) {
    using Corner = SpriteBatch::Corner;
    program_.sample("atlas", pass_unit);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    gl::attribute(0, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::attribute(1, 3, GL_FLOAT, sizeof(Corner), offsetof(Corner, place_and_core));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, colour));
}

void SpritePass::grow_indices(std::size_t quads) {
    indexed_quads_ = quads;
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < quads * 4; first += 4) {
        // Two triangles per quad that share the edge between corners 1 and 2, which fits the order
        // in which the batch adds corners.
        for (const GLuint corner : {0, 1, 2, 2, 1, 3}) indices.push_back(first + corner);
    }
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, indices_, indices, GL_STATIC_DRAW);
}

void SpritePass::draw(const SpriteBatch& batch) {
    const std::size_t quads = batch.corners().size() / 4;
    if (quads == 0) return;
    program_.use();
    gl::bind(pass_unit, atlas_.texture());
    glBindVertexArray(layout_);
    // Must follow the binding of the vertex array, which is what remembers the index buffer.
    // Doubling the need means that a slowly growing batch seldom rebuilds it: 100 quads make room
    // for 200.
    if (quads > indexed_quads_) grow_indices(quads * 2);
    gl::upload(GL_ARRAY_BUFFER, corners_, batch.corners(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
}

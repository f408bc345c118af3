/*
 * Chooses what part of the world the sun's depth map covers and manages the two textures that hold
 * it. A sun view comes from the camera or from a given sphere, and its centre and size change only
 * in steps, so one view often serves many frames. Scenery has to be drawn into its layer before
 * moving things begin, since that step starts from a copy of the layer, and shaders read the
 * combined result.
 */
#include "platform/render/shadow_map.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

constexpr float smallest_radius = 32;
constexpr float largest_radius = 200;
constexpr float radius_step = 1.25f;
constexpr float depth_in_radii = 3;

/// The map moves in jumps of this share of its radius: a whole number of texels, so that edges do not crawl, and
/// seldom, so that the scenery layer lasts.
constexpr float jump = 1.f / 8;

float radius_for(const Viewpoint& view) {
    const float steepness = std::max(-view.forward().y, 0.33f);
    const float wanted = std::min(1.45f * std::abs(view.position.y) / steepness, largest_radius);
    // Only sizes of 32, 40, 50, 62.5 and so on occur, so small camera moves leave the radius
    // alone. From a height of 20 with a forward y of -0.5, the wanted 58 becomes 62.5.
    float radius = smallest_radius;
    while (radius < wanted) radius *= radius_step;
    return radius;
}

}  // namespace

ShadowMap::Layer::Layer(int side) {
    gl::bind(shadow_unit, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    gl::filter(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of a depth comparison, which the linear filter then blends
    // between texels. Without it, OpenGL ES 3 treats a linearly filtered depth texture as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

ShadowMap::ShadowMap(int side) : side_(side), scenery_(side), whole_(side) {}

SunView ShadowMap::fit(const Viewpoint& view, Vec3 towards_sun) const {
    const float radius = radius_for(view);
    // The flattened direction is not normalised, so the patch slides back under the camera as the
    // view turns downwards.
    const Vec3 ahead = with_y(view.forward(), 0) * radius * 0.8f;
    return around({with_y(view.position + ahead, 0), radius}, towards_sun);
}

SunView ShadowMap::around(const BoundingSphere& sphere, Vec3 towards_sun) const {
    const float radius = sphere.radius, depth = radius * depth_in_radii;
    const Quat into_sun_space = glm::conjugate(look_rotation(-towards_sun));
    // Rounding happens in sun space, where the axes run along the texels. The map is 16 jumps
    // wide, so with 2048 texels a side each jump is exactly 128 of them.
    const Vec3 centre = glm::round(into_sun_space * sphere.centre / (radius * jump)) * (radius * jump);
    const Mat4 view = glm::translate(Mat4{1}, -centre) * glm::mat4_cast(into_sun_space);
    return {glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) * view, 2 * radius / float(side_)};
}

void ShadowMap::begin_scenery() const {
    glBindFramebuffer(GL_FRAMEBUFFER, scenery_.framebuffer);
    glViewport(0, 0, side_, side_);
    // Obeys the depth mask, so depth writes must be on by now.
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::begin_moving() const {
    // The copy replaces a clear. Depth can only be blitted with GL_NEAREST and between equal
    // formats, which the shared Layer constructor ensures. Afterwards the combined layer stays
    // bound for drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scenery_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, whole_.framebuffer);
    glBlitFramebuffer(0, 0, side_, side_, 0, 0, side_, side_, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glViewport(0, 0, side_, side_);
}

void ShadowMap::bind_for_reading() const {
    gl::bind(shadow_unit, whole_.depth);
}

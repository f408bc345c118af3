/*
 * Gives shaders a common picture of the frame: the GLSL text declares a uniform block with
 * helpers, and set fills the matching buffer. The buffer is left at binding 0, the default for a
 * program's uniform blocks, so set must run before the frame's draws. Lights are squared on the
 * way in, while the horizon colour is not.
 */
#include "platform/render/lighting.h"

namespace {

// Mirrors the GLSL block under std140, where a vec3 starts on a multiple of 16 bytes and a float
// after it fills the gap: eye is at 128, time at 140. Change both together.
struct FrameBlock {
    Mat4 view_projection;
    Mat4 sun_projection;
    Vec4 eye_and_time;
    Vec4 towards_sun_and_texel;
    Vec4 towards_fill;
    Vec4 sun;
    Vec4 sky_light;
    Vec4 ground_light;
    Vec4 fog_colour;
    Vec4 fog_range;
};

/// Lights add up as the squares of their sRGB values, which is near enough and cheap to undo.
Vec4 energy(Colour colour) {
    return as_vector(colour * colour);
}

}  // namespace

// With fog from 100 to 300, fog_at(200) is 0.5 and the mixing share 0.5 * 1.25 = 0.625. As
// shadow_place does not divide by w, the sun's projection must be orthographic.
const std::string_view FrameLighting::frame_glsl = R"(
layout(std140) uniform Frame {
    mat4 view_projection;
    mat4 sun_projection;
    vec3 eye; float time;
    vec3 towards_sun; float shadow_texel;
    vec3 towards_fill;
    vec3 sun;
    vec3 sky_light;
    vec3 ground_light;
    vec3 fog_colour;
    vec2 fog_range;
};

// Not clamped, so that it can be interpolated over a large triangle.
float fog_at(float range) { return (range - fog_range.x) * fog_range.y; }

vec3 fogged(vec3 colour, float fog) {
    float share = clamp(fog, 0.0, 1.0);
    return mix(colour, fog_colour, share * (1.5 - 0.5 * share));
}

// Stepping off the surface keeps it from shading itself.
vec3 shadow_place(vec3 world, vec3 normal) {
    vec3 lifted = world + (normal * 1.3 + towards_sun) * shadow_texel;
    return (sun_projection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
}
)";

// Shadows fade out at the edge of the sun's box: 0.4375 off centre adds no light, 0.5 lights
// fully.
const std::string_view FrameLighting::shadow_glsl = R"(
uniform highp sampler2DShadow shadow_map;

float sunlight(vec3 place) {
#ifdef SOFT_SHADOWS
    vec2 a = vec2(0.9, 0.35) / vec2(textureSize(shadow_map, 0)), b = vec2(-a.y, a.x);
    float lit = 0.25 * (texture(shadow_map, place + vec3(a, 0.0)) + texture(shadow_map, place - vec3(a, 0.0)) +
                        texture(shadow_map, place + vec3(b, 0.0)) + texture(shadow_map, place - vec3(b, 0.0)));
#else
    float lit = texture(shadow_map, place);
#endif
    vec3 off_centre = abs(place - 0.5);
    return max(lit, clamp(max(max(off_centre.x, off_centre.y), off_centre.z) * 16.0 - 7.0, 0.0, 1.0));
}
)";

// The fill light follows the camera, from behind, above and to the left. The fog span is held to
// at least 1, so an equal start and end do not divide by zero.
void FrameLighting::set(const Viewpoint& view, const Atmosphere& air, const SunView& sun, float time) {
    const std::array block{FrameBlock{
        .view_projection = view.view_projection(),
        .sun_projection = sun.view_projection,
        .eye_and_time = {view.position, time},
        .towards_sun_and_texel = {normalised(air.towards_sun), sun.texel},
        .towards_fill = {normalised(view.up() * 0.3f - view.forward() - view.right() * 0.6f), 0},
        .sun = energy(air.sun),
        .sky_light = energy(air.sky_light),
        .ground_light = energy(air.ground_light),
        .fog_colour = as_vector(air.horizon),
        .fog_range = {air.fog_start, 1 / std::max(air.fog_end - air.fog_start, 1.f), 0, 0},
    }};
    gl::upload(GL_UNIFORM_BUFFER, block_, block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, block_);
}

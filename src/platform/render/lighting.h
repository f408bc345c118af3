#pragma once

#include <string_view>

#include "platform/render/gl.h"
#include "platform/visuals/atmosphere.h"
#include "platform/visuals/viewpoint.h"

/// The texture units that stay the same through a frame.
enum TextureUnit { pass_unit, second_pass_unit, bones_unit, shadow_unit };

/// The box of space that the sun's shadow map covers.
struct SunView {
    Mat4 view_projection{0};
    float texel = 0;  ///< world units across one texel of the map
};

/// What every shader knows of the frame: the view, the light, the fog and the time.
class FrameLighting {
public:
    /// Declares the frame's uniforms, `fog_at` and `shadow_place`.
    static const std::string_view frame_glsl;
    /// Declares `sunlight`, for fragment shaders; `shadow_form` goes before it.
    static const std::string_view shadow_glsl;
    static std::string_view shadow_form(bool soft) { return soft ? "#define SOFT_SHADOWS\n" : ""; }

    void set(const Viewpoint& view, const Atmosphere& air, const SunView& sun, float time);

private:
    gl::Buffer block_;
};

inline Vec4 as_vector(Colour colour) {
    return {colour.r, colour.g, colour.b, colour.a};
}

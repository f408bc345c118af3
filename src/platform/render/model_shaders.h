/*
 * Holds the GLSL for models as pieces that work only when joined, since both vertex shaders call
 * placing() from the first piece. That shared call makes a model and its shadow stand in the same
 * place. The colour shader works out a sunny and a shady colour at each vertex, and its fragment
 * shader mixes them by sunlight(place).
 */
#pragma once

#include <string_view>

// With POSED defined, a vertex takes its matrix from the bone texture and not from its instance.
namespace model_shaders {

// The shader has this width built in as & 255 and >> 8, so they must change together. A bone takes
// three texels, which makes a full row 768 texels wide.
inline constexpr int bones_per_row = 256;

// Adding 0.5 rounds the bone number before int() cuts it: a first_bone of 250 and a vertex bone of
// 10 give 260, at texel 12 of row 1. The mat3x4 keeps matrix rows as its columns, so vectors must
// be multiplied from the left. It fills locations 4 to 6.
inline constexpr std::string_view placing = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colour;
layout(location = 3) in vec4 traits;  // bone, glow, dye, sway
layout(location = 4) in mat3x4 instance_rows;
layout(location = 7) in vec4 dye_and_glow;
layout(location = 8) in vec4 tint;
layout(location = 9) in vec4 flash;
layout(location = 10) in float first_bone;
uniform highp sampler2D bones;

mat3x4 placing() {
#ifdef POSED
    int bone = int(first_bone + traits.x * 255.0 + 0.5);
    ivec2 at = ivec2((bone & 255) * 3, bone >> 8);
    return mat3x4(texelFetch(bones, at, 0), texelFetch(bones, at + ivec2(1, 0), 0),
                  texelFetch(bones, at + ivec2(2, 0), 0));
#else
    return instance_rows;
#endif
}
)";

inline constexpr std::string_view shadow_vertex = R"(
void main() { gl_Position = sun_projection * vec4(vec4(position, 1.0) * placing(), 1.0); }
)";

inline constexpr std::string_view shadow_fragment = "void main() {}";

// Faces are flat, so all the lighting is done here, and a fragment only chooses between sun and shade.
inline constexpr std::string_view colour_vertex = R"(
out vec4 sunny_and_alpha;
out vec4 shady_and_fog;
out vec3 place;

vec3 wind(vec3 world) {
    float gust = sin(time * 1.7 + world.x * 0.45 + world.z * 0.3);
    float flutter = sin(time * 3.9 + dot(world, vec3(2.1, 1.3, 1.7)));
    return vec3(0.12, 0.0, 0.08) * gust + vec3(0.03, 0.025, -0.045) * flutter;
}

void main() {
    mat3x4 rows = placing();
    vec3 world = vec4(position, 1.0) * rows;
    vec3 facing = normalize(vec4(normal, 0.0) * rows);
    place = shadow_place(world, facing);
    gl_Position = view_projection * vec4(world + wind(world) * traits.w, 1.0);

    vec3 paint = colour.rgb * mix(vec3(1.0), dye_and_glow.rgb, traits.z) * tint.rgb;
    vec3 ambient = mix(ground_light, sky_light, facing.y * 0.5 + 0.5) * (0.95 + 0.3 * dot(facing, towards_fill));
    float incidence = max(dot(facing, towards_sun), 0.0);
    vec3 direct = sun * incidence * (1.45 - 0.52 * incidence);
    float glow = max(traits.y, dye_and_glow.a);
    vec3 sunny = paint * mix(sqrt(ambient + direct), vec3(1.08), glow);
    vec3 shady = paint * mix(sqrt(ambient), vec3(1.08), glow);
    sunny_and_alpha = vec4(mix(sunny, flash.rgb, flash.a), colour.a * tint.a);
    shady_and_fog = vec4(mix(shady, flash.rgb, flash.a), fog_at(distance(world, eye)));
}
)";

// Alpha multiplies the pixel after the fog, so blending has to treat the colour as premultiplied.
inline constexpr std::string_view colour_fragment = R"(
in vec4 sunny_and_alpha;
in vec4 shady_and_fog;
in vec3 place;
out vec4 pixel;

void main() {
    vec3 lit = mix(shady_and_fog.rgb, sunny_and_alpha.rgb, sunlight(place));
    pixel = vec4(fogged(lit, shady_and_fog.a), 1.0) * sunny_and_alpha.a;
}
)";

}  // namespace model_shaders

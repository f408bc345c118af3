/*
 * Paints flat sheets of water without vertex data: the vertex shader makes the corners and the
 * fragment shader colours them from two textures. The constructor bakes the noise tile once.
 * `draw` forgets sheets that are gone, then asks `shores_of` for the shore map of each one in
 * sight, which is measured again when the summary of its shores changes. The map holds roots: the
 * shader squares a texel and multiplies it by `shallows_width`, so 0.5 with a width of 8 means 2
 * units out to sea.
 */
#include "platform/render/water_pass.h"

#include "platform/render/dice.h"
#include "platform/render/shore_map.h"
#include "platform/visuals/water.h"

namespace {

constexpr int noise_side = 256;

// Vertex numbers 0 to 3 give the corners (0,0), (0,1), (1,0) and (1,1), which are centred and then
// stretched by `size`. The noise repeats every 34 units of world space, so neighbouring sheets
// share one pattern, and it drifts with time.
constexpr std::string_view vertex_shader = R"(
uniform vec3 centre;
uniform vec2 size;
uniform vec4 shore_corner_and_scale;
out vec4 ripples_and_shore;
out vec3 place;
out vec3 sight;

void main() {
    vec2 spot = centre.xz + (vec2(gl_VertexID >> 1, gl_VertexID & 1) - 0.5) * size;
    vec3 world = vec3(spot.x, centre.y, spot.y);
    gl_Position = view_projection * vec4(world, 1.0);
    ripples_and_shore = vec4(spot / 34.0 + time * vec2(0.006, 0.004),
                             (spot - shore_corner_and_scale.xy) * shore_corner_and_scale.zw);
    place = shadow_place(world, vec3(0.0, 1.0, 0.0));
    sight = world - eye;
}
)";

// The tile holds three unrelated fields. Weighing them by turns makes the pattern churn for the price of one sample.
constexpr std::string_view fragment_shader = R"(
uniform sampler2D noise;
uniform sampler2D shore;
uniform vec3 deep;
uniform vec3 shallow;
uniform vec3 churn;
uniform float shallows_width;
in vec4 ripples_and_shore;
in vec3 place;
in vec3 sight;
out vec4 pixel;

void main() {
    vec4 fields = texture(noise, ripples_and_shore.xy) - 0.5;
    float swell = dot(fields.rgb, churn);
    float root = texture(shore, ripples_and_shore.zw).r;
    float out_to_sea = root * root * shallows_width;

    vec3 colour = mix(shallow, deep, smoothstep(0.25, 1.0, root));
    colour *= 1.0 + fields.a * 0.16 + smoothstep(0.0, 0.04, swell) * 0.045;
    float crest = smoothstep(0.27, 0.31, swell) * 0.5;
    float foam = 1.0 - smoothstep(0.42, 0.52, out_to_sea + swell * 0.6);
    float wave = abs(fract(out_to_sea * 0.62 + swell * 0.35 + time * 0.16) - 0.5);
    float surf = (1.0 - smoothstep(0.05, 0.09, wave)) * clamp(1.0 - out_to_sea * 2.2 / shallows_width, 0.0, 0.7);
    colour = mix(colour, vec3(0.95, 1.0, 1.0), max(crest, max(foam * 0.92, surf)));

    colour *= mix(vec3(0.72, 0.78, 0.88), vec3(1.0), sunlight(place));
    pixel = vec4(fogged(colour, fog_at(length(sight))), 1.0);
}
)";

/// A field within about -1..1 that tiles: a sum of waves with whole numbers of crests across it.
std::vector<float> wavy_field(SeededDice& dice, Vec2 most_crests) {
    constexpr int waves = 12;
    std::vector<float> field(noise_side * noise_side);
    for (int wave = 0; wave < waves; ++wave) {
        // Rounding to whole crests is what makes the tile seamless: 0.4 of 13 crests is 5.2, which
        // becomes 5, so the wave is back at its starting phase after 256 texels.
        const Vec2 crests = glm::round(Vec2{dice.in_cube()} * most_crests) * (2 * pi / noise_side);
        const float phase = dice.share() * 2 * pi;
        for (int texel = 0; texel < int(field.size()); ++texel) {
            // Twelve waves of height 1/7 could add up to 1.7, but they seldom peak together. The
            // constructor clamps what goes beyond 1.
            field[texel] += std::sin(dot(crests, Vec2(texel % noise_side, texel / noise_side)) + phase) / 7;
        }
    }
    return field;
}

// Sets the colour on the program in use, so `use` must come first. Alpha is dropped, as the sheets
// are drawn opaque.
void set_colour(GLint uniform, Colour colour) {
    glUniform3f(uniform, colour.r, colour.g, colour.b);
}

}  // namespace

WaterPass::WaterPass()
    : program_({FrameLighting::frame_glsl, vertex_shader},
               {FrameLighting::frame_glsl, FrameLighting::shadow_glsl, fragment_shader}) {
    program_.sample("noise", pass_unit);
    program_.sample("shore", second_pass_unit);
    program_.sample("shadow_map", shadow_unit);

    SeededDice dice(3);
    std::vector<std::array<std::uint8_t, 4>> texels(noise_side * noise_side);
    for (int channel = 0; channel < 4; ++channel) {
        // The first three channels are the fine ripples that `churn` mixes. The fourth is a broad
        // field that the shader uses for gentle changes of brightness.
        const std::vector<float> field = wavy_field(dice, channel < 3 ? Vec2{13, 22} : Vec2{3, 3});
        // Packs -1..1 into a byte, so that 0 becomes 127; the shader takes 0.5 off again.
        for (std::size_t at = 0; at < field.size(); ++at)
            texels[at][channel] = std::uint8_t(clamp01(field[at] / 2 + 0.5f) * 255);
    }
    gl::bind(pass_unit, noise_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, noise_side, noise_side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    gl::filter(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_REPEAT);
}

const WaterPass::Shores& WaterPass::shores_of(Water& water) {
    auto shores = std::ranges::find(shores_, &water, [](const Shores& known) { return known.water.get(); });
    // A list keeps its other entries in place when one is added, so their textures need not move.
    if (shores == shores_.end()) shores = shores_.insert(shores, {water});

    const std::size_t summary = shores_summary(water);
    // Stores the new summary and compares the old one in a single step. A match means that the
    // texture still fits.
    if (std::exchange(shores->summary, summary) == summary) return *shores;
    const ShoreMap map = measure_shores(water);
    // Scales world offsets to texture coordinates: with an extent of 40, a spot 10 from the corner
    // reads at 0.25.
    shores->corner_and_scale = {map.corner, 1.f / map.extent};
    gl::bind(second_pass_unit, shores->distances);
    // Rows of single bytes are packed tightly. At the default alignment of 4, a row of 50 would be
    // read as 52 and the map would skew.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, map.columns, map.rows, 0, GL_RED, GL_UNSIGNED_BYTE, map.cells.data());
    // Clamping keeps the shore on one side from bleeding in at the opposite edge.
    gl::filter(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return *shores;
}

int WaterPass::draw(const Scene& scene, const Frustum& seen) {
    std::erase_if(shores_, [](const Shores& shores) { return !shores.water; });
    // Three sines a third of a turn apart, so that the fields take turns: at time 0 the weights
    // are 0, 0.69 and -0.69. Their squares always add up to 0.96, which keeps the swell about
    // equally strong throughout.
    const Vec3 churn = glm::sin(float(scene.time.game) * 0.9f + Vec3{0, 2, 4} * (pi / 3)) * 0.8f;
    program_.use();
    glUniform3fv(program_.uniform("churn"), 1, &churn.x);
    glBindVertexArray(no_inputs_);
    gl::bind(pass_unit, noise_);

    int drawn = 0;
    for (Water& water : scene.active<Water>()) {
        const Vec3 centre = water.position();
        // Half the diagonal reaches the corners: a sheet of 30 by 40 gets a radius of 25.
        if (!seen.touches({centre, length(water.size) / 2})) continue;
        const Shores& shores = shores_of(water);
        // `shores_of` binds a texture only when it rebuilds one, so the last sheet's map may still
        // be bound here.
        gl::bind(second_pass_unit, shores.distances);
        glUniform3fv(program_.uniform("centre"), 1, &centre.x);
        glUniform2fv(program_.uniform("size"), 1, &water.size.x);
        glUniform4fv(program_.uniform("shore_corner_and_scale"), 1, &shores.corner_and_scale.x);
        glUniform1f(program_.uniform("shallows_width"), water.shallows_width);
        set_colour(program_.uniform("deep"), water.deep);
        set_colour(program_.uniform("shallow"), water.shallow);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        ++drawn;
    }
    return drawn;
}

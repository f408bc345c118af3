/*
 * Paints the background: a gradient with a glow round the sun, drawn as one large triangle, and
 * clouds that are added to the sprite batch as quads far away. Both take only directions from the
 * camera, so walking about never brings the sky closer. The clouds need a batch that has begun its
 * frame, because they are placed round its view.
 */
#include "platform/render/sky_pass.h"

#include "platform/render/dice.h"

namespace {

constexpr float cloud_drift = 0.0035f;  ///< radians a second

// One triangle that covers the screen, at the far plane.
constexpr std::string_view vertex_shader = R"(
uniform mat4 screen_to_world;
out vec3 sight;

void main() {
    gl_Position = vec4(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0, 1.0, 1.0);
    sight = (screen_to_world * vec4(gl_Position.xy, 0.0, 1.0)).xyz;
}
)";

// Anything at or below the horizon gets pure fog colour. Above it the fourth power clears the haze
// quickly: at a direction.y of 0.5 only a sixteenth of the fog is left. The glare ends up as the
// ninth power of the cosine, which keeps it close to the sun.
constexpr std::string_view fragment_shader = R"(
uniform vec3 zenith;
in vec3 sight;
out vec4 pixel;

void main() {
    vec3 direction = normalize(sight);
    float low = 1.0 - max(direction.y, 0.0);
    float glare = max(dot(direction, towards_sun), 0.0);
    glare *= glare * glare;
    pixel = vec4(mix(zenith, fog_colour, low * low * low * low) + sun * glare * glare * glare * 0.35, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : program_({vertex_shader}, {FrameLighting::frame_glsl, fragment_shader}) {}

void SkyPass::draw(const Viewpoint& view, const Atmosphere& air) const {
    Viewpoint from_origin = view;
    // With the camera at the origin, unprojected points are directions already, and large world
    // coordinates cost no precision.
    from_origin.position = {};
    const Mat4 screen_to_world = glm::inverse(from_origin.view_projection());
    program_.use();
    glUniformMatrix4fv(program_.uniform("screen_to_world"), 1, GL_FALSE, &screen_to_world[0][0]);
    glUniform3f(program_.uniform("zenith"), air.zenith.r, air.zenith.g, air.zenith.b);
    // The vertex shader works from gl_VertexID alone, so an empty vertex array keeps other passes'
    // attributes out of this draw.
    glBindVertexArray(no_inputs_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void add_clouds(SpriteBatch& batch, const Atmosphere& air, float time) {
    const float range = batch.view().far_plane * 0.9f;
    // The fixed seed gives each cloud the same height, place and width in every frame. All its
    // dice are rolled before the visibility test, as skipping some would reshuffle the clouds
    // after it.
    SeededDice dice(7);
    for (int cloud = 0; cloud < air.clouds; ++cloud) {
        const float height = dice.share();
        const float bearing =
            (float(cloud) + dice.share()) * 2 * pi / float(air.clouds) + time * cloud_drift * (0.5f + height);
        const float half_width = range * (0.07f + 0.07f * height + 0.04f * dice.share());
        // Squaring the height crowds the clouds towards the horizon: a height of 0.5 tilts by 7.75
        // degrees, a height of 1 by 20.5.
        const Quat facing = euler(-3.5f - 17 * height * height, degrees(bearing), 0);
        const Vec3 centre = batch.view().position + facing * axis_z * range;
        if (!batch.sees({centre, half_width})) continue;
        batch.quad(cloud % 2 ? Stamp::cloud : Stamp::second_cloud, centre, facing * axis_x * half_width,
                   facing * axis_y * half_width * 0.42f, {air.cloud_colour.with_alpha(0.62f + 0.3f * height)});
    }
}

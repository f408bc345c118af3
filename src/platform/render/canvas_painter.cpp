/*
 * Paints the floating texts and then the canvas tree over them. While `gather` runs, calls to
 * `draw` append to one mesh and, through `use_texture`, to a list of batches; `submit` uploads the
 * mesh once and draws the batches in the order in which they were made. A batch ends where the
 * next begins, so `use_texture` has to come before the triangles that it is meant for.
 */
#include "platform/render/canvas_painter.h"

#include "platform/render/portraits.h"
#include "platform/visuals/camera.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/floating_text.h"

namespace {

// Maps pixels with y downwards to clip space: (0, 0) becomes (-1, 1), the top left.
constexpr std::string_view vertex_shader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 screen;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_uv = uv;
    v_colour = colour;
    gl_Position = vec4((position / screen * 2.0 - 1.0) * vec2(1.0, -1.0), 0.0, 1.0);
})";

// Both factors have their alpha multiplied in, and so has the product. A white texel leaves the
// vertex colour as it is, which lets plain boxes share the atlas's batch.
constexpr std::string_view textured_shader = R"(
uniform sampler2D sheet;
in highp vec2 v_uv;
in mediump vec4 v_colour;
out mediump vec4 pixel;
void main() {
    pixel = texture(sheet, v_uv) * v_colour;
})";

constexpr std::string_view plain_shader = R"(
in mediump vec4 v_colour;
out mediump vec4 pixel;
void main() {
    pixel = v_colour;
})";

/// From this many pixels up, a box is worth a call of its own that reads no texture.
constexpr float large_area = 40'000;

// In pixels.
constexpr int largest_phased_glyph = 40;
constexpr int largest_glyph = 512;
constexpr int largest_exact_icon = 96;
constexpr int largest_icon = 384;
constexpr int large_icon_step = 16;

Rect snapped(const Rect& rect) {
    // Rounds the two ends rather than the size, so that rectangles with a common edge still meet.
    const Vec2 corner = glm::round(rect.corner);
    return {corner, glm::round(rect.end()) - corner};
}

Rect part_of(const Rect& whole, const Rect& shares) {
    return {whole.corner + whole.size * shares.corner, whole.size * shares.size};
}

int icon_pixels(float side) {
    const int exact = std::max(int(std::round(side)), 1);
    if (exact <= largest_exact_icon) return exact;
    // Sizes from 97 to 112 all become 112, so that large icons of similar size share one atlas
    // entry.
    return std::min((exact + large_icon_step - 1) / large_icon_step * large_icon_step, largest_icon);
}

void draw_floating_texts(const Scene& scene, const Camera& camera, const Brush& brush, float canvas_scale) {
    constexpr Vec2 inked_share{1, 0.7f};  // of a line's box
    std::vector<Rect> taken;
    for (FloatingText& text : scene.active<FloatingText>()) {
        const auto pixel = camera.world_to_screen(text.position() + text.offset);
        if (!pixel) continue;
        const Vec2 point = *pixel / canvas_scale;
        if (text.gives_way) {
            const Rect place = Rect::around(point, text.area(point).size * inked_share * text.zoom);
            // The earlier text wins the place. Texts that do not give way are neither tested nor
            // recorded, so they block nobody.
            if (std::ranges::any_of(taken, [&](const Rect& other) { return !other.overlap(place).empty(); })) continue;
            taken.push_back(place);
        }
        text.draw(brush, point);
    }
}

}  // namespace

CanvasPainter::CanvasPainter(Portraits& portraits)
    : portraits_(portraits), textured_({vertex_shader}, {textured_shader}), plain_({vertex_shader}, {plain_shader}) {
    using Corner = CanvasMesh::Corner;
    textured_.sample("sheet", pass_unit);
    // The attributes are recorded in the bound layout and read from the buffer bound at that
    // moment, so both binds come first.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, corner_buffer_);
    gl::attribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    gl::attribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    gl::attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, colour));
    glBindVertexArray(0);
}

void CanvasPainter::paint(const Scene& scene, Vec2 size) {
    gather(scene, size);
    if (atlas_.overflowed()) {
        // The mesh already holds `uv` values of the old texture, so everything is gathered again.
        // There is one retry: if that overflows too, the entries without room are missing from
        // this frame.
        atlas_.start_afresh();
        gather(scene, size);
    }
    if (!mesh_.indices.empty()) submit(size);
}

void CanvasPainter::gather(const Scene& scene, Vec2 size) {
    mesh_.clear();
    batches_.clear();
    // The scene's screen may be counted in points, of which each is several of the framebuffer's pixels.
    const float density = size.y / scene.input.screen.y;
    const float canvas_scale = Canvas::scale_for(scene.input.screen);
    // With a framebuffer 1600 high and a screen of 800 the density is 2, which turns canvas units
    // into framebuffer pixels.
    const Brush brush(*this, canvas_scale * density, size);

    if (const Camera* camera = Camera::current(scene)) draw_floating_texts(scene, *camera, brush, canvas_scale);

    if (Canvas* canvas = scene.find_sole<Canvas>(); in_play(canvas)) {
        canvas->lay_out();
        canvas->draw_tree(brush);
    }
}

void CanvasPainter::use_texture(GLuint texture) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_)
        batches_.push_back({texture, clip_, mesh_.indices.size()});
}

void CanvasPainter::draw(const RoundedBox& box) {
    RoundedBox crisp = box;
    crisp.rect = snapped(box.rect);
    if (crisp.rect.empty() || box.sweep <= 0) return;
    // A box of 200 by 200 reaches `large_area` and gets texture 0, which `submit` draws with the
    // plain shader. A smaller one reads the white texels and need not break the batch.
    use_texture(crisp.rect.size.x * crisp.rect.size.y >= large_area ? 0 : GLuint(atlas_.texture()));
    const std::size_t first = mesh_.indices.size();
    mesh_.add_box(crisp, atlas_.white());
    mesh_.keep_sweep(first, crisp.rect.centre(), box.sweep);
}

void CanvasPainter::draw(const Imprint& imprint) {
    Rect uv;
    if (imprint.artwork.icon) {
        uv = atlas_.icon(*imprint.artwork.icon, icon_pixels(imprint.settled_size)).uv;
        use_texture(atlas_.texture());
    } else {
        const Portrait portrait = portraits_.of(*imprint.artwork.model);
        uv = {portrait.top_left, portrait.bottom_right - portrait.top_left};
        use_texture(portrait.texture);
    }
    // Corner and size are rounded apart, so a picture 24.4 wide stays 24 wide as it moves, where
    // `snapped` would make it 24 or 25.
    const Rect square{glm::round(imprint.rect.corner), glm::round(imprint.rect.size)};
    const std::size_t first = mesh_.indices.size();
    mesh_.add_quad(part_of(square, imprint.part), part_of(uv, imprint.part), imprint.tint, imprint.angle,
                   square.centre());
    mesh_.keep_sweep(first, square.centre(), imprint.sweep);
}

void CanvasPainter::draw(const Lettering& lettering) {
    use_texture(atlas_.texture());
    // All outlines go down before the letters, so that none covers part of a neighbouring letter.
    if (lettering.outline > 0) add_letters(lettering, lettering.outline_colour, lettering.outline);
    add_letters(lettering, lettering.colour, 0);
}

void CanvasPainter::add_letters(const Lettering& lettering, Colour colour, float outline) {
    const float settled_size = lettering.block.size * lettering.settled_scale;
    const int size = std::clamp(int(std::round(settled_size)), 1, largest_glyph);
    // A block size of 20 with settled scale 2 and scale 3 uses glyphs of 40 at zoom 1.5, so text
    // that changes its scale needs no new glyphs. A settled size of 1024 uses glyphs of 512 at
    // twice the zoom.
    const float zoom = lettering.scale / lettering.settled_scale * std::max(settled_size / largest_glyph, 1.f);
    const float swell = outline * size;
    const int phases = zoom == 1 && size <= largest_phased_glyph ? CanvasAtlas::glyph_phases : 1;
    // Grown by two letter sizes, since a letter reaches beyond its pen. Letters outside it take no
    // room in the atlas.
    const Rect visible = clip_.inset(-2 * size * zoom);

    for (const TextBlock::Letter& letter : lettering.block.letters) {
        Vec2 pen = lettering.origin + letter.pen * lettering.scale;
        if (!visible.contains(pen)) continue;
        int phase = 0;
        if (zoom == 1) {
            const float steps = std::round(pen.x * phases);
            pen = {std::floor(steps / phases), std::round(pen.y)};
            // `pen` is already the whole pixel here. With 3 phases, x = 10.4 gives 31 steps, pixel
            // 10 and phase 1; x = 10.9 gives 33 steps, pixel 11 and phase 0.
            phase = int(steps - pen.x * phases);
        }
        const CanvasAtlas::Entry& glyph = atlas_.glyph(letter.character, size, swell, phase);
        if (!glyph.pixels.empty()) mesh_.add_quad(glyph.pixels.scaled(zoom).moved(pen), glyph.uv, colour);
    }
}

void CanvasPainter::submit(Vec2 size) {
    for (const gl::Program* program : {&plain_, &textured_}) {
        program->use();
        glUniform2f(program->uniform("screen"), size.x, size.y);
    }
    // The index buffer's binding belongs to the bound layout, so this precedes the uploads.
    glBindVertexArray(layout_);
    gl::upload(GL_ARRAY_BUFFER, corner_buffer_, mesh_.corners, GL_STREAM_DRAW);
    gl::upload(GL_ELEMENT_ARRAY_BUFFER, index_buffer_, mesh_.indices, GL_STREAM_DRAW);
    gl::set_for_sprites();
    // The colours already carry their alpha; a source factor of GL_SRC_ALPHA would apply it twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0 + pass_unit);

    for (std::size_t i = 0; i < batches_.size(); ++i) {
        const Batch& batch = batches_[i];
        const std::size_t end = i + 1 < batches_.size() ? batches_[i + 1].first_index : mesh_.indices.size();
        const Rect area = snapped(batch.clip);
        // The scissor counts rows from the bottom: at a height of 600, a clip from y = 100 to 250
        // starts at 350.
        glScissor(GLint(area.corner.x), GLint(size.y - area.end().y), GLsizei(area.size.x), GLsizei(area.size.y));
        (batch.texture ? textured_ : plain_).use();
        if (batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawElements(GL_TRIANGLES, GLsizei(end - batch.first_index), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first_index * sizeof(std::uint32_t)));
    }
    // Left on, it would go on clipping later drawing, clears included.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

/*
 * Packs glyphs and icons into one square texture, on shelves that fill from left to right and
 * follow one another downwards. `glyph` and `icon` look in their maps first, and rasterise and
 * `store` only on a miss. The references they return, and the `uv` inside, hold until
 * `start_afresh` empties the maps and the texture.
 */
#include "platform/render/canvas_atlas.h"

#include "platform/render/lighting.h"
#include "platform/widgets/font.h"
#include "platform/widgets/sketch.h"

namespace {

constexpr int largest_side = 4096;
constexpr int gutter = 1;
constexpr int shelf_step = 8;
constexpr int swell_steps_per_pixel = 4;
constexpr int channels = 4;

/// An outline is this much thicker below, so that the words stand off the ground.
constexpr float outline_drop = 0.7f;

void smear_down(GlyphBitmap& bitmap, int rows) {
    bitmap.height += rows;
    bitmap.coverage.resize(bitmap.width * bitmap.height);
    const int shift = rows * bitmap.width;
    // Runs from the end, so that each pixel is compared with one not yet smeared; from the top,
    // the ink would run on down to the last row.
    for (int i = int(bitmap.coverage.size()) - 1; i >= shift; --i)
        bitmap.coverage[i] = std::max(bitmap.coverage[i], bitmap.coverage[i - shift]);
}

}  // namespace

CanvasAtlas::CanvasAtlas() {
    start_afresh();
}

void CanvasAtlas::start_afresh() {
    GLint driver_limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver_limit);
    // Where the driver allows it, the constructor turns 1024 into 2048 and the next call makes
    // 4096. From then on a fresh start only empties the texture.
    side_ = std::min({side_ * 2, largest_side, driver_limit});
    gl::bind(pass_unit, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side_, side_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::filter(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);

    shelves_.clear();
    glyphs_.clear();
    icons_.clear();
    overflowed_ = false;
    // Stored after the new side is known, since `uv` is a share of it. The centre of a 4 by 4
    // block keeps linear filtering on white texels.
    white_ = store(4, 4, std::vector<std::uint8_t>(4 * 4 * channels, 255)).uv.centre();
}

const CanvasAtlas::Entry& CanvasAtlas::glyph(char32_t character, int size, float swell, int phase) {
    const auto swell_steps = std::uint64_t(swell * swell_steps_per_pixel + 0.5f);
    // Character, phase, size and swell have 24, 8, 16 and 16 bits of the key, and none may outgrow
    // its field. An outline of 1.3 pixels becomes 5 quarter steps, so it shares the glyph of 1.25.
    const auto [place, is_new] =
        glyphs_.try_emplace(character | std::uint64_t(phase) << 24 | std::uint64_t(size) << 32 | swell_steps << 48);
    if (!is_new) return place->second;

    GlyphBitmap bitmap =
        Font::get().rasterise(character, size, float(swell_steps) / swell_steps_per_pixel, float(phase) / glyph_phases);
    smear_down(bitmap, int(std::round(swell * outline_drop)));
    std::vector<std::uint8_t> rgba;
    for (const std::uint8_t coverage : bitmap.coverage) rgba.insert(rgba.end(), channels, coverage);
    place->second = store(bitmap.width, bitmap.height, rgba);
    place->second.pixels.corner = {bitmap.left, bitmap.top};
    return place->second;
}

const CanvasAtlas::Entry& CanvasAtlas::icon(const Icon& icon, int size) {
    const auto [place, is_new] = icons_.try_emplace({&icon, size});
    if (is_new) {
        sketch::Sheet sheet;
        icon.draw(sheet);
        place->second = store(size, size, sheet.rasterise(size));
    }
    return place->second;
}

CanvasAtlas::Shelf* CanvasAtlas::shelf_for(int width, int height) {
    // Rounding lets similar heights share a shelf: 13 becomes 16. The returned pointer holds only
    // until another shelf is added.
    height = (height + shelf_step - 1) / shelf_step * shelf_step;
    for (Shelf& shelf : shelves_)
        if (shelf.height == height && shelf.used + width <= side_) return &shelf;
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + height <= side_ && width <= side_ ? &shelves_.emplace_back(Shelf{top, height, 0}) : nullptr;
}

CanvasAtlas::Entry CanvasAtlas::store(int width, int height, std::span<const std::uint8_t> rgba) {
    if (rgba.empty()) return {};
    const int framed_width = width + 2 * gutter, framed_height = height + 2 * gutter;
    Shelf* shelf = shelf_for(framed_width, framed_height);
    if (!shelf) {
        // The caller keeps the empty entry in its map, so the picture is not tried again before
        // `start_afresh`.
        overflowed_ = true;
        return {};
    }
    // Starts as all zeros, so a clear border is uploaded around the picture and filtering at its
    // edge picks up no neighbour.
    std::vector<std::uint8_t> framed(framed_width * framed_height * channels);
    for (int row = 0; row < height; ++row)
        std::copy_n(&rgba[row * width * channels], width * channels,
                    &framed[((row + gutter) * framed_width + gutter) * channels]);
    gl::bind(pass_unit, texture_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, framed_width, framed_height, GL_RGBA, GL_UNSIGNED_BYTE,
                    framed.data());

    const Rect texels{{shelf->used + gutter, shelf->top + gutter}, {width, height}};
    shelf->used += framed_width;
    return {texels.scaled(1.f / side_), {{}, texels.size}};
}

/*
 * Collects pictures and composes them into a page, cell by cell from left to right and then
 * downwards. add() saves a page as soon as its last cell fills, and finish() saves what is left,
 * so the caller must call it at the end. The first tile sets the cell size for its whole page.
 */
#include "gallery/contact_sheet.h"

#include <fmt/format.h>

#include "platform/widgets/font.h"

namespace {

constexpr int caption_height = 22;
constexpr int letter_size = 13;
constexpr int gap = 2;
constexpr PixelBuffer::Pixel paper{38, 36, 48};

void paste(PixelBuffer& page, const PixelBuffer& tile, int left, int top) {
    for (int y = 0; y < tile.size.height; ++y) {
        // Nothing is clipped here, so the tiles of a page must share one size.
        std::copy_n(&tile.pixels[y * tile.size.width], tile.size.width,
                    &page.pixels[(top + y) * page.size.width + left]);
    }
}

void write(PixelBuffer& page, std::string_view text, float pen, int baseline) {
    for (const char letter : text) {
        const GlyphBitmap glyph = Font::get().rasterise(char32_t(letter), letter_size, 0, 0);
        for (int index = 0; index < glyph.width * glyph.height; ++index) {
            const int x = int(pen) + glyph.left + index % glyph.width, y = baseline + glyph.top + index / glyph.width;
            const std::uint8_t ink = glyph.coverage[index];
            // Without the check on x, a long caption would wrap onto the page's left edge. Ink no
            // brighter than the paper's blue is dropped, so faint glyph edges leave no dark
            // fringe.
            if (x < page.size.width && ink > paper.b) page.pixels[y * page.size.width + x] = {ink, ink, ink};
        }
        pen += Font::get().advance(char32_t(letter)) * letter_size;
    }
}

}  // namespace

ContactSheet::ContactSheet(std::filesystem::path stem, int columns, int rows)
    : stem_(std::move(stem)), columns_(columns), rows_(rows) {}

void ContactSheet::add(PixelBuffer tile, std::string caption) {
    tiles_.push_back({std::move(tile), std::move(caption)});
    if (int(tiles_.size()) == columns_ * rows_) finish();
}

void ContactSheet::finish() {
    if (tiles_.empty()) return;
    const int count = int(tiles_.size());
    const PixelSize tile = tiles_.front().picture.size;
    const PixelSize cell{tile.width + gap, tile.height + caption_height};
    // Seven tiles in five columns give (7 - 1) / 5 + 1 = 2 rows.
    PixelBuffer page{{cell.width * std::min(count, columns_), cell.height * ((count - 1) / columns_ + 1)}};
    page.pixels.assign(std::size_t(page.size.width) * page.size.height, paper);
    for (int index = 0; index < count; ++index) {
        const int left = index % columns_ * cell.width, top = index / columns_ * cell.height;
        paste(page, tiles_[index].picture, left, top + caption_height);
        write(page, tiles_[index].caption, float(left + 4), top + caption_height - 6);
    }
    tiles_.clear();

    const std::string file = fmt::format("{}-{}.png", stem_.string(), ++pages_written_);
    page.save_png(file);
    fmt::print("{}\n", file);
}

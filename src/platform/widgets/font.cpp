#include "platform/widgets/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/text/utf8.h"

namespace {

constexpr char32_t hollow_square = 0x25a1;
constexpr float units_per_pixel = 64;

/// In ems. The face's own bold is too light to read over a battle.
constexpr float extra_weight = 0.03f;

std::vector<std::string> font_files() {
    if (const char* chosen = std::getenv("HEARTHWALL_FONT")) return {chosen};
    std::vector<std::string> files;
    for (const char* folder : {"/usr/share/fonts/truetype/nanum", "/usr/share/fonts/nanum", "/usr/share/fonts/TTF"})
        files.push_back(std::string(folder) + "/NanumSquareRoundB.ttf");
    return files;
}

void widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return;
    FT_Stroker_Set(stroker, FT_Fixed(pixels * units_per_pixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copy_of(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{int(source.width), int(source.rows), glyph.left, -glyph.top};
    bitmap.coverage.resize(source.width * source.rows);
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(source.buffer + row * source.pitch, bitmap.width, bitmap.coverage.begin() + row * bitmap.width);
    return bitmap;
}

}  // namespace

Font& Font::get() {
    static Font font;
    return font;
}

Font::Font() {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType could not be started");
    for (const std::string& file : font_files())
        if (!FT_New_Face(library_, file.c_str(), 0, &face_)) return;
    FT_Done_FreeType(library_);
    if (const char* chosen = std::getenv("HEARTHWALL_FONT"))
        throw std::runtime_error(fmt::format("the font {} is missing or is no font", chosen));
    throw std::runtime_error(
        "the font NanumSquareRoundB.ttf is missing: install fonts-nanum, or set HEARTHWALL_FONT to the file");
}

Font::~Font() {
    FT_Done_FreeType(library_);
}

unsigned Font::glyph_index(char32_t character) const {
    if (const unsigned index = FT_Get_Char_Index(face_, character)) return index;
    // A blank that it lacks, such as the Braille blank, is still a blank.
    return FT_Get_Char_Index(face_, utf8::is_space(character) ? U' ' : hollow_square);
}

bool Font::draws(char32_t character) const {
    return FT_Get_Char_Index(face_, character) != 0;
}

float Font::advance(char32_t character) {
    const auto [entry, is_new] = advances_.try_emplace(character);
    if (is_new) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_, glyph_index(character), FT_LOAD_NO_SCALE, &units);
        entry->second = float(units) / face_->units_per_EM + extra_weight / 2;
    }
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t character, int pixel_size, float swell, float shift) {
    FT_Set_Pixel_Sizes(face_, 0, pixel_size);
    if (FT_Load_Glyph(face_, glyph_index(character), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const auto weight = FT_Pos(extra_weight * pixel_size * units_per_pixel);
    FT_Outline_Embolden(&face_->glyph->outline, weight);
    FT_Outline_Translate(&face_->glyph->outline, FT_Pos(shift * units_per_pixel) - weight / 4, -weight / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face_->glyph, &glyph)) return {};
    if (swell > 0) widen(library_, glyph, swell);
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        bitmap = copy_of(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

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
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/text/utf8.h"

namespace {

constexpr char32_t hollow_square = 0x25a1;
constexpr float units_per_pixel = 64;

/// In ems. The face's own bold is too light to read over a battle.
constexpr float extra_weight = 0.03f;

const char* const font_folders[]{"/usr/share/fonts/truetype/nanum", "/usr/share/fonts/nanum", "/usr/share/fonts/TTF"};

/// The faces that may draw what the main face leaves empty, the closest first, each with what it adds to its strokes
/// to match the main face's vowel stems and bars once it is as large.
struct SecondFace {
    const char* file;
    float weight;
};
constexpr SecondFace second_faces[]{{"NanumBarunGothicBold.ttf", 0.01f},
                                    {"NanumGothicBold.ttf", 0.02f},
                                    {"NanumBarunGothic.ttf", 0.04f},
                                    {"NanumGothic.ttf", 0.05f}};

/// Common syllables with a final, as nearly all that the main face leaves empty have, whose outlines in both faces
/// give the size and place that the second face is matched to.
constexpr char32_t measured_syllables[] =
    U"각간갈감강건걸검공국군근글김낙난날남낭넉널님달담당던덕돈동들등말망면명문물민박반발방백번벌법병복본봉북분불"
    U"산살삼상색생선설섬성손송수숙순술숨실심십악안알암앙약양억언얼엄업역연열염영옥온올왕용운울움원월음응일임입잘장"
    U"전절점정족종중즉진질집창책천철청촌총축춘출충칠탑통한할함합항해행향허험혁현협형혼홍확환활황회훈흥힘";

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

/// Whether the entry has an outline: a face may map a character to an entry that draws nothing.
bool has_ink(FT_Face face, unsigned index) {
    return index != 0 && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) && face->glyph->outline.n_contours > 0;
}

/// In ems of the face.
float advance_of(FT_Face face, unsigned index) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &units);
    return float(units) / face->units_per_EM;
}

FT_Face first_to_open(FT_Library library, const std::vector<std::string>& files, std::string* opened = nullptr) {
    FT_Face face = nullptr;
    for (const std::string& file : files)
        if (!FT_New_Face(library, file.c_str(), 0, &face)) {
            if (opened) *opened = file;
            return face;
        }
    return nullptr;
}

}  // namespace

Font::Files Font::usual_files() {
    Files files;
    const char* chosen = std::getenv("HEARTHWALL_FONT");
    if (chosen) files.main = {chosen};
    for (const char* folder : font_folders)
        if (!chosen) files.main.push_back(std::string(folder) + "/NanumSquareRoundB.ttf");
    for (const SecondFace& second : second_faces)
        for (const char* folder : font_folders) files.second.push_back(std::string(folder) + "/" + second.file);
    return files;
}

Font& Font::get() {
    static Font font(usual_files());
    return font;
}

Font::Font(const Files& files) : second_files_(files.second) {
    if (FT_Init_FreeType(&library_)) throw std::runtime_error("FreeType could not be started");
    main_.face = first_to_open(library_, files.main);
    if (!main_.face) {
        FT_Done_FreeType(library_);
        if (files.main.size() == 1)
            throw std::runtime_error(fmt::format("the font {} is missing or is no font", files.main.front()));
        throw std::runtime_error(
            "the font NanumSquareRoundB.ttf is missing: install fonts-nanum, or set HEARTHWALL_FONT to the file");
    }
    main_.weight = extra_weight;
}

Font::~Font() {
    FT_Done_FreeType(library_);
}

const Font::Face* Font::second_face() const {
    // Opened at the first character that the main face leaves empty, which many games never show.
    if (!second_.face && !second_files_.empty()) {
        std::string opened;
        second_.face = first_to_open(library_, second_files_, &opened);
        second_files_.clear();
        // A face of another name is taken at the main face's weight.
        const auto named = std::ranges::find_if(second_faces, [&opened](const SecondFace& second) {
            return std::filesystem::path(opened).filename() == second.file;
        });
        if (second_.face) match_second_face(named == std::end(second_faces) ? extra_weight : named->weight);
    }
    return second_.face ? &second_ : nullptr;
}

void Font::match_second_face(float weight) const {
    second_.weight = weight;
    // The mean box of the syllables' outlines, in ems of each face.
    struct Box {
        double left = 0, bottom = 0, right = 0, top = 0;
    } main, second;
    int count = 0;
    const auto add = [](FT_Face face, Box& sum) {
        FT_BBox box;
        FT_Outline_Get_CBox(&face->glyph->outline, &box);
        const double em = face->units_per_EM;
        sum.left += box.xMin / em, sum.bottom += box.yMin / em, sum.right += box.xMax / em, sum.top += box.yMax / em;
    };
    for (const char32_t syllable : std::u32string_view(measured_syllables)) {
        if (!has_ink(main_.face, FT_Get_Char_Index(main_.face, syllable)) ||
            !has_ink(second_.face, FT_Get_Char_Index(second_.face, syllable)))
            continue;
        add(main_.face, main);
        add(second_.face, second);
        ++count;
    }
    if (count == 0 || second.right <= second.left || second.top <= second.bottom) return;
    // Each face's weight widens its strokes by that much all round, and `rasterise` moves them by a share of it.
    const double grown = (main_.weight - second_.weight) * count;
    second_.across = float((main.right - main.left + grown) / (second.right - second.left));
    second_.upright = float((main.top - main.bottom + grown) / (second.top - second.bottom));
    second_.inset = float(((main.left + main.right) - (second.left + second.right) * second_.across) / 2 / count -
                          grown / count / 4);
    second_.rise = float(((main.bottom + main.top) - (second.bottom + second.top) * second_.upright) / 2 / count -
                         grown / count / 2);
}

const Font::Shape& Font::shape_of(char32_t character) const {
    const auto [place, is_new] = shapes_.try_emplace(character);
    Shape& shape = place->second;
    if (!is_new) return shape;

    const unsigned own = FT_Get_Char_Index(main_.face, character);
    const float own_advance = advance_of(main_.face, own);
    if (has_ink(main_.face, own)) {
        shape = {&main_, own, own_advance, 0, true};
    } else if (utf8::is_space(character)) {
        // Shows nothing whatever the second face gives it (a speck, for the ideographic space), so it never opens
        // that face. One that the main face lacks, such as the Braille blank, is still a blank.
        const unsigned blank = own ? own : FT_Get_Char_Index(main_.face, U' ');
        shape = {&main_, blank, advance_of(main_.face, blank), 0, own != 0};
    } else if (const Face* second = second_face();
               second && has_ink(second->face, FT_Get_Char_Index(second->face, character))) {
        const unsigned index = FT_Get_Char_Index(second->face, character);
        // Where the main face has an entry, its advance is kept, so that a line sets as it would in the main face.
        shape = own ? Shape{second, index, own_advance, second->inset, true}
                    : Shape{second, index, advance_of(second->face, index) * second->across, 0, true};
    } else {
        const unsigned square = FT_Get_Char_Index(main_.face, hollow_square);
        shape = {&main_, square, advance_of(main_.face, square), 0, false};
    }
    return shape;
}

bool Font::draws(char32_t character) const {
    return shape_of(character).drawn;
}

float Font::advance(char32_t character) {
    return shape_of(character).advance + extra_weight / 2;
}

GlyphBitmap Font::rasterise(char32_t character, int pixel_size, float swell, float shift) {
    const Shape& shape = shape_of(character);
    FT_Face face = shape.face->face;
    FT_Set_Pixel_Sizes(face, 0, pixel_size);
    if (FT_Load_Glyph(face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (shape.face != &main_) {
        FT_Matrix matrix{FT_Fixed(shape.face->across * 65536), 0, 0, FT_Fixed(shape.face->upright * 65536)};
        FT_Outline_Transform(&face->glyph->outline, &matrix);
    }
    const auto weight = FT_Pos(shape.face->weight * pixel_size * units_per_pixel);
    const auto pixels = [pixel_size](float ems) { return FT_Pos(ems * pixel_size * units_per_pixel); };
    FT_Outline_Embolden(&face->glyph->outline, weight);
    FT_Outline_Translate(&face->glyph->outline, FT_Pos(shift * units_per_pixel) + pixels(shape.inset) - weight / 4,
                         pixels(shape.face->rise) - weight / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (swell > 0) widen(library_, glyph, swell);
    GlyphBitmap bitmap;
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true))
        bitmap = copy_of(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

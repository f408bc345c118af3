#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;

/// How much of each pixel a character covers.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< of the first pixel from the pen, y down
    std::vector<std::uint8_t> coverage;
};

/// The game's one typeface. Its measures are unhinted and in ems, so a text wraps the same way on every screen and
/// with no screen at all. A character that it lacks is shown as a hollow square, and a blank that it lacks as a space.
class Font {
public:
    static constexpr float line_height = 1.22f;
    static constexpr float baseline = 0.96f;  ///< below the top of a line

    /// Loads the font at the first call, from `$HEARTHWALL_FONT` or the usual folders; throws if it is missing.
    static Font& get();

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float advance(char32_t character);

    /// Whether it has a shape of its own for the character, rather than the hollow square.
    bool draws(char32_t character) const;

    /// `swell` widens the strokes all round and `shift` moves them right, both in pixels.
    GlyphBitmap rasterise(char32_t character, int pixel_size, float swell, float shift);

private:
    Font();
    unsigned glyph_index(char32_t character) const;

    FT_LibraryRec_* library_ = nullptr;
    FT_FaceRec_* face_ = nullptr;
    std::unordered_map<char32_t, float> advances_;
};

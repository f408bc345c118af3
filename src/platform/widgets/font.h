#pragma once

#include <cstdint>
#include <string>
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

/// The game's typeface. Its measures are unhinted and in ems, so a text wraps the same way on every screen and with no
/// screen at all. A character that the main face leaves without a shape (it has no entry for it, or an entry with no
/// outline, as for most of the rarer Korean syllables) and is no blank is drawn from a second face, sized and weighted
/// to stand among the main face's letters. What neither face draws is shown as a hollow square, and a blank as a space.
class Font {
public:
    static constexpr float line_height = 1.22f;
    static constexpr float baseline = 0.96f;  ///< below the top of a line

    /// The files to try for each face, the first that opens being taken. The second face may be missing.
    struct Files {
        std::vector<std::string> main, second;
    };

    /// The main face from `$HEARTHWALL_FONT` or the usual folders, and the second face from the usual folders.
    static Files usual_files();

    /// Loads the fonts at the first call; throws if the main face is missing.
    static Font& get();

    explicit Font(const Files& files);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    float advance(char32_t character);

    /// Whether a face gives the character ink, or it is a blank that the main face has: what a player sees as what
    /// was written, rather than the hollow square.
    bool draws(char32_t character) const;

    /// Whether the second face is open. It costs some 2.2 MB and half a millisecond, so only a character that the main
    /// face leaves without ink, and that is not a blank, opens it.
    bool opened_second_face() const { return second_.face != nullptr; }

    /// `swell` widens the strokes all round and `shift` moves them right, both in pixels.
    GlyphBitmap rasterise(char32_t character, int pixel_size, float swell, float shift);

private:
    struct Face {
        FT_FaceRec_* face = nullptr;
        float weight = 0;               ///< added to the strokes, in ems of the main face
        float across = 1, upright = 1;  ///< scales of its outlines to the main face's ems
        float inset = 0, rise = 0;      ///< where a syllable stands in the main face's place, in its ems, right and up
    };

    /// Which face draws a character, and how.
    struct Shape {
        const Face* face = nullptr;
        unsigned index = 0;
        float advance = 0;  ///< in ems of the main face
        float inset = 0;    ///< in ems, to the right
        bool drawn = false;
    };

    const Shape& shape_of(char32_t character) const;
    const Face* second_face() const;
    void match_second_face(float weight) const;

    FT_LibraryRec_* library_ = nullptr;
    Face main_;
    mutable Face second_;
    mutable std::vector<std::string> second_files_;  ///< until the second face is needed
    mutable std::unordered_map<char32_t, Shape> shapes_;
};

#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "platform/render/gl.h"
#include "platform/widgets/artwork.h"
#include "platform/widgets/rect.h"

/// One texture of glyphs and icons, each rasterised at the very size at which it is shown when it is first needed.
class CanvasAtlas {
public:
    /// Small glyphs are kept at this many places between two pixels, so that their spacing stays even.
    static constexpr int glyph_phases = 3;

    struct Entry {
        Rect uv;
        Rect pixels;  ///< from the pen; empty when there is nothing to draw
    };

    CanvasAtlas();

    const gl::Texture& texture() const { return texture_; }
    Vec2 white() const { return white_; }

    /// `swell` is the width of an outline in pixels, or 0 for the glyph itself.
    const Entry& glyph(char32_t character, int size, float swell, int phase);
    const Entry& icon(const Icon& icon, int size);

    /// Whether something found no room, and was answered with an empty entry. `start_afresh` mends it.
    bool overflowed() const { return overflowed_; }
    void start_afresh();

private:
    struct Shelf {
        int top, height, used;
    };

    /// `rgba` has the alpha multiplied in.
    Entry store(int width, int height, std::span<const std::uint8_t> rgba);
    Shelf* shelf_for(int width, int height);

    gl::Texture texture_;
    int side_ = 1024;
    Vec2 white_;
    std::vector<Shelf> shelves_;
    bool overflowed_ = false;
    std::unordered_map<std::uint64_t, Entry> glyphs_;
    std::map<std::pair<const Icon*, int>, Entry> icons_;
};

#pragma once

#include <string>

#include "platform/render/pixel_buffer.h"

/// Lays captioned tiles out in rows, and writes them as numbered pages: `stem-1.png`, `stem-2.png`...
class ContactSheet {
public:
    ContactSheet(std::filesystem::path stem, int columns, int rows);

    /// A caption may run on over the tiles to its right that have none.
    void add(PixelBuffer tile, std::string caption = {});

    /// Writes the page that is not yet full.
    void finish();

private:
    struct Tile {
        PixelBuffer picture;
        std::string caption;
    };

    std::filesystem::path stem_;
    int columns_;
    int rows_;
    int pages_written_ = 0;
    std::vector<Tile> tiles_;
};

// Says whether a window, as `xwd` wrote it, shows a line of text as a font draws letters: each word apart, each letter
// a shape of its own, and the same word drawn the same wherever it stands. A box whose font draws the letters of the
// line two by two as other glyphs, or not at all, fails.
//
//   hearthwall-read-box WINDOW.xwd "THE LAST LINE OF TEXT" [LINES]
//
// LINES, when given, is how many lines of text the window is to show above its button.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  ///< 0xRRGGBB, row by row

    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

uint32_t big_endian(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

/// Only what an X server of true colour writes: 24 or 32 bits a pixel, in Z format.
std::optional<Image> read_window(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    constexpr size_t header_fields = 25;
    if (bytes.size() < header_fields * 4) {
        why = "too short to be a window";
        return std::nullopt;
    }
    uint32_t field[header_fields];
    for (size_t i = 0; i < header_fields; ++i) field[i] = big_endian(bytes, i * 4);
    const uint32_t header_size = field[0], format = field[2], width = field[4], height = field[5],
                   byte_order = field[7], bits_per_pixel = field[11], bytes_per_line = field[12], colours = field[19];
    constexpr uint32_t z_pixmap = 2, most_side = 1 << 14;
    if (format != z_pixmap || (bits_per_pixel != 24 && bits_per_pixel != 32) || width == 0 || height == 0 ||
        width > most_side || height > most_side || bytes_per_line < width * (bits_per_pixel / 8)) {
        why = "not a window of true colour";
        return std::nullopt;
    }
    const size_t first = size_t(header_size) + size_t(colours) * 12;
    if (first > bytes.size() || (bytes.size() - first) / bytes_per_line < height) {
        why = "cut short";
        return std::nullopt;
    }
    Image image{int(width), int(height), {}};
    image.pixels.reserve(size_t(width) * height);
    const size_t step = bits_per_pixel / 8;
    for (size_t y = 0; y < height; ++y) {
        for (size_t x = 0; x < width; ++x) {
            const size_t at = first + y * bytes_per_line + x * step;
            uint32_t value = 0;
            for (size_t i = 0; i < step; ++i) {
                const size_t byte = byte_order == 0 ? step - 1 - i : i;  // least significant first when 0
                value = value << 8 | uint8_t(bytes[at + byte]);
            }
            image.pixels.push_back(value & 0xffffff);
        }
    }
    return image;
}

double brightness(uint32_t colour) {
    return 0.3 * double(colour >> 16 & 0xff) + 0.59 * double(colour >> 8 & 0xff) + 0.11 * double(colour & 0xff);
}

/// Columns [begin, end) of one run of ink.
struct Span {
    int begin = 0, end = 0;
};

std::vector<std::string> words_of(const std::string& line) {
    std::istringstream in(line);
    return {std::istream_iterator<std::string>(in), {}};
}

/// The ink of the columns of a span, row by row, for comparing two words.
std::vector<bool> shape(const std::vector<std::vector<bool>>& ink, int top, int bottom, Span span) {
    std::vector<bool> seen;
    for (int y = top; y < bottom; ++y)
        for (int x = span.begin; x < span.end; ++x) seen.push_back(ink[size_t(y)][size_t(x)]);
    return seen;
}

int judge(const Image& image, const std::string& line, std::optional<size_t> lines) {
    std::map<uint32_t, int> counts;
    for (const uint32_t pixel : image.pixels) ++counts[pixel];
    const uint32_t ground = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    constexpr double least_contrast = 48;
    std::vector<std::vector<bool>> ink(size_t(image.height), std::vector<bool>(size_t(image.width)));
    std::vector<bool> row_inked(size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const bool inked = std::abs(brightness(image.at(x, y)) - brightness(ground)) > least_contrast;
            ink[size_t(y)][size_t(x)] = inked;
            if (inked) row_inked[size_t(y)] = true;
        }
    }
    // Bands of rows with ink: the lines of text, then the button.
    std::vector<Span> bands;
    for (int y = 0; y < image.height; ++y) {
        if (!row_inked[size_t(y)]) continue;
        if (bands.empty() || bands.back().end != y) bands.push_back({y, y});
        bands.back().end = y + 1;
    }
    if (bands.size() < 2) {
        std::printf("does not read: %zu bands of ink, where lines of text and a button were due\n", bands.size());
        return 1;
    }
    if (lines && bands.size() != *lines + 1) {
        std::printf("does not read: %zu lines of text, where %zu were due\n", bands.size() - 1, *lines);
        return 1;
    }
    const Span band = bands[bands.size() - 2];

    std::vector<Span> runs;
    for (int x = 0; x < image.width; ++x) {
        bool inked = false;
        for (int y = band.begin; y < band.end && !inked; ++y) inked = ink[size_t(y)][size_t(x)];
        if (!inked) continue;
        if (runs.empty() || runs.back().end != x) runs.push_back({x, x});
        runs.back().end = x + 1;
    }
    const std::vector<std::string> words = words_of(line);
    if (words.empty() || runs.size() < words.size()) {
        std::printf("does not read: %zu shapes for %zu words\n", runs.size(), words.size());
        return 1;
    }

    // The spaces of the line are its widest gaps, and clearly wider than any between letters.
    std::vector<int> gaps;
    for (size_t i = 1; i < runs.size(); ++i) gaps.push_back(runs[i].begin - runs[i - 1].end);
    std::vector<int> widest = gaps;
    std::ranges::sort(widest, std::greater{});
    const size_t spaces = words.size() - 1;
    const int narrowest_space = spaces > 0 ? widest[spaces - 1] : 0;
    const int widest_between_letters = spaces < widest.size() ? widest[spaces] : 0;
    if (spaces > 0 && 2 * narrowest_space < 3 * widest_between_letters) {
        std::printf("does not read: the ink does not part into %zu words (gaps of %d and %d pixels)\n", words.size(),
                    narrowest_space, widest_between_letters);
        return 1;
    }

    // Each word a shape for each letter, give or take letters that touch or come in two parts.
    std::vector<Span> word_spans;
    std::vector<size_t> shapes;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (i == 0 || gaps[i - 1] >= narrowest_space) {
            word_spans.push_back(runs[i]);
            shapes.push_back(0);
        }
        word_spans.back().end = runs[i].end;
        ++shapes.back();
    }
    if (word_spans.size() != words.size()) {
        std::printf("does not read: the ink parts into %zu words, where the line has %zu\n", word_spans.size(),
                    words.size());
        return 1;
    }
    size_t letters = 0, shapes_seen = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        letters += words[i].size();
        shapes_seen += shapes[i];
        if (4 * shapes[i] < 3 * words[i].size() || shapes[i] > 2 * words[i].size()) {
            std::printf("does not read: \"%s\" is drawn as %zu shapes\n", words[i].c_str(), shapes[i]);
            return 1;
        }
    }
    for (size_t i = 0; i < words.size(); ++i) {
        for (size_t j = i + 1; j < words.size(); ++j) {
            const bool same_look =
                word_spans[i].end - word_spans[i].begin == word_spans[j].end - word_spans[j].begin &&
                shape(ink, band.begin, band.end, word_spans[i]) == shape(ink, band.begin, band.end, word_spans[j]);
            if ((words[i] == words[j]) != same_look) {
                std::printf("does not read: \"%s\" and \"%s\" are drawn %s\n", words[i].c_str(), words[j].c_str(),
                            same_look ? "alike" : "unlike");
                return 1;
            }
        }
    }
    std::printf("reads: %zu words, %zu shapes for %zu letters, spaces of %d pixels or more\n", words.size(),
                shapes_seen, letters, narrowest_space);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s WINDOW.xwd \"THE LAST LINE OF TEXT\" [LINES]\n", argv[0]);
        return 2;
    }
    std::optional<size_t> lines;
    if (argc == 4) {
        char* end = nullptr;
        lines = std::strtoul(argv[3], &end, 10);
        if (*argv[3] == '\0' || *end != '\0') {
            std::fprintf(stderr, "%s: LINES is a count, not %s\n", argv[0], argv[3]);
            return 2;
        }
    }
    std::string why;
    const std::optional<Image> image = read_window(argv[1], why);
    if (!image) {
        std::fprintf(stderr, "%s: %s\n", argv[1], why.c_str());
        return 2;
    }
    return judge(*image, argv[2], lines);
}

/*
 * Encodes a picture as a PNG file from tightly packed pixels of three bytes.
 */
#include "platform/render/pixel_buffer.h"

#include <stb_image_write.h>

#include <fstream>

void PixelBuffer::save_png(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, size.width, size.height, 3, pixels.data(), 0);
    // Flushing here brings out write errors that the stream's destructor would swallow.
    if (!encoded || !stream.flush()) throw std::runtime_error("cannot write " + file.string());
}

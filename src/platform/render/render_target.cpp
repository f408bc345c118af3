/*
 * Makes an off-screen framebuffer and gets its picture out again. A target with several samples
 * owns a second, plain one, and both copying and reading go through it, because samples have to be
 * averaged before pixels can be read. The plain one is refreshed at each request, so a picture
 * resolved earlier changes with the next.
 */
#include "platform/render/render_target.h"

#include <fmt/format.h>

RenderTarget::RenderTarget(PixelSize size, int samples) : RenderTarget(size, samples, true) {}

RenderTarget::RenderTarget(PixelSize size, int samples, bool with_depth) : size_(size) {
    // Only colours are resolved, so the picture that they are resolved into has no depth to keep.
    if (samples > 1) resolved_.reset(new RenderTarget(size, 1, false));
    GLint most_samples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
    const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Asking for 8 where the driver manages 4 gives 4. A count of 0 makes an ordinary buffer
        // without multisampling.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, most_samples) : 0, format,
                                         size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attach(colour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (with_depth) attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", size.width, size.height));
    }
}

void RenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.width, size_.height);
}

const RenderTarget& RenderTarget::resolved() const {
    if (!resolved_) return *this;
    // This also leaves the resolved framebuffer bound, whereas a target with one sample returns
    // itself and binds nothing.
    blit_to(resolved_->framebuffer_);
    return *resolved_;
}

void RenderTarget::copy_to(GLuint framebuffer) const {
    resolved().blit_to(framebuffer);
}

void RenderTarget::blit_to(GLuint framebuffer) const {
    const auto [width, height] = size_;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles are the same size, as GL demands when samples are averaged in a blit.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

PixelBuffer RenderTarget::read() const {
    const auto [width, height] = size_;
    std::vector<std::array<std::uint8_t, 4>> bottom_up(std::size_t(width) * height);
    resolved().bind();
    // Four bytes a pixel keep rows on GL's default alignment of 4, so no padding gets between them
    // at any width.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());

    PixelBuffer picture{size_};
    picture.pixels.reserve(bottom_up.size());
    // GL hands over the bottom row first and PixelBuffer wants the top one first. Alpha is
    // dropped.
    for (int y = height - 1; y >= 0; --y) {
        for (const auto& pixel : std::span(bottom_up).subspan(std::size_t(y) * width, width)) {
            picture.pixels.push_back({pixel[0], pixel[1], pixel[2]});
        }
    }
    return picture;
}

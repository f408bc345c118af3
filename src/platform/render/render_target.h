#pragma once

#include <memory>

#include "platform/render/gl.h"
#include "platform/render/pixel_buffer.h"

/// A surface to draw on, with colour and depth, that is not on any screen.
class RenderTarget {
public:
    /// `samples` above 1 smooths edges, as far as the driver can. Throws when the driver cannot make it.
    RenderTarget(PixelSize size, int samples);

    PixelSize size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }

    void bind() const;

    /// Copies into a framebuffer of the same size, and leaves that one bound.
    void copy_to(GLuint framebuffer) const;

    /// The same picture with its samples averaged.
    const RenderTarget& resolved() const;

    PixelBuffer read() const;

private:
    RenderTarget(PixelSize size, int samples, bool with_depth);

    void blit_to(GLuint framebuffer) const;

    PixelSize size_;
    gl::Renderbuffer colour_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
    /// Samples can only be resolved into the same format, which a window's need not be.
    std::unique_ptr<RenderTarget> resolved_;
};

#pragma once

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

    /// Resolves the samples into a framebuffer of the same size, and leaves that one bound.
    void copy_to(GLuint framebuffer) const;

    /// Only for a target of one sample.
    PixelBuffer read() const;

private:
    PixelSize size_;
    gl::Renderbuffer colour_;
    gl::Renderbuffer depth_;
    gl::Framebuffer framebuffer_;
};

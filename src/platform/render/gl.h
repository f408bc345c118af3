#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

// Owners of OpenGL objects, and the few steps that every pass takes. All need a current context.
namespace gl {

/// One OpenGL object, made with its owner and deleted with it.
template <void (*generate)(GLsizei, GLuint*), void (*destroy)(GLsizei, const GLuint*)>
class Handle {
public:
    Handle() { generate(1, &name_); }
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~Handle() { destroy(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Shader text in pieces, so that shaders can share some. The version line is added.
using Source = std::initializer_list<std::string_view>;

/// A linked pair of shaders. Its uniform block, if it has one, reads binding 0. Throws when the driver refuses it.
class Program {
public:
    Program(Source vertex, Source fragment);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name_); }

    void use() const { glUseProgram(name_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(name_, name); }

    /// Makes the named sampler read a texture unit.
    void sample(const char* name, int unit) const;

private:
    GLuint name_;
};

template <class Items>
void upload(GLenum target, const Buffer& buffer, const Items& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(std::span(items).size_bytes()), items.data(), usage);
}

/// Feeds a shader input from the bound buffer. Bytes are read as 0..1.
void attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

void bind(int unit, const Texture& texture);

/// Sets how the bound texture is read.
void filter(GLenum shrinking, GLenum growing, GLenum wrap);

/// Front faces only, tested against and written to the depth. Blending is off, but set for premultiplied colours.
void set_for_solids();
/// Both faces, blended, tested against the depth but not written to it.
void set_for_sprites();

}  // namespace gl

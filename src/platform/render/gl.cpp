/*
 * Builds shader programs and wraps state calls that passes repeat. The Program constructor
 * attaches both stages, links them, and turns a failure of either step into an exception that
 * carries the driver's log. The free functions act on whatever is bound: filter on the texture
 * last given to bind, attribute on the current array buffer and vertex array. Sprite state changes
 * only part of the solid state, so set_for_sprites relies on the depth test and blend function
 * that set_for_solids left.
 */
#include "platform/render/gl.h"

#include <stdexcept>
#include <string>

namespace gl {

namespace {

std::runtime_error refusal(GLuint name, decltype(glGetShaderInfoLog) read_log) {
    char log[512] = "";
    read_log(name, sizeof log, nullptr, log);
    const std::string text = log;
    // A log without a line break is kept whole, since find then gives npos.
    return std::runtime_error("the graphics driver refused a shader: " + text.substr(0, text.find('\n')));
}

void attach(GLuint program, GLenum stage, Source pieces) {
    // GLSL ES wants the version line first, and gives fragment shaders no default float precision.
    std::string text = "#version 300 es\nprecision highp float;\n";
    for (const std::string_view piece : pieces) text += piece;
    const char* characters = text.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on with the program

    GLint compiled = 0;
    // While attached, the shader is only marked for deletion, so its name still answers here.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw refusal(shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(Source vertex, Source fragment) : name_(glCreateProgram()) {
    attach(name_, GL_VERTEX_SHADER, vertex);
    attach(name_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name_);

    GLint linked = 0;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (!linked) throw refusal(name_, glGetProgramInfoLog);
}

void Program::sample(const char* name, int unit) const {
    use();
    // A name that the linked program does not use gives -1, which glUniform1i ignores.
    glUniform1i(uniform(name), unit);
}

void attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 arrives as 1.0.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, GLsizei(stride),
                          reinterpret_cast<const void*>(offset));
}

void bind(int unit, const Texture& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void filter(GLenum shrinking, GLenum growing, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(shrinking));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GLint(growing));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

void set_for_solids() {
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void set_for_sprites() {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

}  // namespace gl

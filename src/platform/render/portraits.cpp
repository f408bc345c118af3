/*
 * Draws a model once in a small studio, copies the result into the next free square of an atlas
 * page, and remembers the place by the model's address. A page holds 16 pictures.
 */
#include "platform/render/portraits.h"

namespace {

constexpr int side = 256;
constexpr int across = 4;
constexpr int mip_levels = 4;

gl::Texture blank_page() {
    gl::Texture page;
    gl::bind(pass_unit, page);
    const std::vector<std::uint32_t> clear(side * across * side * across);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side * across, side * across, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    // Stops at 32 pixels a picture. In much smaller levels neighbouring pictures would run
    // together.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mip_levels - 1);
    gl::filter(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP_TO_EDGE);
    return page;
}

}  // namespace

Portrait Portraits::of(const Model& model) {
    if (const auto known = taken_.find(&model); known != taken_.end()) return known->second;

    GLint framebuffer = 0, viewport[4];
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Portrait portrait = take(model);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glDisable(GL_DEPTH_TEST);
    return taken_[&model] = portrait;
}

Portrait Portraits::take(const Model& model) {
    if (!studio_) studio_.emplace(PixelSize{side, side});
    const ModelDraw sitter{.model = &model, .playback = rest_playback(model.data())};
    studio_->draw({&sitter, 1}, studio_->frame(posed_corners(model.data(), sitter.playback)), {0, 0, 0, 0});
    studio_->stage().resolved().bind();

    // The count must not yet include this model, so of() stores the portrait only after this
    // returns. With 6 taken, the next goes to column 2, row 1.
    const int place = int(taken_.size()) % (across * across), column = place % across, row = place / across;
    if (place == 0) pages_.push_back(blank_page());
    gl::bind(pass_unit, pages_.back());
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, column * side, row * side, 0, 0, side, side);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Texture rows go upwards, so the top edge is row + 1: that same place runs from (0.5, 0.5) to
    // (0.75, 0.25).
    return {pages_.back(), Vec2(column, row + 1) / float(across), Vec2(column + 1, row) / float(across)};
}

#pragma once

#include "platform/render/studio.h"

/// Where a model's picture is: a square with a transparent background and premultiplied colours.
struct Portrait {
    GLuint texture;
    Vec2 top_left;  ///< texture coordinates
    Vec2 bottom_right;
};

/// Pictures of models for the widgets, each drawn into an atlas the first time that it is asked for.
class Portraits {
public:
    /// Ask before setting up a draw: a first request keeps the framebuffer and the viewport, but no other GL state.
    Portrait of(const Model& model);

private:
    Portrait take(const Model& model);

    std::optional<Studio> studio_;
    std::vector<gl::Texture> pages_;
    std::unordered_map<const Model*, Portrait> taken_;
};

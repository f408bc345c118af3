#pragma once

#include "platform/render/canvas_atlas.h"
#include "platform/render/canvas_mesh.h"

class Portraits;
class Scene;

/// The last pass of a frame: the floating texts and the canvas. They are gathered into one mesh, which is drawn in as
/// many calls as the clipping rectangle or the texture changes.
class CanvasPainter : private Easel {
public:
    explicit CanvasPainter(Portraits& portraits);

    /// Paints over the bound framebuffer, whose viewport is `size` pixels.
    void paint(const Scene& scene, Vec2 size);

private:
    struct Batch {
        GLuint texture;  ///< 0 for plain colour
        Rect clip;
        std::size_t first_index;
    };

    void draw(const RoundedBox& box) override;
    void draw(const Imprint& imprint) override;
    void draw(const Lettering& lettering) override;
    void clip(const Rect& rect) override { clip_ = rect; }

    void gather(const Scene& scene, Vec2 size);
    void add_letters(const Lettering& lettering, Colour colour, float outline);
    void use_texture(GLuint texture);
    void submit(Vec2 size);

    Portraits& portraits_;
    CanvasAtlas atlas_;
    CanvasMesh mesh_;
    std::vector<Batch> batches_;
    Rect clip_;

    gl::Program textured_;
    gl::Program plain_;
    gl::VertexArray layout_;
    gl::Buffer corner_buffer_;
    gl::Buffer index_buffer_;
};

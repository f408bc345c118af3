#pragma once

#include "platform/render/canvas_painter.h"
#include "platform/render/model_pass.h"
#include "platform/render/portraits.h"
#include "platform/render/render_target.h"
#include "platform/render/sky_pass.h"
#include "platform/render/water_pass.h"

class ModelView;
class Scene;

struct RenderQuality {
    int samples = 4;
    int shadow_side = 2048;
    bool soft_shadows = true;
    /// Hands the solid world to the driver as soon as it is sent. A software renderer then fills its pixels on its
    /// own threads while the rest of the frame is sent, where it would otherwise wait for the whole frame.
    bool flush_after_solids = false;

    /// The best on a graphics card, and cheaper shadows on a software renderer.
    static RenderQuality for_this_driver();
};

/// What the last frame's world took.
struct RenderCost {
    int calls = 0;
    int triangles = 0;  ///< of models, shadows included
};

/// Draws a scene as its camera sees it: shadows, models, water, sky and sprites, and then the widgets over them. It
/// only reads the scene, so drawing more or less often changes nothing in the game. Needs a current OpenGL ES 3
/// context.
class Renderer {
public:
    explicit Renderer(const RenderQuality& quality);

    void draw(const Scene& scene, GLuint framebuffer, PixelSize size);

    /// Gives up smooth edges, which on a slow machine are half the cost of a frame.
    void stop_multisampling();

    const RenderCost& cost() const { return cost_; }

private:
    void draw_world(const Scene& scene, Viewpoint view, GLuint framebuffer, PixelSize size);
    void list_models(const Scene& scene);
    void list_attachments(const ModelView& view, ModelDraw carrier);

    RenderQuality quality_;
    FrameLighting lighting_;
    ShadowMap shadows_;
    ModelPass models_;
    WaterPass water_;
    SkyPass sky_;
    SpritePass sprite_pass_;
    Portraits portraits_;
    CanvasPainter canvas_{portraits_};
    std::optional<RenderTarget> multisampled_;

    std::vector<ModelDraw> draws_;
    SpriteBatch sprites_;
    RenderCost cost_;
};

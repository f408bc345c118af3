/*
 * Small builders for health bars, waiting bursts, shot shadows and the look of an arrow. They
 * attach children or components to the object they are given, and leave it to the caller to place,
 * scale or store the result.
 */
#include "scenes/offence/fittings.h"

#include "content/kit/palette.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"

HealthBar& fit_health(HitPoints& health, ModelView& figure, float bar_height, Colour colour, float bar_width) {
    health.figure = figure;
    // The figure's offset is read here once, so set it before this call. An offset of {0.2, 0,
    // -0.3} with a height of 1.25 puts the bar at {0.2, 1.25, -0.3}, over the model as drawn.
    health.HP_bar =
        figure.object().add_child("health", with_y(figure.offset, bar_height)).add<HealthBar>(colour, bar_width);
    return *health.HP_bar;
}

Object& add_burst(Object& holder, const Effect& effect, float scale, Colour dye) {
    Object& burst = holder.add_hidden_child("burst").set_position(lane::at(0, 0));
    burst.add<EffectView>(effect, dye).scaled(scale);
    return burst;
}

Object& add_shot_shadow(Object& holder) {
    Object& shadow = holder.add_hidden_child("shadow", {0, lane::shadow_posy, 0});
    shadow.add<GroundMark>(MarkShape::shadow, palette::black.with_alpha(0.3f), 0.3f);
    return shadow;
}

void look_like_arrow(Object& shot, const Model& arrow) {
    shot.add<ModelView>(arrow).scaled(0.8f).casts_shadow = false;
    shot.add<TrailView>(palette::white.with_alpha(0.5f), 0.05f, 0.2f);
}

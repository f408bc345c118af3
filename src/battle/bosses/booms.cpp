/*
 * Bursts a planted charge when its fuse runs out, shaking the camera and setting off each of its
 * rocks.
 */
#include "battle/bosses/booms.h"

#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

namespace {

// As long as the default shake of Booms, 0.1 fading in and 1.9 fading out.
constexpr float shaking_time = 2;

}  // namespace

void Boom_RockFly::Boom() {
    frame->Sound(random().one_in(2) ? Sound_clip::sword_fall_1 : Sound_clip::sword_fall_2);
    object().need<ModelView>().model = nullptr;
    paircle->play();
    after(shaking_time, [this] { Stop(); });
}

void Booms::on_enable() {
    after(fuse, [this] { Booming(); });
}

void Booms::Booming() {
    camera_shsh->shake_here(shake);
    particle->play();
    for (Boom_RockFly* rock : Rock) rock->Boom();
    hide();
}

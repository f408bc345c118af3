/*
 * Works out where a model stands, which clip it and its attachments play, and how strong its flash
 * is. Wiring looks up the `Animator` and fixes the phase; after that the poses and the flash are
 * derived from the scene's clocks when asked for, with nothing to advance at each step.
 */
#include "platform/visuals/model_view.h"

#include "platform/animation/animator.h"

namespace {

// In real time, so that a flash is as plain at any game speed and does not freeze in a pause.
constexpr float flash_length = 0.14f;
// Longer than the flash itself, so repeated calls leave a dark gap of 0.16 seconds between
// flashes.
constexpr float flash_period = 0.3f;
constexpr float flash_strength = 0.7f;

}  // namespace

Mat4 placement(Vec3 offset, Vec3 turn, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(euler(turn));
    // Scaling the columns of the rotation applies the scale first, along the model's own axes.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{offset, 1};
    return matrix;
}

ModelView& ModelView::lowered(float height) {
    offset.y = -height;
    return *this;
}

ModelView& ModelView::turned(float yaw) {
    turn.y = yaw;
    return *this;
}

ModelView& ModelView::scaled(float factor) {
    scale = Vec3{factor};
    return *this;
}

void ModelView::flash(Colour colour) {
    if (scene().time.real - flashed_at_ < flash_period) return;
    flash_colour_ = colour;
    flashed_at_ = scene().time.real;
}

Colour ModelView::present_flash() const {
    // Halfway through, at 0.07 seconds, the alpha is 0.5 * 0.7 = 0.35. Later ages go negative here
    // and are clamped to 0.
    const float left = 1 - float(scene().time.real - flashed_at_) / flash_length;
    return flash_colour_.with_alpha(clamp01(left) * flash_strength);
}

ModelView& ModelView::attach(Attachment attachment) {
    // Removing the old entry first keeps one attachment to a bone, and since a null model is not
    // added, `playback_of` can rely on `model` being set.
    std::erase_if(attachments_, [&](const Attachment& old) { return old.bone == attachment.bone; });
    if (attachment.model) attachments_.push_back(std::move(attachment));
    return *this;
}

Mat4 ModelView::matrix() const {
    const bool as_it_is = offset == Vec3{} && turn == Vec3{} && scale == Vec3{1};
    return as_it_is ? object().matrix() : object().matrix() * placement(offset, turn, scale);
}

Playback ModelView::playback() const {
    if (animator_) return animator_->playback();
    return model ? idling(*model) : Playback{};
}

Playback ModelView::playback_of(const Attachment& attachment) const {
    const ModelData& carried = attachment.model->data();
    const Playback carrier = playback();
    const Clip* same = carrier.clip ? carried.clip(carrier.clip->name) : nullptr;
    // Taking over the carrier's `at` keeps the two in step.
    return same ? Playback{same, carrier.at} : idling(*attachment.model);
}

Playback ModelView::idling(const Model& idler) const {
    const std::vector<Clip>& clips = idler.data().clips;
    if (clips.empty()) return {};
    // `at` is a share of the clip: for a clip of 2 seconds at game time 5 with a phase of 0.25,
    // 2.75 wraps to 0.75.
    return {&clips.front(), float(std::fmod(scene().time.game / clips.front().length + phase_, 1.0))};
}

void ModelView::on_wire() {
    animator_ = object().get<Animator>();
    // Drawn from the position at wiring, so the phase stays the same when the object moves later.
    phase_ = glm::fract(dot(position(), Vec3{0.731f, 0.173f, 0.419f}));
}

void ModelView::check_wiring() const {
    for (const Attachment& attachment : attachments_) {
        if (model && model->data().bone_index(attachment.bone) < 0) {
            object().fail(model->name() + " has no bone named " + attachment.bone);
        }
    }
}

#pragma once

#include "platform/animation/pose.h"
#include "platform/scene/colour.h"
#include "platform/scene/scene.h"

class Animator;

/// A model carried by a bone of another: a weapon in a hand, a rider on a back. Its origin sits at the bone's pivot.
/// It plays its own clip of the name that its carrier plays, or else its first.
struct Attachment {
    std::string bone;
    const Model* model = nullptr;
    Vec3 offset{};
    Vec3 turn{};  ///< Euler angles
    float scale = 1;
};

/// Shows a model at its object. The `Animator` on the same object poses it; without one, a model that has clips
/// loops its first at no cost to the simulation.
///
///     object.add<ModelView>(models::slime, palette::poison).lowered(0.4f);
class ModelView : public Listed<ModelView> {
public:
    ModelView() = default;
    explicit ModelView(const Model& model, Colour dye = {}) : model(&model), dye(dye) {}

    const Model* model = nullptr;  ///< may be swapped at any time; null shows nothing
    Colour dye;                    ///< colours the dyed parts of the model and of its attachments
    Colour tint;                   ///< colours all of it; an alpha below 1 lets the background through
    float glow = 0;                ///< 1: shines by itself, unlit
    bool casts_shadow = true;

    // How the model stands in its object's space.
    Vec3 offset{};
    Vec3 turn{};  ///< Euler angles; a yaw of 180 makes it face -z
    Vec3 scale{1};

    /// For an object whose pivot floats this far above the model's feet.
    ModelView& lowered(float height);
    ModelView& turned(float yaw);
    ModelView& scaled(float factor);

    /// Lights the model up for a moment, as when it is hit. Asked for every step, it blinks.
    void flash(Colour colour = {});

    /// Replaces what that bone carries; a null model takes it away.
    ModelView& attach(Attachment attachment);
    ModelView& attach(std::string bone, const Model& carried) { return attach({std::move(bone), &carried}); }
    std::span<const Attachment> attachments() const { return attachments_; }

    /// From the model's space to the world's.
    Mat4 matrix() const;
    Playback playback() const;
    Playback playback_of(const Attachment& attachment) const;
    /// The flash's colour, with its present strength as the alpha.
    Colour present_flash() const;

private:
    void on_wire() override;
    void check_wiring() const override;

    Playback idling(const Model& idler) const;

    const Animator* animator_ = nullptr;
    std::vector<Attachment> attachments_;
    Colour flash_colour_;
    double flashed_at_ = -1;
    float phase_ = 0;  ///< keeps neighbours out of step
};

/// The matrix that scales, turns by Euler angles and then moves.
Mat4 placement(Vec3 offset, Vec3 turn, Vec3 scale);

#pragma once

#include <initializer_list>

#include "platform/animation/pose.h"
#include "platform/scene/scene.h"

/// Plays a model's clips and fires their events. It is game state, since blows land on clip events, so it runs with
/// or without a window. Parameters choose the clip (see `Clip`); `play` and `cross_fade` choose one by name, until it
/// ends or the parameters call for another. Hiding the object rewinds it and keeps the parameters.
class Animator : public Listed<Animator> {
public:
    explicit Animator(const Model& model) : model_(&model) {}

    const Model& model() const { return *model_; }
    /// Swaps to a model with the same events, such as another grade, and starts from rest.
    void set_model(const Model& model);

    void set(std::string_view parameter, bool value) { set_value(parameter, value ? 1 : 0); }
    void set(std::string_view parameter, float value) { set_value(parameter, value); }
    bool flag(std::string_view parameter) const { return value(parameter) != 0; }
    /// Makes room, besides the parameters that the clips read, for those that the owner sets whether or not a clip
    /// reads them, so that setting one for the first time in battle does not allocate. Made when the owner is wired.
    void make_room_for(std::initializer_list<std::string_view> set_by_code);
    float value(std::string_view parameter, float unset = 0) const;

    /// Starts a clip from its beginning.
    void play(std::string_view clip);
    /// Blends into a clip, unless it is the one playing.
    void cross_fade(std::string_view clip, float duration = usual_fade);
    bool is_playing(std::string_view clip) const;

    /// Binds a clip event. A scene fails to load while an event of the model is bound to nothing.
    void on(std::string event, std::function<void()> handler);
    /// For a model on show, or one borrowed for another job: its unbound events are let pass.
    void ignore_other_events() { ignores_other_events_ = true; }

    const Playback& playback() const { return playback_; }
    void advance(float time);

    /// Scales every clip.
    float speed = 1;

private:
    static constexpr float usual_fade = 0.12f;

    struct Parameter {
        std::string name;
        float value;
    };

    struct Binding {
        std::string event;
        std::function<void()> handler;
    };

    void on_wire() override;
    void check_wiring() const override;
    void on_disable() override { rewind(); }

    void set_value(std::string_view parameter, float value);
    const Clip& clip_named(std::string_view name) const;
    void rewind();
    void begin(const Clip* clip, float fade);
    void follow_parameters();
    bool fire_events(float from, float to);
    void reach_end(float overrun);

    const Model* model_;
    Playback playback_;
    const Clip* called_for_ = nullptr;
    float fade_duration_ = 0;
    unsigned clips_begun_ = 0;
    bool parameters_changed_ = true;
    bool chosen_by_name_ = false;
    bool ended_ = false;
    bool ignores_other_events_ = false;
    std::vector<Parameter> parameters_;
    std::vector<Binding> bindings_;
};

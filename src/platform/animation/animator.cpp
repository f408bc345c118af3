/*
 * Moves a clip forward in time and settles which clip plays, by parameters or by name. Setting a
 * parameter only marks the choice as out of date; follow_parameters makes it anew at the next
 * advance, play or cross_fade. After that, advance moves the playback, fires the events it passed
 * and deals with the clip's end. Handlers run in the middle of this and may begin another clip, so
 * a count of begun clips tells whether the step may go on.
 */
#include "platform/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>

void Animator::set_model(const Model& model) {
    // The playback points at clips inside the old model's data, so a change of model has to drop
    // them. Setting the same model again lets its clip play on.
    if (std::exchange(model_, &model) != &model) rewind();
}

void Animator::set_value(std::string_view parameter, float value) {
    const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
    if (found == parameters_.end())
        parameters_.push_back({std::string(parameter), value});
    else if (std::exchange(found->value, value) == value)
        return;
    parameters_changed_ = true;
}

float Animator::value(std::string_view parameter, float unset) const {
    const auto found = std::ranges::find(parameters_, parameter, &Parameter::name);
    return found == parameters_.end() ? unset : found->value;
}

const Clip& Animator::clip_named(std::string_view name) const {
    if (const Clip* clip = model_->data().clip(name)) return *clip;
    object().fail(fmt::format("the model {} has no clip \"{}\"", model_->name(), name));
}

void Animator::play(std::string_view clip) {
    // A pending parameter change is settled first. Left for the next advance, it could clear
    // chosen_by_name_ and replace the clip just asked for.
    follow_parameters();
    begin(&clip_named(clip), 0);
    chosen_by_name_ = true;
}

void Animator::cross_fade(std::string_view clip, float duration) {
    follow_parameters();
    // A clip of this name that is held in its last pose also counts as playing here and is not
    // restarted; only play does that.
    if (!playback_.clip || playback_.clip->name != clip) begin(&clip_named(clip), duration);
    chosen_by_name_ = true;
}

bool Animator::is_playing(std::string_view clip) const {
    return playback_.clip && playback_.clip->name == clip && !ended_;
}

void Animator::on(std::string event, std::function<void()> handler) {
    std::erase_if(bindings_, [&](const Binding& binding) { return binding.event == event; });
    bindings_.push_back({std::move(event), std::move(handler)});
}

/// Makes room for every parameter that the clips read, so that a unit's first moves in battle allocate nothing.
void Animator::on_wire() {
    make_room_for({});
}

void Animator::make_room_for(std::initializer_list<std::string_view> set_by_code) {
    std::vector<std::string_view> names;
    const auto note = [&](std::string_view name) {
        if (!name.empty() && std::ranges::find(names, name) == names.end()) names.push_back(name);
    };
    for (const Clip& clip : model_->data().clips)
        for (const std::string* name : {&clip.when, &clip.speed}) note(*name);
    for (std::string_view name : set_by_code) note(name);
    // Reserving never shrinks the vector, so the call from on_wire with an empty list keeps the
    // room that an owner made earlier.
    parameters_.reserve(names.size());
}

void Animator::check_wiring() const {
    if (ignores_other_events_) return;
    for (const Clip& clip : model_->data().clips)
        for (const ClipEvent& event : clip.events)
            if (std::ranges::find(bindings_, event.name, &Binding::event) == bindings_.end())
                object().fail(fmt::format("nothing handles the event \"{}\" of {}", event.name, model_->name()));
}

void Animator::rewind() {
    // This also raises clips_begun_, which is how fire_events learns that a handler hid the
    // object.
    begin(nullptr, 0);
    called_for_ = nullptr;
    chosen_by_name_ = false;
    parameters_changed_ = true;
}

void Animator::begin(const Clip* clip, float fade) {
    // The old clip stays frozen at the point it had reached while its weight falls from 1. A fade
    // begun during another drops the clip that was already fading out.
    playback_ = fade > 0 && playback_.clip ? Playback{clip, 0, playback_.clip, playback_.at, 1} : Playback{clip};
    fade_duration_ = fade;
    ended_ = false;
    ++clips_begun_;
}

void Animator::follow_parameters() {
    if (std::exchange(parameters_changed_, false)) {
        const std::vector<Clip>& clips = model_->data().clips;
        const Clip* choice = clips.empty() ? nullptr : &clips.front();
        for (const Clip& clip : clips)
            if (!clip.when.empty() && flag(clip.when)) choice = &clip;
        // Only a different choice ends a clip chosen by name; a change that calls for the same
        // clip as before leaves it alone.
        if (std::exchange(called_for_, choice) != choice) chosen_by_name_ = false;
    }
    const Clip* playing = playback_.clip;
    if (chosen_by_name_ || playing == called_for_) return;
    // Both pointers lie in one vector, so the greater is later in the list. While the clip at
    // index 3 must finish, a call for index 5 cuts in but one for index 1 waits.
    if (!playing || !playing->finish || ended_ || called_for_ > playing) begin(called_for_, usual_fade);
}

void Animator::advance(float time) {
    follow_parameters();
    const Clip* clip = playback_.clip;
    // The weight is above 0 only after a begin with a positive fade, so the division is sound. It
    // comes before the return below so that a fade into a held clip still completes.
    if (playback_.fading_weight > 0) playback_.fading_weight -= time / fade_duration_;
    if (!clip || ended_) return;

    const float pace = speed * (clip->speed.empty() ? 1 : value(clip->speed, 1));
    const float from = playback_.at, to = from + time * pace / clip->length;
    playback_.at = std::min(to, 1.f);
    if (fire_events(from, to) && to >= 1) reach_end(to - 1);
}

/// False when a handler has hidden the object or begun another clip.
bool Animator::fire_events(float from, float to) {
    const unsigned playing = clips_begun_;
    for (const ClipEvent& event : playback_.clip->events) {
        // The window takes in its start but not its end, so in a step from 0.4 to 0.5 an event at
        // 0.5 waits for the next step and fires once. A step that reaches the end also takes
        // events at 1.
        if (event.at < from || (event.at >= to && to < 1)) continue;
        const auto binding = std::ranges::find(bindings_, event.name, &Binding::event);
        if (binding != bindings_.end()) binding->handler();
        if (clips_begun_ != playing) return false;
    }
    return true;
}

void Animator::reach_end(float overrun) {
    const Clip* clip = playback_.clip;
    if (clip->end == ClipEnd::hold) {
        ended_ = true;
        return;
    }
    if (clip->end == ClipEnd::leave) chosen_by_name_ = false;
    if (!chosen_by_name_ && clip != called_for_) return begin(called_for_, usual_fade);

    // A step that reached 1.05 starts over at 0.05, and the events before that point fire now,
    // since the next step begins there.
    playback_.at = std::fmod(overrun, 1.f);
    fire_events(0, playback_.at);
}

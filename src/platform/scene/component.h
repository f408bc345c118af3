#pragma once

#include <functional>

#include "platform/scene/object.h"
#include "platform/scene/random.h"
#include "platform/scene/roster.h"
#include "platform/scene/routine.h"

/// A behaviour or a look attached to an object. Override the hooks that you need: one that is not overridden drops
/// out of its list at its first call, and a component of a hidden object is in no list at all.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Scene& scene() const { return object_->scene(); }
    Vec3 position() const { return object_->position(); }
    bool shown() const { return object_->shown(); }
    bool active() const { return object_->active(); }
    void set_shown(bool shown) { object_->set_shown(shown); }
    void show() { object_->show(); }
    void hide() { object_->hide(); }

    /// The game time that this step covers: 0 while the game is paused.
    float frame_time() const;
    Random& random() const;
    /// The text for the player's language.
    const char* tr(const char* korean, const char* english) const;
    /// Expires when the component is deleted.
    std::weak_ptr<void> lifetime();

    /// Runs a routine's first stretch now, and the rest until the object is hidden. Does nothing on a hidden object.
    RoutineHandle start(Routine routine);
    /// As above, in place of the routine that `handle` names.
    void start(RoutineHandle& handle, Routine routine);
    /// As above, but the routine goes on while the object is hidden, and only its handle stops it.
    void start_held(RoutineHandle& handle, Routine routine);
    /// Stops what `start` began. Held routines and delayed calls go on.
    void stop_routines();

    /// Makes a call after a delay in game time, whether or not the object is shown by then.
    CallHandle after(float delay, std::function<void()> call);

private:
    friend class Object;
    friend class Physics;
    friend class Scene;
    friend class Scheduler;

    /// Inside `Object::add`, as soon as the component has its object.
    virtual void on_attach() {}
    /// Once, shown or not, when the whole scene is built: the place to find siblings and bind clip events.
    virtual void on_wire() {}
    /// After every `on_wire`: call `object().fail(...)` if the builder left something out.
    virtual void check_wiring() const {}
    /// Once, when the object first becomes active.
    virtual void on_create() {}
    virtual void on_enable() {}
    virtual void on_disable() {}
    /// Once, before the first step in which the object is active.
    virtual void on_first_frame() {}
    /// Each step before anything else moves: where pointer events are handed out.
    virtual void on_input();
    virtual void on_physics_step();
    virtual void on_frame();
    /// Each step after routines and animation.
    virtual void on_late_frame();
    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_stay(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    virtual void on_pause(bool /*paused*/) {}
    virtual void on_quit() {}

    /// For the platform's own lists: called the moment the object's activity changes, before any hook.
    virtual void on_membership(bool /*active*/) {}
    /// For the platform's own lists: +1 when the component is wired, -1 when it is retired.
    virtual void on_counted(int /*change*/) {}

    enum Phase { first_frame_phase, input_phase, physics_phase, frame_phase, late_phase, phase_count };

    void update_membership();
    /// Makes or gives up room in every list that the component may join.
    void count(int change);
    void join_phases();
    void drop_phase(Phase phase);
    void run_pending_hook();

    Object* object_ = nullptr;
    TypeKey type_ = nullptr;
    Task* tasks_ = nullptr;
    int places_[phase_count]{Roster::absent, Roster::absent, Roster::absent, Roster::absent, Roster::absent};
    std::uint8_t dropped_phases_ = 0;
    bool wired_ = false;
    bool created_ = false;
    bool enabled_ = false;
    bool made_calls_ = false;
    std::vector<Reference*> references_;
    std::shared_ptr<void> lifetime_;
};

/// True for a target that is set and active: the usual test before chasing or hitting something pooled.
inline bool in_play(const Object* object) {
    return object && object->active();
}
inline bool in_play(const Component* component) {
    return component && component->active();
}

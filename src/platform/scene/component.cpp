/*
 * Keeps a component's place in the scene's phase lists, and its routines and hooks, in step with
 * the activity of its object. When that changes, `update_membership` corrects the lists at once,
 * and `run_pending_hook` later tells the component. The base versions of the step hooks take the
 * component out of their list, which is how a hook that is not overridden stops costing anything.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

float Component::frame_time() const {
    return scene().time.frame;
}

Random& Component::random() const {
    return scene().random;
}

const char* Component::tr(const char* korean, const char* english) const {
    return scene().tr(korean, english);
}

std::weak_ptr<void> Component::lifetime() {
    if (!lifetime_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

RoutineHandle Component::start(Routine routine) {
    RoutineHandle handle;
    start(handle, std::move(routine));
    return handle;
}

void Component::start(RoutineHandle& handle, Routine routine) {
    // The old routine stops even if the object is hidden and no new one can start.
    handle.stop();
    if (active()) scene().scheduler_.start(*this, std::move(routine), false, handle);
}

void Component::start_held(RoutineHandle& handle, Routine routine) {
    handle.stop();
    scene().scheduler_.start(*this, std::move(routine), true, handle);
}

void Component::stop_routines() {
    Scheduler::stop_owned(*this);
}

CallHandle Component::after(float delay, std::function<void()> call) {
    return scene().scheduler_.call_after(*this, delay, std::move(call));
}

void Component::on_input() {
    drop_phase(input_phase);
}

void Component::on_physics_step() {
    drop_phase(physics_phase);
}

void Component::on_frame() {
    drop_phase(frame_phase);
}

void Component::on_late_frame() {
    drop_phase(late_phase);
}

void Component::count(int change) {
    for (int phase = 0; phase < phase_count; ++phase)
        if (!(dropped_phases_ >> phase & 1)) scene().phases_[phase].expect(change);
    on_counted(change);
}

void Component::drop_phase(Phase phase) {
    // The dropped bit makes sure that the room counted for this phase is given back only once.
    if (wired_ && !(dropped_phases_ >> phase & 1)) scene().phases_[phase].expect(-1);
    dropped_phases_ |= 1 << phase;
    scene().phases_[phase].leave(places_[phase]);
}

void Component::update_membership() {
    if (!active()) stop_routines();
    if (!wired_) return;
    on_membership(active());
    if (active()) return join_phases();
    for (int phase = 0; phase < phase_count; ++phase) scene().phases_[phase].leave(places_[phase]);
}

void Component::join_phases() {
    for (int phase = 0; phase < phase_count; ++phase) {
        if (dropped_phases_ >> phase & 1) continue;
        scene().phases_[phase].join(*this, places_[phase]);
        // Until the first-frame phase is dropped, the component waits in that list alone, so no
        // other step hook runs before it.
        if (phase == first_frame_phase) return;
    }
}

void Component::run_pending_hook() {
    if (!wired_) return;
    if (active() && !std::exchange(created_, true)) on_create();
    // Asks for the activity again because `on_create` may have hidden the object. In that case
    // neither hook runs.
    if (enabled_ == active()) return;
    enabled_ = active();
    enabled_ ? on_enable() : on_disable();
}

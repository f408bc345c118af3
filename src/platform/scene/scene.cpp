/*
 * Drives a scene's life: components are registered as they are added, wired in batches, run step
 * by step, and taken out of every list before they are deleted. A step runs the input, physics,
 * frame and late phases in that order, with delayed calls, routines and animators between frame
 * and late. Wiring and first-frame hooks come before each phase. Destroyed objects and requested
 * loads wait for the end of the step, when no roster is being walked.
 */
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include <bit>

#include "platform/animation/animator.h"

namespace {

void visit(const Object& object, const auto& visitor) {
    visitor(object);
    for (const Object* child : object.children()) visit(*child, visitor);
}

}  // namespace

Scene::Scene(std::uint64_t seed, Services* services)
    : random(seed), services_(services), root_(new Object(*this, nullptr, "")) {}

Scene::~Scene() {
    retire(*root_);
}

void Scene::welcome(Component& component, void* address) {
    // Only the first component of a type takes the entry; later ones leave it alone.
    soles_.try_emplace(component.type_, SoleEntry{&component, address});
    unwired_.push_back(&component);
    // An early try, so that `on_attach` can use the soles that exist by now; `wire` resolves again
    // for those added later.
    resolve_references(component);
    component.on_attach();
}

void* Scene::sole_of(TypeKey type) const {
    const auto found = soles_.find(type);
    return found == soles_.end() ? nullptr : found->second.address;
}

void Scene::resolve_references(Component& component) const {
    for (Reference* reference : component.references_)
        if (reference->sole_type_) reference->target_ = sole_of(reference->sole_type_);
}

void Scene::check_references(const Component& component) const {
    for (const Reference* reference : component.references_)
        if (!*reference)
            component.object().fail(
                fmt::format("a reference to {} is unset", Object::type_in(reference->type_name_())));
}

void Scene::wire() {
    while (!unwired_.empty()) {
        // Components that hooks add gather in the emptied list and form the next batch.
        const std::vector<Component*> batch = std::exchange(unwired_, {});
        // Each stage finishes for the whole batch before the next begins, so the order of adding
        // does not decide which references are set in `on_wire`.
        for (Component* component : batch) resolve_references(*component);
        for (Component* component : batch) check_references(*component);
        for (Component* component : batch) component->on_wire();
        for (Component* component : batch) component->check_wiring();
        // Must precede `make_room`, which reserves by this count.
        for (Component* component : batch) component->count(1);
        for (Roster& roster : phases_) roster.make_room();
        for (auto& [type, roster] : rosters_) roster.make_room();
        for (Component* component : batch) {
            component->wired_ = true;
            if (component->active()) component->update_membership();
        }
        for (Component* component : batch) component->run_pending_hook();
    }
}

void Scene::step() {
    ++time.step;
    time.frame = time.scale / SceneTime::steps_per_second;
    time.game += time.frame;
    // Derived from the step count, not summed, so rounding errors do not pile up.
    time.real = double(time.step) / SceneTime::steps_per_second;

    run_phase(Component::input_phase, &Component::on_input);
    run_physics_steps();
    run_phase(Component::frame_phase, &Component::on_frame);
    scheduler_.run_due_calls();
    scheduler_.run_routines();
    for (Animator& animator : active<Animator>()) animator.advance(time.frame);
    run_phase(Component::late_phase, &Component::on_late_frame);
    end_step();
}

void Scene::run_phase(Component::Phase phase, void (Component::*hook)()) {
    run_first_frames();
    for (Component& component : Roster::Walk<Component>(phases_[phase])) (component.*hook)();
}

void Scene::run_first_frames() {
    wire();
    Roster& waiting = phases_[Component::first_frame_phase];
    // A walk does not reach members that join during it, so walks repeat until none waits.
    while (!Roster::Walk<Component>(waiting).empty()) {
        for (Component& component : Roster::Walk<Component>(waiting)) {
            component.drop_phase(Component::first_frame_phase);
            component.join_phases();
            component.on_first_frame();
        }
    }
}

void Scene::run_physics_steps() {
    // Runs no, one or several physics steps and carries the rest over: with a frame of 5 ms and a
    // physics step of 2 ms, two run and 1 ms stays.
    for (physics_debt_ += time.frame; physics_debt_ >= SceneTime::physics_step;) {
        physics_debt_ -= SceneTime::physics_step;
        run_phase(Component::physics_phase, &Component::on_physics_step);
        physics.send_triggers();
    }
}

void Scene::end_step() {
    wire();
    scheduler_.free_stopped();
    // A handle is null here when an ancestor earlier in the list has already taken its object
    // along.
    for (const Handle<Object>& object : std::exchange(doomed_, {}))
        if (object) delete_objects({object});
    input.end_step();
    if (loading_) advance_load();

    for (Roster& roster : phases_) roster.tidy();
    for (auto& [type, roster] : rosters_) roster.tidy();
    physics.tidy();
}

std::vector<Component*> Scene::enabled_components() const {
    std::vector<Component*> enabled;
    visit(*root_, [&](const Object& object) {
        for (Component* component : object.components())
            if (component->enabled_) enabled.push_back(component);
    });
    return enabled;
}

void Scene::pause(bool paused) {
    for (Component* component : enabled_components()) component->on_pause(paused);
}

void Scene::quit() {
    // Set before the hooks run, so a hook that calls `quit` again does not repeat them.
    if (std::exchange(has_quit_, true)) return;
    for (Component* component : enabled_components()) component->on_quit();
}

std::uint64_t Scene::hash() const {
    std::uint64_t sum = random.state();
    const auto mix = [&](std::uint64_t value) { sum = Random(sum ^ value).next(); };
    mix(std::bit_cast<std::uint64_t>(time.game));
    visit(*root_, [&](const Object& object) {
        mix(object.active());
        // The pose of an inactive object does not count; its descendants are still visited and add
        // their own flags.
        if (!object.active()) return;
        const Vec3 place = object.local_position();
        for (const float value : {place.x, place.y, place.z, object.local_rotation().w})
            mix(std::bit_cast<std::uint32_t>(value));
    });
    return sum;
}

void Scene::load(std::string name) {
    // Skips the preload slices, but the switch itself still waits for `end_step`.
    load_async(std::move(name)).progress = SceneLoad::ready;
}

SceneLoad& Scene::load_async(std::string name) {
    slices_loaded_ = 0;
    return loading_.emplace(SceneLoad{std::move(name)});
}

void Scene::advance_load() {
    constexpr int slices = 12;
    if (loading_->progress < SceneLoad::ready) {
        if (preload) preload(slices_loaded_, slices);
        // The twelfth slice gives 12/12, exactly `ready`; activation comes in a later step at the
        // earliest.
        loading_->progress = SceneLoad::ready * (float(++slices_loaded_) / slices);
    } else if (loading_->allow_activation) {
        // Passes a copy, because `load_now` resets `loading_` and needs the name afterwards.
        load_now(std::string(loading_->name));
    }
}

void Scene::load_now(const std::string& name) {
    const auto builder = builders_.find(name);
    // Checked before anything is deleted, so an unknown name leaves the objects in place.
    if (builder == builders_.end()) throw WiringError(fmt::format("there is no scene named \"{}\"", name));

    std::vector<Object*> leaving;
    std::ranges::copy_if(root_->children_, std::back_inserter(leaving), [](Object* top) { return !top->survives_; });
    delete_objects(leaving);
    loading_.reset();
    name_ = name;

    builder->second(*this);
    // `wire` handles only new components, so survivors get their soles from the new scene here.
    for (Component* survivor : enabled_components()) resolve_references(*survivor);
    wire();
}

// Takes a tree out of every list without running a hook: its scene is over, or `destroy` has hidden it already.
void Scene::retire(Object& object) {
    object.active_ = false;
    object.lifetime_.reset();
    for (Component* component : object.components_) {
        component->update_membership();
        // Undoes the count made in `wire`, which an unwired component never had.
        if (component->wired_) component->count(-1);
        component->lifetime_.reset();
        scheduler_.forget(*component);
        if (!component->wired_) std::erase(unwired_, component);
        const auto sole = soles_.find(component->type_);
        // Another component of the same type may hold the entry, which then must stay.
        if (sole != soles_.end() && sole->second.component == component) soles_.erase(sole);
    }
    for (Object* child : object.children_) retire(*child);
}

void Scene::delete_objects(const std::vector<Object*>& objects) {
    // The whole set is retired before anything is deleted. No object may be the root, which has no
    // parent, or lie within another in the list, which would be deleted twice.
    for (Object* object : objects) retire(*object);
    physics.forget_inactive();
    for (Object* object : objects) {
        std::erase(object->parent_->children_, object);
        delete object;
    }
}

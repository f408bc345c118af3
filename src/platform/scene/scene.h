#pragma once

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "platform/physics/physics.h"
#include "platform/scene/component.h"
#include "platform/scene/input.h"
#include "platform/scene/pool.h"
#include "platform/scene/scheduler.h"

class Services;

/// A builder left something out. The message begins with the object's path.
struct WiringError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A scene that is being made ready behind a progress bar.
struct SceneLoad {
    static constexpr float ready = 0.9f;

    std::string name;
    float progress = 0;  ///< stops at `ready` while the activation is held
    bool allow_activation = true;
};

/// The running simulation: the tree of objects with its clocks, physics and input. There is one for the life of the
/// game; loading replaces its objects, all but those marked to survive, by running a named builder.
///
/// A step runs input hooks, physics steps with their triggers, frame hooks, delayed calls, routines, animation and
/// late hooks, in that order. Destruction and scene changes follow at its end.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    explicit Scene(std::uint64_t seed = 1, Services* services = nullptr);
    ~Scene();

    SceneTime time;
    Random random;
    Input input;
    Physics physics;
    bool korean = false;

    const char* tr(const char* in_korean, const char* in_english) const { return korean ? in_korean : in_english; }
    Services& services() const { return *services_; }

    // Building.

    /// The nameless parent of the top-level objects.
    Object& root() const { return *root_; }
    Object& add(std::string name, Vec3 position = {}) { return root_->add_child(std::move(name), position); }
    Object& add_hidden(std::string name, Vec3 position = {}) {
        return root_->add_hidden_child(std::move(name), position);
    }
    /// Wires and checks the components added since the last time, then runs the hooks of the active ones. A load and
    /// a step do this by themselves.
    void wire();

    // Finding.

    Object* find(std::string_view name) const { return root_->find(name); }
    /// The first component added as exactly a T, shown or not; null when there is none.
    template <class T>
    T* find_sole() const {
        return static_cast<T*>(sole_of(type_key<T>));
    }
    template <class T>
    T& sole() const {
        if (T* found = find_sole<T>()) return *found;
        root_->fail_to_find(Reference::signature<T>());
    }
    /// The `Listed<T>` components of active objects, oldest first.
    template <class T>
    Roster::Walk<T> active() const {
        return Roster::Walk<T>(roster_of(type_key<T>));
    }

    // Running.

    void step();
    void pause(bool paused);
    /// Runs the quit hooks, once.
    void quit();
    /// Asks whoever steps the scene to quit after this step.
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    /// Sums up the clocks, the generator and every active object's pose.
    std::uint64_t hash() const;

    // Loading.

    void define(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
    /// Takes effect at the end of the step.
    void load(std::string name);
    /// The result is good until the new scene is activated.
    SceneLoad& load_async(std::string name);
    /// Only between steps.
    void load_now(const std::string& name);
    const std::string& name() const { return name_; }
    /// The work that an asynchronous load spreads over its steps, such as building meshes: one of `slices` each step.
    std::function<void(int slice, int slices)> preload;

private:
    friend class Component;
    friend class Object;
    template <class T>
    friend class Listed;

    void welcome(Component& component, void* address);
    void resolve_references(Component& component) const;
    void check_references(const Component& component) const;
    void* sole_of(TypeKey type) const;
    Roster& roster_of(TypeKey type) const { return rosters_[type]; }

    void run_phase(Component::Phase phase, void (Component::*hook)());
    void run_first_frames();
    void run_physics_steps();
    void end_step();
    void advance_load();
    std::vector<Component*> enabled_components() const;

    void retire(Object& object);
    void delete_objects(const std::vector<Object*>& objects);

    struct SoleEntry {
        Component* component;
        void* address;
    };

    Services* services_;
    Scheduler scheduler_{time};
    std::array<Roster, Component::phase_count> phases_;
    mutable std::unordered_map<TypeKey, Roster> rosters_;
    std::unordered_map<TypeKey, SoleEntry> soles_;
    std::vector<Component*> unwired_;
    std::vector<Component*> changed_components_;
    std::vector<Handle<Object>> doomed_;
    double physics_debt_ = 0;

    std::map<std::string, Builder> builders_;
    std::string name_;
    std::optional<SceneLoad> loading_;
    int slices_loaded_ = 0;
    bool quit_requested_ = false;
    bool has_quit_ = false;

    std::unique_ptr<Object> root_;
};

/// A component that `Scene::active<T>()` lists while its object is active. T is the deriving class.
template <class T>
class Listed : public Component {
private:
    void on_membership(bool active) final {
        Roster& roster = scene().roster_of(type_key<T>);
        active ? roster.join(*this, place_) : roster.leave(place_);
    }
    void on_counted(int change) final { scene().roster_of(type_key<T>).expect(change); }

    int place_ = Roster::absent;
};

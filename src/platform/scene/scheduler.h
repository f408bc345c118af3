#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/routine.h"

class Component;

/// A scene's clocks, in seconds since launch.
struct SceneTime {
    static constexpr int steps_per_second = 60;
    static constexpr float physics_step = 0.02f;

    float scale = 1;  ///< takes effect at the next step
    float frame = 0;  ///< the game time that this step covers
    double game = 0;
    double real = 0;
    std::uint64_t step = 0;
};

/// One run of a routine.
struct Task {
    Routine routine;
    std::coroutine_handle<> innermost;
    const SceneTime* time = nullptr;
    Component* owner = nullptr;
    Task* next_of_owner = nullptr;
    double wake_at = 0;
    std::uint64_t last_step = 0;
    std::uint32_t run = 0;
    bool real_time = false;
    bool outlives_hiding = false;
    bool stopped = false;
};

/// Runs a scene's routines, in the order in which they started, and its delayed calls, in the order in which they
/// fall due. Stopping only marks a task; its frame is freed at the end of the step, when nothing can be inside it.
class Scheduler {
public:
    explicit Scheduler(const SceneTime& time) : time_(time) { add_task_block(); }

    /// Writes `handle` before the first stretch runs, so that the routine can be stopped from inside that stretch.
    void start(Component& owner, Routine routine, bool outlives_hiding, RoutineHandle& handle);
    static void stop_owned(Component& owner);
    void run_routines();
    void free_stopped();

    CallHandle call_after(Component& owner, float delay, std::function<void()> call);
    void run_due_calls();

    /// Drops all that belongs to a component that is about to be deleted.
    void forget(Component& owner);

private:
    friend class CallHandle;

    struct Call {
        double due;
        std::uint64_t id;
        Component* owner;  ///< null once cancelled
        std::function<void()> call;
    };

    /// The places of routines that may run at once, made a block at a time so that a step that runs more of them than
    /// any before it seldom allocates: the first, made with the scene, holds well over what the heaviest battle runs.
    static constexpr std::size_t tasks_a_block = 2048;

    void add_task_block();
    void resume(Task& task);
    Call* pending_call(std::uint64_t id);

    const SceneTime& time_;
    std::vector<std::unique_ptr<Task[]>> task_blocks_;
    std::vector<Task*> running_;
    std::vector<Task*> spare_;
    std::vector<Call> calls_;  ///< a heap, the earliest on top
    std::uint64_t next_call_id_ = 1;
};

/*
 * Keeps coroutines in reusable places and delayed calls in a heap, both tied to the component that
 * owns them. A started task goes from `spare_` to `running_` and into its owner's linked list;
 * `free_stopped` takes it out of both and returns the place. `forget` has to run before an owner
 * is deleted, since tasks and calls hold plain pointers to it.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace {

/// Keeps a wait of a whole number of steps from lasting one more through rounding.
constexpr double rounding = 1e-6;

// The standard heap puts the greatest on top, so the later call counts as smaller; equal times go
// by id, oldest first.
constexpr auto later = [](const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; };

}  // namespace

void Scheduler::start(Component& owner, Routine routine, bool outlives_hiding, RoutineHandle& handle) {
    if (spare_.empty()) add_task_block();
    Task& task = *spare_.back();
    spare_.pop_back();

    routine.frame_.promise().task = &task;
    task.innermost = routine.frame_;
    task.routine = std::move(routine);
    task.time = &time_;
    task.owner = &owner;
    task.next_of_owner = std::exchange(owner.tasks_, &task);
    task.outlives_hiding = outlives_hiding;
    task.stopped = false;
    running_.push_back(&task);

    handle.task_ = &task;
    // Places are reused, so the number tells this run from earlier ones in the same place.
    handle.run_ = ++task.run;
    resume(task);
}

void Scheduler::add_task_block() {
    Task* block = task_blocks_.emplace_back(std::make_unique<Task[]>(tasks_a_block)).get();
    const std::size_t places = task_blocks_.size() * tasks_a_block;
    running_.reserve(places);
    spare_.reserve(places);
    for (std::size_t index = tasks_a_block; index > 0; --index) spare_.push_back(&block[index - 1]);
}

void Scheduler::resume(Task& task) {
    task.last_step = time_.step;
    task.innermost.resume();
    if (task.routine.frame_.done()) task.stopped = true;
}

void Scheduler::stop_owned(Component& owner) {
    for (Task* task = owner.tasks_; task; task = task->next_of_owner)
        if (!task->outlives_hiding) task->stopped = true;
}

void Scheduler::run_routines() {
    // Routines started during the loop land beyond `count`; `start` has already run their first
    // stretch. An index survives the list growing.
    for (std::size_t index = 0, count = running_.size(); index < count; ++index) {
        Task& task = *running_[index];
        if (task.stopped || task.last_step == time_.step) continue;
        if ((task.real_time ? time_.real : time_.game) + rounding >= task.wake_at) resume(task);
    }
}

void Scheduler::free_stopped() {
    std::erase_if(running_, [this](Task* task) {
        if (!task->stopped) return false;
        if (task->owner) {
            Task** link = &task->owner->tasks_;
            while (*link != task) link = &(*link)->next_of_owner;
            *link = task->next_of_owner;
        }
        task->routine = {};
        spare_.push_back(task);
        return true;
    });
}

CallHandle Scheduler::call_after(Component& owner, float delay, std::function<void()> call) {
    CallHandle handle;
    handle.scheduler_ = this;
    handle.id_ = next_call_id_++;
    calls_.push_back({time_.game + std::max(delay, 0.f), handle.id_, &owner, std::move(call)});
    std::ranges::push_heap(calls_, later);
    owner.made_calls_ = true;
    return handle;
}

void Scheduler::run_due_calls() {
    // Calls made from here on wait for the next run, or one that renews itself with no delay would
    // never let the loop end.
    const std::uint64_t first_new_id = next_call_id_;
    while (!calls_.empty() && calls_.front().due <= time_.game + rounding && calls_.front().id < first_new_id) {
        std::ranges::pop_heap(calls_, later);
        // Taken off first, because the call may add others and move the vector's contents.
        const Call due = std::move(calls_.back());
        calls_.pop_back();
        if (due.owner) due.call();
    }
}

Scheduler::Call* Scheduler::pending_call(std::uint64_t id) {
    const auto found = std::ranges::find(calls_, id, &Call::id);
    return found != calls_.end() && found->owner ? &*found : nullptr;
}

void Scheduler::forget(Component& owner) {
    for (Task* task = std::exchange(owner.tasks_, nullptr); task; task = task->next_of_owner) {
        task->stopped = true;
        // `free_stopped` must not follow this pointer once the component is gone.
        task->owner = nullptr;
        task->routine = {};
    }
    if (!owner.made_calls_) return;
    std::erase_if(calls_, [&](const Call& call) { return call.owner == &owner; });
    // Erasing from the middle breaks the heap order.
    std::ranges::make_heap(calls_, later);
}

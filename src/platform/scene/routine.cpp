#include "platform/scene/routine.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/scene/scheduler.h"

namespace {

/// Spare coroutine frames, by size.
class FramePool {
public:
    void* take(std::size_t size) {
        const std::size_t shelf = shelf_for(size);
        if (shelf >= shelves_.size()) return ::operator new(size);
        if (shelves_[shelf].empty()) return make(shelf);
        void* frame = shelves_[shelf].back();
        shelves_[shelf].pop_back();
        return frame;
    }

    void give_back(void* frame, std::size_t size) {
        const std::size_t shelf = shelf_for(size);
        if (shelf >= shelves_.size()) return ::operator delete(frame);
        shelves_[shelf].push_back(frame);
    }

private:
    static constexpr std::size_t grain = 64;

    /// A new frame, and room on its shelf for every frame of its size, so that giving one back never allocates.
    void* make(std::size_t shelf) {
        std::vector<void*>& spares = shelves_[shelf];
        if (++made_[shelf] > spares.capacity()) spares.reserve(std::max(made_[shelf], 2 * spares.capacity()));
        return ::operator new(shelf* grain);
    }
    static std::size_t shelf_for(std::size_t size) { return (size + grain - 1) / grain; }

    std::array<std::vector<void*>, 64> shelves_;
    std::array<std::size_t, 64> made_{};
};

/// Never destroyed, so that a scene may end at any point of the program's exit.
FramePool& frame_pool() {
    static FramePool* const pool = new FramePool;
    return *pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return frame_pool().take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) {
    frame_pool().give_back(frame, size);
}

std::coroutine_handle<> Routine::promise_type::BackToCaller::await_suspend(Frame finished) noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.caller) return std::noop_coroutine();
    return promise.task->innermost = promise.caller;
}

// The part runs by a plain call, and learns its caller only if it pauses. A loop over parts that never pause then
// needs no tail calls to keep the stack flat.
bool Routine::await_suspend(Frame caller) {
    frame_.promise().task = caller.promise().task;
    frame_.resume();
    if (frame_.done()) return false;
    frame_.promise().caller = caller;
    return true;
}

void Wait::await_suspend(Routine::Frame waiting) const {
    Task& task = *waiting.promise().task;
    task.innermost = waiting;
    task.real_time = real_time;
    task.wake_at = (real_time ? task.time->real : task.time->game) + duration;
}

bool RoutineHandle::running() const {
    return task_ && task_->run == run_ && !task_->stopped;
}

void RoutineHandle::stop() {
    if (running()) task_->stopped = true;
}

bool CallHandle::pending() const {
    return scheduler_ && scheduler_->pending_call(id_);
}

void CallHandle::cancel() {
    if (auto* call = scheduler_ ? scheduler_->pending_call(id_) : nullptr) call->owner = nullptr;
    scheduler_ = nullptr;
}

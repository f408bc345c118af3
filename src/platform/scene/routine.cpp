#include "platform/scene/routine.h"

#include <array>
#include <cstddef>
#include <new>

#include "platform/scene/scheduler.h"

namespace {

/// Coroutine frames, by size. They are cut from large blocks, and one that is given back waits on its size's shelf
/// for the next routine of that size. A routine of a size that the game has not run before, such as a citizen's first
/// water throw in a battle, then costs no allocation either: only a spent block does, once in many thousand frames.
class FramePool {
public:
    void* take(std::size_t size) {
        const std::size_t shelf = shelf_for(size);
        if (shelf >= shelves_.size()) return ::operator new(size);
        if (Spare* spare = shelves_[shelf]) {
            shelves_[shelf] = spare->next;
            return spare;
        }
        return cut(shelf * grain);
    }

    void give_back(void* frame, std::size_t size) {
        const std::size_t shelf = shelf_for(size);
        if (shelf >= shelves_.size()) return ::operator delete(frame);
        // The shelf is a list through the spare frames themselves, so that giving one back never allocates.
        shelves_[shelf] = new (frame) Spare{shelves_[shelf]};
    }

private:
    struct Spare {
        Spare* next;
    };

    static constexpr std::size_t grain = 64;  ///< bytes, a multiple of every frame's alignment
    static constexpr std::size_t block_size = std::size_t(1) << 20;

    /// The rest of a block too short for the frame is left unused: at most one frame in a block.
    void* cut(std::size_t bytes) {
        if (bytes > left_) {
            uncut_ = static_cast<std::byte*>(::operator new(block_size));
            left_ = block_size;
        }
        void* frame = uncut_;
        uncut_ += bytes;
        left_ -= bytes;
        return frame;
    }
    static std::size_t shelf_for(std::size_t size) { return (size + grain - 1) / grain; }

    std::array<Spare*, 64> shelves_{};
    std::byte* uncut_ = nullptr;
    std::size_t left_ = 0;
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

#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

struct Task;

/// The return type of a coroutine that runs a stretch each step. It does nothing until a component starts it, or
/// until another routine awaits it as a part of itself (`co_await walk_to(well);`). Take parameters by value: the
/// caller's temporaries are gone after the first stretch.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller;

        struct BackToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept;
        };

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        BackToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        // Frames are recycled, so that starting a routine in battle allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    bool await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A pause of a routine. Every pause lasts at least until the next step.
struct [[nodiscard]] Wait : std::suspend_always {
    float duration = 0;
    bool real_time = false;

    void await_suspend(Routine::Frame waiting) const;
};

inline Wait next_frame() {
    return {};
}
/// Game time: it follows the time scale.
inline Wait seconds(float duration) {
    return {{}, duration};
}
inline Wait real_seconds(float duration) {
    return {{}, duration, true};
}

/// Names one run of a routine; harmless once that run is over.
class RoutineHandle {
public:
    bool running() const;
    /// A routine that is in the middle of a stretch finishes that stretch.
    void stop();

private:
    friend class Scheduler;

    Task* task_ = nullptr;
    std::uint32_t run_ = 0;
};

class Scheduler;

/// Names one delayed call.
class CallHandle {
public:
    bool pending() const;
    void cancel();

private:
    friend class Scheduler;

    Scheduler* scheduler_ = nullptr;
    std::uint64_t id_ = 0;
};

#pragma once

#include <chrono>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

#include "platform/services/answer.h"

/// What a test tells a service to do with its next requests: `database.script({.outcome = Outcome::faulted})`.
/// A request that is made to fail or to be cancelled has no effect, unless its reply is lost: then it takes effect
/// all the same, and only the answer says otherwise. `script({})` returns to normal.
struct Script {
    Outcome outcome = Outcome::completed;
    float delay = 0;                              ///< real seconds by which each answer is held back
    int after = 0;                                ///< requests let through untouched first
    int times = std::numeric_limits<int>::max();  ///< requests that the script applies to
    bool reply_lost = false;
};

/// The base of everything that answers later. Requests run in order on the service's own thread, which is started
/// by the first one; their answers wait in a queue until the main thread calls `deliver`.
class Service {
public:
    Service();
    virtual ~Service();

    void script(const Script& next);

    /// One step: calls the answers that are due. With `wait`, first waits for every request made so far, so that
    /// each answer comes at the same step in every run.
    void deliver(bool wait);

    /// Waits for the requests made so far, at most `limit`. False if some are still running.
    bool finish(std::chrono::milliseconds limit);

    /// Drops the requests that have not begun and ends the thread. Must precede the destruction of a derived class.
    void stop();

protected:
    /// Runs `work` on the service's thread and answers with its value, or as faulted if it throws.
    template <class Value>
    void request(Owner owner, std::function<Value()> work, Answer<Value> answer) {
        const Fate fate = next_fate();
        auto result = std::make_shared<Result<Value>>(Result<Value>{.outcome = fate.outcome});
        if (!result->ok()) result->error = fate.reply_lost ? "the reply was lost" : "refused by a script";
        const auto attempt = [result, work = std::move(work), takes_effect = result->ok() || fate.reply_lost] {
            if (!takes_effect) return;
            try {
                Value value = work();
                if (result->ok()) result->value = std::move(value);
            } catch (const std::exception& failure) {
                *result = {.outcome = Outcome::faulted, .error = failure.what()};
            }
        };
        enqueue(std::move(owner), fate.delay_steps, attempt, [this, result, answer = std::move(answer)]() mutable {
            if (answer) answer(*result);
            // A big value was made on the service's thread, in memory that only that thread can free without waiting:
            // it may be busy tidying its heap after the node that the value was boiled down from.
            enqueue({}, 0, [spent = std::move(result)] {}, {});
        });
    }

    /// What the script has in store for one request.
    struct Fate {
        Outcome outcome = Outcome::completed;
        int delay_steps = 0;
        bool reply_lost = false;
    };
    Fate next_fate();

    /// Runs `work` on the service's thread, then `answer` on the main thread. Either may be empty.
    void enqueue(Owner owner, int delay_steps, std::function<void()> work, std::function<void()> answer);

    /// Called on the main thread at the start of every `deliver`.
    virtual void on_step() {}

    /// Long work on the service's thread gives up once this is true.
    bool stopping() const;

private:
    struct Queue;
    std::unique_ptr<Queue> queue;
    Script current_script;
};

/*
 * Runs requests one by one on a thread of their own and brings their answers back to the main
 * thread. Work goes to the thread, while its answer is filed under the number of jobs made so far.
 * The worker counts each job as it ends, and a delivery compares the two numbers to see which
 * answers may be called. The mutex guards the job list; the answers and the step count stay with
 * the main thread.
 */
#include "platform/services/service.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/clock.h"

/// The two ends of a service. Answers never leave the main thread: only the work crosses over.
struct Service::Queue {
    struct Waiting {
        Owner owner;
        long job;  ///< how many jobs must be done before the answer is ready
        long due_step;
        std::function<void()> answer;
    };

    // Vectors rather than lists, so that a service that answers every few steps keeps reusing their room.
    std::vector<Waiting> answers;
    long step = 0;
    long jobs_made = 0;

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::function<void()>> jobs;  ///< oldest first
    std::atomic<long> jobs_done = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;

    // Stopping counts as idle, since a stopped worker leaves jobs undone and a wait for them would
    // never end.
    bool idle() const { return stopping || jobs_done == jobs_made; }

    void work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            auto job = std::move(jobs.front());
            jobs.erase(jobs.begin());
            lock.unlock();
            job();
            // Frees what the job captured outside the lock, and before the job is counted as done.
            job = nullptr;
            lock.lock();
            ++jobs_done;
            changed.notify_all();
        }
    }
};

Service::Service() : queue(std::make_unique<Queue>()) {}

Service::~Service() {
    stop();
}

void Service::script(const Script& next) {
    current_script = next;
}

Service::Fate Service::next_fate() {
    // With `after` 2 and `times` 1, two requests pass untouched, the third meets the script and
    // the fourth is normal again.
    if (current_script.after > 0) {
        --current_script.after;
        return {};
    }
    if (current_script.times <= 0) return {};
    --current_script.times;
    return {current_script.outcome, static_cast<int>(std::lround(current_script.delay * Clock::steps_per_second)),
            current_script.reply_lost};
}

void Service::enqueue(Owner owner, int delay_steps, std::function<void()> work, std::function<void()> answer) {
    if (queue->stopping) return;
    if (work) {
        const std::lock_guard lock(queue->mutex);
        queue->jobs.push_back(std::move(work));
        ++queue->jobs_made;
        if (!queue->thread.joinable()) queue->thread = std::thread([this] { queue->work(); });
        queue->changed.notify_all();
    }
    if (answer) {
        // A delivery raises the step before it looks, so an undelayed answer queued at step 5 is
        // due at 6, the very next one.
        queue->answers.push_back(
            {std::move(owner), queue->jobs_made, queue->step + 1 + delay_steps, std::move(answer)});
    }
}

void Service::deliver(bool wait) {
    on_step();
    ++queue->step;
    if (wait && !queue->idle()) {
        std::unique_lock lock(queue->mutex);
        queue->changed.wait(lock, [this] { return queue->idle(); });
    }
    const long done = queue->jobs_done;
    // By index: an answer may ask for more, which adds to the queue.
    auto& answers = queue->answers;
    // Job numbers never fall along the list, so the first unfinished one ends the search. An
    // answer that is only delayed is passed over, and later ones may overtake it.
    for (std::size_t next = 0; next < answers.size() && answers[next].job <= done;) {
        if (answers[next].due_step > queue->step) {
            ++next;
            continue;
        }
        // Taken out before it is called, because the call may add to the vector and move its
        // elements.
        const Queue::Waiting ready = std::move(answers[next]);
        answers.erase(answers.begin() + std::ptrdiff_t(next));
        if (!ready.owner.expired()) ready.answer();
    }
}

bool Service::finish(std::chrono::milliseconds limit) {
    std::unique_lock lock(queue->mutex);
    return queue->changed.wait_for(lock, limit, [this] { return queue->idle(); });
}

void Service::stop() {
    {
        const std::lock_guard lock(queue->mutex);
        queue->stopping = true;
    }
    queue->changed.notify_all();
    if (queue->thread.joinable()) queue->thread.join();
    queue->jobs.clear();
    queue->answers.clear();
}

bool Service::stopping() const {
    return queue->stopping;
}

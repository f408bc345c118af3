/*
 * Counts a showing down step by step and sends every ending, whether finished, skipped, scripted
 * or abandoned by its viewer, through `end`, which queues the answer.
 */
#include "platform/services/ads.h"

void PlacardAds::show(const std::string& placement, Owner owner, std::function<void(AdResult)> answer) {
    if (!is_ready(placement)) return enqueue(std::move(owner), 0, {}, [answer] { answer(AdResult::failed); });
    const Fate fate = next_fate();
    busy = true;
    viewer = std::move(owner);
    on_result = std::move(answer);
    answer_delay = fate.delay_steps;
    // 5 seconds times 60 steps: 300 unpaused steps.
    steps_left = seconds_shown * Clock::steps_per_second;
    if (fate.outcome == Outcome::faulted) end(AdResult::failed);
    if (fate.outcome == Outcome::cancelled) end(AdResult::skipped);
}

void PlacardAds::skip() {
    if (is_showing()) end(AdResult::skipped);
}

void PlacardAds::end(AdResult result) {
    steps_left = 0;
    // Queued under `alive`, not the viewer, so that `busy` clears even after the viewer has gone.
    enqueue(alive, answer_delay, {}, [this, result, answer = std::move(on_result)] {
        busy = false;
        if (!viewer.expired()) answer(result);
    });
}

void PlacardAds::on_step() {
    if (!is_showing()) return;
    if (viewer.expired()) return end(AdResult::failed);
    if (!paused && --steps_left == 0) end(AdResult::finished);
}

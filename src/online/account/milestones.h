#pragma once

#include <span>
#include <string>

/// One achievement of the games service, and the `Milestone_id` by which the game reports it.
struct Milestone {
    enum Table { achievement, event };

    Table table;
    int index;
    const char* korean;
    const char* english;

    /// The games service's name for it.
    std::string id() const { return (table == event ? "event_" : "achievement_") + std::to_string(index); }
};

/// The indices that are not the number of a round.
enum Milestone_id : int {
    achievement_first_mountain_project = 200,
    achievement_first_coast_project = 250,
    achievement_red_slimes = 300,
    achievement_king_slimes = 400,
    event_tutorial_begun = 200,
    event_tutorial_skipped = 250,
    event_tutorial_finished = 300,
};

std::span<const Milestone> milestones();

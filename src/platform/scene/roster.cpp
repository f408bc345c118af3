#include "platform/scene/roster.h"

#include <algorithm>

void Roster::make_room() {
    const auto room = std::size_t(expected_);
    // A quarter more than before, so that a scene that keeps adding a few objects copies its lists seldom.
    if (room > entries_.capacity()) entries_.reserve(std::max(room, entries_.capacity() + entries_.capacity() / 4));
}

void Roster::join(Component& member, int& place) {
    if (place != absent) return;
    place = int(entries_.size());
    entries_.push_back({&member, &place});
}

void Roster::leave(int& place) {
    if (place == absent) return;
    entries_[place].member = nullptr;
    place = absent;
    has_gaps_ = true;
}

void Roster::tidy() {
    if (!has_gaps_) return;
    has_gaps_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
    for (int place = 0; const Entry& entry : entries_) *entry.place = place++;
}

#include "platform/scene/roster.h"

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

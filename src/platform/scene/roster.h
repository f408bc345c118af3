#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

class Component;

/// The active components of one kind, oldest first. Members may join and leave while it is walked: a walk skips those
/// that left and does not reach those that joined. Each member keeps its own place, so leaving costs nothing.
class Roster {
public:
    static constexpr int absent = -1;

    /// Counts the components that may join: +1 for each when it is wired, -1 when it can join no more.
    void expect(int members) { expected_ += members; }
    /// Makes room for an entry for each of them, so that joining allocates nothing in the steps that follow, also when
    /// many join at once. Called as the scene is wired. A member that leaves and joins again before the gaps are
    /// closed takes a second entry, which the room of the members that are away covers: hidden pools keep many.
    void make_room();
    void join(Component& member, int& place);
    void leave(int& place);
    /// Closes the gaps; never called during a walk.
    void tidy();

    template <class T>
    class Walk;

private:
    struct Entry {
        Component* member;
        int* place;
    };

    std::vector<Entry> entries_;
    std::ptrdiff_t expected_ = 0;
    bool has_gaps_ = false;
};

template <class T>
class Roster::Walk {
public:
    explicit Walk(const Roster& roster) : entries_(&roster.entries_), end_(entries_->size()) { skip_gaps(); }

    Walk begin() const { return *this; }
    std::default_sentinel_t end() const { return {}; }
    bool empty() const { return index_ == end_; }

    T& operator*() const { return static_cast<T&>(*(*entries_)[index_].member); }
    bool operator==(std::default_sentinel_t) const { return empty(); }
    void operator++() {
        ++index_;
        skip_gaps();
    }

private:
    void skip_gaps() {
        while (index_ < end_ && !(*entries_)[index_].member) ++index_;
    }

    const std::vector<Entry>* entries_;
    std::size_t index_ = 0;
    std::size_t end_;
};

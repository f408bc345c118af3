#pragma once

#include <utility>
#include <vector>

/// The result of a query: a private list of pointers that later moves and deaths do not change. Its storage is
/// borrowed from a stock of spare lists, so a query allocates nothing.
template <class T>
class Found : public std::vector<T*> {
public:
    Found() {
        if (spares().empty()) {
            this->reserve(first_room);
            return;
        }
        this->swap(spares().back());
        spares().pop_back();
    }
    Found(Found&&) noexcept = default;
    Found& operator=(Found&& other) noexcept {
        this->swap(other);
        return *this;
    }
    ~Found() {
        if (this->capacity() == 0) return;
        this->clear();
        spares().push_back(std::move(*this));
    }

private:
    /// Room for a crowd from the start, so that a spare list seldom has to grow when a larger query meets it.
    static constexpr std::size_t first_room = 256;

    static std::vector<std::vector<T*>>& spares() {
        static auto* const lists = new std::vector<std::vector<T*>>;  // outlives every scene
        return *lists;
    }
};

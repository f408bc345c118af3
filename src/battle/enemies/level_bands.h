#pragma once

#include <cstddef>

/// The row of a table that holds at `level`: the last one whose `from` has been reached, or else the first.
template <class Row, std::size_t Count>
constexpr const Row& band_at(const Row (&rows)[Count], int level) {
    std::size_t index = 0;
    while (index + 1 < Count && rows[index + 1].from <= level) ++index;
    return rows[index];
}

/// The ends of a random draw.
template <class Number>
struct Spread {
    Number low{}, high{};
};

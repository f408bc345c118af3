#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/database/path.h"

/// A record longer than this is written as its parts, so that reading one of them stays cheap: no row of a record as
/// the game writes it is longer, unless it holds a single long text.
inline constexpr size_t largest_row = 16 * 1024;

/// A read of many players' records for a few of their fields, such as the arena's of every cloud save: it leaves the
/// other fields in the database, and passes over any row longer than `longest_row`, so that neither a large record
/// nor a large part of one is read at all.
struct FieldRead {
    DbPath path;        ///< where the records lie below
    size_t levels = 1;  ///< from `path` down to each record: 2 for the buckets of "Userss"
    std::vector<std::string> fields;
    size_t longest_row = 0;  ///< in bytes
    /// The read walks the records in key order from the first name below `path` that sorts at or after `start`, and
    /// then from the beginning up to there. It stops either walk after it has visited this many rows, and leaves out
    /// the record where it stopped, which may be incomplete; 0 visits them all.
    std::string start;
    size_t most_rows_visited = 0;
};

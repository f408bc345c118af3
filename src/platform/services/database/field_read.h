#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/services/database/path.h"

/// A read of many players' records for a few of their fields, such as the arena's of every cloud save: it leaves the
/// other fields in the database, and passes over any row longer than `longest_row`, so that neither a large record
/// nor a large part of one is read at all.
struct FieldRead {
    DbPath path;        ///< where the records lie below
    size_t levels = 1;  ///< from `path` down to each record: 2 for the buckets of "Userss"
    std::vector<std::string> fields;
    size_t longest_row = 0;  ///< in characters, as the database measures a text
};

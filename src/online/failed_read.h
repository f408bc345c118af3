#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

class Database;
class DbPath;

/// Why the game refused the shared file, or the server refused the game, and what becomes of it, in the player's
/// language; empty where neither did. A server that cannot be reached is an outage, not a refusal. Its first line
/// says why alone, for a place that has room for no more.
std::string database_refusal_text(const Database& database, bool korean);

/// What a window of online play shows for a read that failed with `error`: that it failed, and why where the database
/// was refused or refused the game, the server could not be reached, or what is stored there is damaged.
std::string failed_read_text(const Database& database, bool korean, std::string_view error = {});

/// Says once, by its place, that what lies there is not of the kind that the game writes there, and so was read as if
/// it were not there. A row that is no JSON at all the read has said already.
void note_other_kind(const DbPath& place, const nlohmann::json& found);

#pragma once

#include <string>

class Database;

/// Why the game refused the shared file and what becomes of it, in the player's language; empty where it did not.
std::string file_refusal_text(const Database& database, bool korean);

/// What a window of online play shows for a read that failed: that it failed, and why where the file was refused.
std::string failed_read_text(const Database& database, bool korean);

#pragma once

#include <filesystem>
#include <string_view>

/// Writes contact sheets of the models, clips and effects whose names begin with `prefix` into a folder, and prints
/// each file's path. Throws when no name does.
void write_gallery(const std::filesystem::path& folder, std::string_view prefix);

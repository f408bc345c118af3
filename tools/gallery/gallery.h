#pragma once

#include <filesystem>
#include <string_view>

/// Writes contact sheets of the models, clips and effects whose names begin with `prefix` into a folder, and prints
/// each file's path. Throws when no name does. With no prefix, or one that "sounds" begins with, it also writes each
/// sound as a file of its own under `sounds/`.
void write_gallery(const std::filesystem::path& folder, std::string_view prefix);

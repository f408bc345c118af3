#pragma once

#include <filesystem>

#include "platform/services/crypto.h"

/// An empty folder that is removed, with all that it holds, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() { std::filesystem::create_directory(folder); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("hearthwall-" + random_token());
};

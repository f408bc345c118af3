#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

/// What the game writes to its log while this lives, beside wherever else the log goes. Read it once the games that
/// write are gone.
class CapturedLog {
public:
    CapturedLog() { spdlog::default_logger()->sinks().push_back(sink); }
    ~CapturedLog() { std::erase(spdlog::default_logger()->sinks(), sink); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    /// The lines that hold `part`.
    int lines_with(const std::string& part) const {
        std::istringstream text(said.str());
        int found = 0;
        for (std::string line; std::getline(text, line);) found += line.find(part) != std::string::npos;
        return found;
    }

    std::string text() const { return said.str(); }

private:
    std::ostringstream said;
    std::shared_ptr<spdlog::sinks::ostream_sink_mt> sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(said);
};

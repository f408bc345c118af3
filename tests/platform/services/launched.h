#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/services/answer.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/text/dates.h"
#include "support/temporary_folder.h"

/// The services of one launch in a folder of their own, with no scene.
struct Launched {
    static inline const DateTime start = date_time({2026, 1, 31, 12, 0});

    explicit Launched(std::function<void(Settings&)> adjust = {})
        : services({.data_folder = folder.path(), .fixed_start = start, .adjust_settings = std::move(adjust)}) {}

    void run(int steps) {
        while (steps-- > 0) services.deliver();
    }

    /// Makes a request and takes the one step after which its answer must have come.
    template <class Value = Nothing>
    Result<Value> ask(auto request) {
        auto result = std::make_shared<std::optional<Result<Value>>>();
        request(owner, [result](const Result<Value>& answer) { *result = answer; });
        EXPECT_FALSE(*result) << "answered inside the call";
        run(1);
        return result->value();
    }

    TemporaryFolder folder;
    Services services;
    std::shared_ptr<void> owner = std::make_shared<int>();
};

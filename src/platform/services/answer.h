#pragma once

#include <functional>
#include <memory>
#include <string>

/// Whoever asked. An answer whose owner is gone is dropped; a component passes its `lifetime()`.
using Owner = std::weak_ptr<void>;

enum class Outcome { completed, faulted, cancelled };

/// The value of a request that has nothing to hand back.
struct Nothing {};

/// How a request ended. Unless it completed, `value` is at its default.
template <class Value = Nothing>
struct Result {
    Outcome outcome = Outcome::completed;
    std::string error;
    Value value = Value();

    bool ok() const { return outcome == Outcome::completed; }
};

/// Called on the main thread at a later step, never inside the request. May be empty.
template <class Value = Nothing>
using Answer = std::function<void(const Result<Value>&)>;

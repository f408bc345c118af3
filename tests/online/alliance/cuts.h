#pragma once

#include "platform/services/service.h"

/// How an ask of the database is cut short.
struct Cut {
    const char* when;
    Script script;
    bool killed;        ///< before any answer could come
    bool taken = true;  ///< the database took the first ask
};
inline const Cut cuts[]{
    {"killed before the database took it", {.outcome = Outcome::cancelled, .times = 1}, true, false},
    {"killed once the database took it", {}, true},
    {"the reply lost", {.outcome = Outcome::faulted, .times = 1, .reply_lost = true}, false},
    {"the reply lost twice", {.outcome = Outcome::faulted, .times = 2, .reply_lost = true}, false},
    {"out of reach", {.outcome = Outcome::faulted, .times = 2}, false, false},
};

/// Whether the game still owes the effect after the cut: an ask that faulted once is asked again at once, and answered.
inline bool leaves_it_owed(const Cut& cut) {
    return cut.killed || cut.script.times == 2;
}

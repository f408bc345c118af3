#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/database.h"

/// An effect that must take place once, however often it is asked for: a gift taken, points awarded, a line posted.
///
/// Each effect gets an id when the player causes it. The ids of the effects that took place are kept where the effect
/// is stored, and are read and written in the effect's own transaction, so that an ask made again after a lost reply,
/// a kill or a relaunch finds what the first one did and does nothing more. A place keeps only the ids that the game
/// may still ask for, which the game names with each ask: an id that no game will ask for again is forgotten.
///
/// Every effect is asked for the same way: once, and at once again after a fault, since a lost reply is the likeliest
/// fault and the second ask tells what really happened. What is still unsure after that stays owed for a later ask.
namespace once {

/// Ids are this game's random tokens. Another text, as from an edited save, names no effect and is never asked for.
bool is_id(std::string_view id);
std::string new_id();

/// One ask for an effect: its id, and the ids of the other effects at the same place that the game still owes.
struct Ask {
    std::string id;
    std::vector<std::string> owed;
};

/// The ids kept at one place, as read inside the transaction of an effect.
class TakenIds {
public:
    explicit TakenIds(const Snapshot& node);

    bool has(std::string_view id) const;
    /// What the place holds once `ask` has taken effect: its id, and of the others only those still owed.
    std::string with(const Ask& ask) const;

private:
    std::vector<std::string> ids;
};

/// Inside the transaction of an effect: true, and its id noted at `place`, unless the effect already took place. The
/// place is read as a row of its kind may be long, `longest_row`.
bool take(Transaction& nodes, const DbPath& place, size_t longest_row, const Ask& ask);

/// Sends an ask with `send`, and sends it again at once if it faulted. `answer` has the result of the last one.
template <class Value>
void ask(std::function<void(Answer<Value>)> send, Answer<Value> answer) {
    send([send, answer = std::move(answer)](const Result<Value>& result) {
        if (result.outcome != Outcome::faulted) return answer(result);
        send(answer);
    });
}

}  // namespace once

#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/database.h"

/// An effect that must take place once, however often it is asked for: a gift taken, points awarded, a line posted.
///
/// Each effect gets an id when the player causes it. The ids of the effects that took place are kept where the effect
/// is stored, and are read and written in the effect's own transaction, so that an ask made again after a lost reply,
/// a kill or a relaunch finds what the first one did and does nothing more.
///
/// A player's saves do not form one line: a second device, a cloud save or an older copy may ask again for an effect
/// that took place long ago. So a place keeps the ids of the last `most_kept` effects that it took, whoever asked for
/// them, and counts all that it ever took. An ask may say how many the place had taken when the game last heard from
/// it; an effect caused after that cannot be older than the kept ids unless more than `most_kept` were taken since.
/// An ask that is not among the kept ids, and that is too old for the count to tell whether it was one of those
/// forgotten, is unsure: it takes no effect, since doing it twice is the worse fault.
///
/// A count that has reached its cap no longer moves, and so tells nothing of what was taken since an ask's count:
/// there, an ask that is not among the kept ids is unsure.
///
/// A place may also be made anew, as when a member leaves and joins again, and then neither its ids nor its count
/// tell what the place took before. So a place that counts also names its record, a token made when it began, and an
/// ask says which record its count is of: one of another record is unsure too. So is one that names no record where
/// the place has one, unless the place began its record where it had counted no more than the ask had seen, as a
/// place that an earlier version wrote does. A place with nothing there takes only an ask that knew of nothing, and
/// begins its record with it; after any other it begins one all the same, for the asks to come.
///
/// Every effect is asked for the same way: once, and at once again after a fault, since a lost reply is the likeliest
/// fault and the second ask tells what really happened. What is still unsure after that stays owed for a later ask.
namespace once {

/// The ids that a place keeps, newest last.
inline constexpr int most_kept = 64;

/// Ids are this game's random tokens. Another text, as from an edited save, names no effect and is never asked for.
bool is_id(std::string_view id);
std::string new_id();

/// One ask for an effect: its id, and how many effects the place had taken as the asking game last heard, before this
/// one was caused. Without that count an ask is judged by the kept ids alone.
struct Ask {
    std::string id;
    std::optional<int> seen;
    std::string record;  ///< Of the place, as the asking game last heard; empty if it knew of none.
};

/// What a place that names its record `token` holds when it begins, before it took anything.
std::string record_begun(const std::string& token = new_id());

/// The ids kept at one place, as read inside the transaction of an effect.
class TakenIds {
public:
    explicit TakenIds(const Snapshot& node);

    bool has(std::string_view id) const;
    /// Whether the effect of `ask`, not kept here, may yet be one that took place and was forgotten.
    bool unsure(const Ask& ask) const;
    /// How many effects the place took, all told.
    int count() const { return count_; }
    /// The token of the place's record; empty for a place that names none.
    const std::string& record() const { return record_; }
    /// Whether nothing is there that the place could have taken: it is new, or was made anew.
    bool holds_nothing() const { return ids.empty() && !counted; }
    /// What the place holds once `ask` has taken effect: under its own record, or, if it names none, under the record
    /// `token` that it begins here, if any.
    std::string with(const Ask& ask, std::string_view token = {}) const;

private:
    /// Whether the count that `ask` saw is one of this place's record.
    bool counts_as_this_record(const Ask& ask) const;

    std::vector<std::string> ids;
    int count_ = 0;
    std::string record_;
    std::optional<int> record_began_at;  ///< Where asks that name no record may be of the count before the record.
    bool counted = false;                ///< Places written before the count was kept know only their ids.
};

/// What became of one ask at its place.
struct Taking {
    bool took = false;   ///< The effect takes place now; otherwise it already had, or it is unsure.
    int count = 0;       ///< The place's count afterwards, to be seen by the next ask.
    std::string record;  ///< The place's record afterwards, to be named by the next ask.
};

/// What a place of one kind keeps: the ids and the count, or a record of them as well.
enum class Keeps { ids, ids_and_record };

/// Inside the transaction of an effect: `took`, and its id noted at `place`, unless the effect already took place or
/// is unsure. The place is read as a row of its kind may be long, `longest_row`. A place that keeps its record and
/// names none begins one when the effect takes place, and one that holds nothing begins its record whether or not it
/// does.
Taking take(Transaction& nodes, const DbPath& place, size_t longest_row, const Ask& ask, Keeps keeps = Keeps::ids);

/// Inside a transaction: begins the record of a place that holds nothing, and tells the place's count and record.
Taking name_record(Transaction& nodes, const DbPath& place, size_t longest_row);

/// Sends an ask with `send`, and sends it again at once if it faulted. `answer` has the result of the last one.
template <class Value>
void ask(std::function<void(Answer<Value>)> send, Answer<Value> answer) {
    send([send, answer = std::move(answer)](const Result<Value>& result) {
        if (result.outcome != Outcome::faulted) return answer(result);
        send(answer);
    });
}

}  // namespace once

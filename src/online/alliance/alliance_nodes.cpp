/*
 * Keeps an alliance's tree and its members' markers in step. Below `root` lie the name, counters,
 * notice, skills and chat, with `Members` for rows, `not_Member` for applications, and `Awards`
 * and `Posted` for what was already counted or posted. A method reads and tests first, so a
 * refusal comes before its first write. Joining writes row, award record and marker together, and
 * `remove_member` and `dissolve` undo that. Counting members and the tally of `award` rely on
 * reads that see the same transaction's earlier writes.
 */
#include "online/alliance/alliance_nodes.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <functional>

#include "core/row_limits.h"
#include "online/account/cloud_record.h"
#include "online/alliance/alliance_skills.h"
#include "online/alliance/stored_records.h"
#include "platform/services/database/json_tree.h"
#include "platform/services/warn_once.h"

namespace {

// With two Marquises already there, `promote` refuses a third.
constexpr int most_marquises = 2;

/// The first of the highest rank below Duke; one of rank 0 inherits nothing.
const Al_User* heir_among(const std::vector<Al_User>& members) {
    // The pointer leads into the caller's vector, which must outlive it; `leave` keeps that vector
    // in `everyone`.
    for (int rank = rank_marquis; rank >= rank_baron; --rank)
        if (const auto heir = std::ranges::find(members, rank, &Al_User::Rank); heir != members.end()) return &*heir;
    return nullptr;
}

/// The take that follows begins a row of awards afresh where it holds nothing that the game reads, as after an operator
/// or another program wrote something else there: said once for each thing found there, by its place and size alone.
void note_unread_awards(const DbPath& place, const Snapshot& row) {
    // An absent row is the usual case for a first award and is not worth a warning.
    if (!row.exists() || !once::TakenIds(row).holds_nothing()) return;
    const std::string found = row.json();
    // The hash of the content is part of the key, so other content found later at the same place
    // is warned of again.
    warn_once(fmt::format("awards:{}:{}", place.text(), std::hash<std::string>{}(found)),
              fmt::format("The awards at {} held {} bytes that are no record of awards; they were begun afresh",
                          place.text(), found.size()));
}

}  // namespace

// `root` is built from `this->name` because the parameter `name` has been moved from by then. The
// transaction is held by reference, so the object must not outlive it.
AllianceNodes::AllianceNodes(Transaction& nodes, std::string name, std::string key)
    : nodes(nodes), name(std::move(name)), key(std::move(key)), root(stored::alliances.child(this->name)) {}

// Joining and leaving.

Verdict AllianceNodes::found(const My_Aliance& record) {
    // The lookup before founding is only an early answer; this test, in the same transaction as
    // the writes, decides between two players who found under one name.
    if (nodes.get(root, row_limits::alliance).has_children()) return Verdict::name_taken;
    if (!nodes.get(cloud::marker_path(key), row_limits::cloud_save).as_text().empty())
        return Verdict::belongs_elsewhere;
    // Has to come first: setting the root replaces everything below it and would wipe the row, the
    // awards and the notice written next.
    nodes.set(root, stored::value_of(My_Aliance{.Name = name}));
    nodes.set(row_path(key), stored::value_of(record.My));
    begin_awards(key);
    nodes.set(cloud::marker_path(key), name);
    nodes.set(root.child("Notice"), stored::value_of(record.notice));
    return Verdict::done;
}

Verdict AllianceNodes::apply(const Al_User& application) {
    if (!exists()) return Verdict::gone;
    // Stored under the player's key, so applying again replaces the earlier application instead of
    // adding one.
    nodes.set(application_path(key), stored::value_of(application));
    return Verdict::done;
}

Verdict AllianceNodes::accept(const Al_User& newcomer) {
    const std::string& applicant = newcomer.user_mail;
    const DbPath marker = cloud::marker_path(applicant);
    if (rank_of(key) < rank_marquis) return Verdict::not_permitted;
    // The key comes out of the application, so it is tested before any path built from it is read.
    if (!marker.is_valid()) return Verdict::unusable_key;
    if (!nodes.get(application_path(applicant), row_limits::alliance).exists()) return Verdict::gone;
    // Tested before the newcomer's row is written: a list that already holds `most_members` takes
    // nobody more.
    if (std::ssize(members()) >= My_Aliance::most_members) return Verdict::full;
    // The applicant may have joined or founded another alliance since applying. An empty marker
    // means that the player belongs to none.
    if (!nodes.get(marker, row_limits::cloud_save).as_text().empty()) return Verdict::belongs_elsewhere;
    // An application is another player's writing: a newcomer starts as a Baron with no points, whatever it says.
    nodes.set(row_path(applicant), stored::value_of(Al_User{newcomer.user_name, applicant, rank_baron, newcomer.Wave}));
    nodes.remove(application_path(applicant));
    begin_awards(applicant);
    nodes.set(marker, name);
    // After the row is written, so that the newcomer is counted.
    count_members();
    return Verdict::done;
}

Verdict AllianceNodes::refuse(const std::string& applicant) {
    if (rank_of(key) < rank_marquis) return Verdict::not_permitted;
    if (!nodes.get(application_path(applicant), row_limits::alliance).exists()) return Verdict::gone;
    nodes.remove(application_path(applicant));
    return Verdict::done;
}

Verdict AllianceNodes::expel(const std::string& member) {
    const Verdict right = may_manage(member);
    if (succeeded(right)) remove_member(member);
    return right;
}

Verdict AllianceNodes::leave(const Aliance_chat& abdication, const Aliance_chat& farewell) {
    // Uses `any_row`, not `has_row`: a row that cannot be read still makes a member. With no row
    // at all, only the marker is left to clear.
    if (!any_row(key)) {
        clear_marker(key);
        return Verdict::done;
    }
    const std::vector<Al_User> everyone = members();
    if (rank_of(key) != rank_duke) {
        // Taken before the removal: one row means that the player leaving is the last.
        const bool is_last = everyone.size() == 1;
        // Before `remove_member`, since `post` refuses a player without a row. The tree itself
        // stays, and `done_and_deserted` tells the caller that nobody is left in it.
        if (is_last) post(farewell);
        remove_member(key);
        return is_last ? Verdict::done_and_deserted : Verdict::done;
    }
    if (const Al_User* heir = heir_among(everyone)) {
        // The heir is raised before the Duke's row goes, all in one transaction, so no other
        // player sees the alliance without a Duke.
        set_rank(heir->user_mail, rank_duke);
        post(abdication);
        remove_member(key);
    } else {
        // Also reached when the members left are all below Baron; `dissolve` clears their markers
        // too.
        dissolve();
    }
    return Verdict::done;
}

Verdict AllianceNodes::remove_if_deserted() {
    if (members().empty()) dissolve();
    return Verdict::done;
}

void AllianceNodes::drop_stale_marker() {
    // An invalid root is tested first, so that no row is looked up below it.
    if (!root.is_valid() || !any_row(key)) clear_marker(key);
}

// Ranks.

Verdict AllianceNodes::promote(const std::string& member) {
    if (const Verdict right = may_manage(member); !succeeded(right)) return right;
    const int rank = rank_of(member) + 1;
    // `may_manage` has made sure that the member ranks below the player, so the new rank can at
    // most equal the player's own. That is allowed to a Duke alone: a Marquis cannot make another
    // Marquis.
    if (rank == rank_of(key) && rank != rank_duke) return Verdict::not_permitted;
    if (rank == rank_marquis && std::ranges::count(members(), rank_marquis, &Al_User::Rank) >= most_marquises)
        return Verdict::enough_marquises;
    set_rank(member, rank);
    // The old Duke keeps his rank here, and the verdict lets the caller tell this case from a
    // plain promotion; `hand_over` is what lowers him.
    return rank == rank_duke ? Verdict::done_with_two_dukes : Verdict::done;
}

Verdict AllianceNodes::demote(const std::string& member) {
    const Verdict right = may_manage(member);
    // A member already at the applicant's rank stays there rather than falling below it.
    if (succeeded(right)) set_rank(member, std::max<int>(rank_of(member) - 1, rank_applicant));
    return right;
}

Verdict AllianceNodes::hand_over(const std::string& successor) {
    if (rank_of(key) != rank_duke) return Verdict::not_permitted;
    if (!has_row(successor)) return Verdict::gone;
    set_rank(successor, rank_duke);
    set_rank(key, rank_marquis);
    return Verdict::done;
}

// Daily life.

Verdict AllianceNodes::check_in(int wave) {
    if (!has_row(key)) return Verdict::gone;
    set_number(row_path(key).child("Wave"), wave);
    count_members();
    return Verdict::done;
}

Verdict AllianceNodes::post(const Aliance_chat& line, const once::Ask& sending) {
    nodes.read_ahead({row_path(key), root.child("Posted").child(key)});
    if (!has_row(key)) return Verdict::gone;
    // An empty id, as in the lines that `leave` posts, skips the record and posts the line each
    // time. An id taken before answers `done`, since the line is already in the chat.
    if (!sending.id.empty() && !once::take(nodes, root.child("Posted").child(key), row_limits::alliance, sending).took)
        return Verdict::done;
    nodes.push(root.child("Chat"), stored::value_of(line));
    return Verdict::done;
}

Verdict AllianceNodes::set_notice(const Al_Notice& notice) {
    if (rank_of(key) < rank_count) return Verdict::not_permitted;
    nodes.set(root.child("Notice"), stored::value_of(notice));
    return Verdict::done;
}

Verdict AllianceNodes::buy_skill(int slot) {
    // The slot is tested here because it indexes the skills just below.
    if (rank_of(key) < rank_marquis || !alliance_skills::is_on_offer(slot)) return Verdict::not_permitted;
    const int level = stored::skills(nodes.get(root.child("Skill"), row_limits::alliance))[slot];
    if (level >= alliance_skills::cap(slot)) return Verdict::skill_complete;
    const int cost = alliance_skills::cost(slot, level);
    if (number(root.child("Point_num")) < cost) return Verdict::too_few_points;
    add(root.child("Point_num"), -cost);
    nodes.set(root.child("Skill").child(std::to_string(slot)), level + 1);
    return Verdict::done;
}

Verdict AllianceNodes::set_weekly_target(int target, int reset_day) {
    if (rank_of(key) < rank_marquis) return Verdict::not_permitted;
    // At 0, the next `turn_the_week` on the reset day zeroes the scores, even if they were zeroed
    // earlier that same day.
    nodes.set(root.child("week_ok"), 0);
    nodes.set(root.child("AWeek_score"), target);
    nodes.set(root.child("Week_setting"), reset_day);
    return Verdict::done;
}

Verdict AllianceNodes::turn_the_week(int weekday) {
    if (!exists()) return Verdict::gone;
    // With `Week_setting` at 3, the first call on day 3 finds `week_ok` at 0, zeroes the scores
    // and sets it to 1; further calls that day leave the scores alone. A call on day 4 puts it
    // back to 0, ready for the next reset day.
    const bool is_reset_day = number(root.child("Week_setting")) == weekday;
    if (is_reset_day && number(root.child("week_ok")) == 0)
        for (const Al_User& member : members()) set_number(row_path(member.user_mail).child("Week_Score"), 0);
    set_number(root.child("week_ok"), is_reset_day ? 1 : 0);
    return Verdict::done;
}

std::optional<AllianceTally> AllianceNodes::award(int points, const once::Ask& award) {
    // All that an award reads, in one request: it counts its points with no other wait for the server.
    nodes.read_ahead({root.child("Name"), root.child("Awards").child(key), root.child("exp"), root.child("Level"),
                      root.child("Point_num"), root.child("Rating_Score"), row_path(key)});
    if (!exists() || !has_row(key)) return std::nullopt;
    note_unread_awards(root.child("Awards").child(key),
                       nodes.get(root.child("Awards").child(key), row_limits::alliance));
    const once::Taking taking =
        once::take(nodes, root.child("Awards").child(key), row_limits::alliance, award, once::Keeps::ids_and_record);
    // An award asked for again is not taken, so it skips the sums and only gets the tally below.
    if (taking.took) {
        // What is left over is not carried into the new level.
        if (add(root.child("exp"), points) >= My_Aliance::exp_per_level) {
            // One award brings at most one level, however large it is. Were `exp_per_level` 100,
            // an `exp` of 95 and an award of 20 would give one level, one point and an `exp` of 0,
            // not 15.
            nodes.set(root.child("exp"), 0);
            add(root.child("Level"), 1);
            add(root.child("Point_num"), 1);
        }
        add(root.child("Rating_Score"), points);
        add(row_path(key).child("Score"), points);
        add(row_path(key).child("Week_Score"), points);
    }
    // Read back through the same transaction, so the values include what was just added.
    return AllianceTally{.exp = number(root.child("exp")),
                         .Rating_Score = number(root.child("Rating_Score")),
                         .Level = number(root.child("Level")),
                         .Point_num = number(root.child("Point_num")),
                         .Score = number(row_path(key).child("Score")),
                         .Week_Score = number(row_path(key).child("Week_Score")),
                         .awards = taking.count,
                         .record = taking.record};
}

std::optional<once::Taking> AllianceNodes::name_awards() {
    nodes.read_ahead({root.child("Name"), root.child("Awards").child(key), row_path(key)});
    if (!exists() || !has_row(key)) return std::nullopt;
    note_unread_awards(root.child("Awards").child(key),
                       nodes.get(root.child("Awards").child(key), row_limits::alliance));
    return once::name_record(nodes, root.child("Awards").child(key), row_limits::alliance);
}

// The nodes.

// What cannot be read may be there, and a write below it would lose what it holds: the change fails, and what it was
// to do, such as an award, waits until the row is mended.
bool AllianceNodes::exists() const {
    // The name stands for the whole alliance: `found` writes it with the root, and it goes only
    // when the root is removed.
    const Snapshot name = nodes.get(root.child("Name"), row_limits::alliance);
    if (name.tree().is_discarded() || !name.is_whole()) throw std::runtime_error("the alliance's name cannot be read");
    return name.exists();
}

// A row of another kind is still the member's, and a write below it replaces it.
bool AllianceNodes::has_row(const std::string& member) const {
    const Snapshot row = nodes.get(row_path(member), row_limits::alliance);
    if (row.tree().is_discarded() || !row.is_whole()) throw std::runtime_error("a member's row cannot be read");
    return row.exists();
}

bool AllianceNodes::any_row(const std::string& member) const {
    const Snapshot row = nodes.get(row_path(member), row_limits::alliance);
    // Does not throw as `has_row` does: a row that is not whole counts as present, so `leave` and
    // `drop_stale_marker` do not take its owner for a stranger.
    return row.exists() || !row.is_whole();
}

int AllianceNodes::rank_of(const std::string& member) const {
    return stored::user(nodes.get(row_path(member), row_limits::alliance)).Rank;
}

std::vector<Al_User> AllianceNodes::members() const {
    return stored::users(nodes.get(root.child("Members"), row_limits::alliance));
}

Verdict AllianceNodes::may_manage(const std::string& member) const {
    const int own_rank = rank_of(key);
    if (own_rank < rank_marquis) return Verdict::not_permitted;
    if (!has_row(member)) return Verdict::gone;
    // Strictly below, so nobody manages an equal, and a player cannot expel, promote or demote
    // herself.
    return rank_of(member) < own_rank ? Verdict::done : Verdict::not_permitted;
}

int AllianceNodes::add(const DbPath& path, int amount) {
    // Summed as `long long` so that it cannot overflow, then held within an `int`: `INT_MAX` plus
    // 1 stays `INT_MAX`.
    const int sum = int(std::clamp<long long>(static_cast<long long>(number(path)) + amount, INT_MIN, INT_MAX));
    if (amount != 0) nodes.set(path, sum);
    return sum;
}

/// A write makes every listener above it read again, so none is made for nothing.
void AllianceNodes::set_number(const DbPath& path, int value) {
    if (number(path) != value) nodes.set(path, value);
}

void AllianceNodes::set_rank(const std::string& member, int rank) {
    nodes.set(row_path(member).child("Rank"), rank);
}

void AllianceNodes::count_members() {
    set_number(root.child("Members_num"), int(members().size()));
}

void AllianceNodes::remove_member(const std::string& member) {
    // The row goes first, so that `count_members` at the end no longer counts it.
    nodes.remove(row_path(member));
    // What a former member's game asks for again finds no row and counts nothing, so its ids need not be kept; nor
    // after joining again, when the member's awards begin a new record.
    nodes.remove(root.child("Awards").child(member));
    nodes.remove(root.child("Posted").child(member));
    clear_marker(member);
    count_members();
}

void AllianceNodes::begin_awards(const std::string& member) {
    // So that an award of a membership before, which a copy of the save may ask for again, is known for one.
    nodes.set(root.child("Awards").child(member), once::record_begun());
}

void AllianceNodes::clear_marker(const std::string& member) {
    const DbPath marker = cloud::marker_path(member);
    // Only a marker that names this alliance is cleared, since the player may belong to another by
    // now. It is set to empty text, which `found` and `accept` read as belonging nowhere.
    if (marker.is_valid() && nodes.get(marker, row_limits::cloud_save).as_text() == name) nodes.set(marker, "");
}

void AllianceNodes::dissolve() {
    // Before the root is removed, because the members' keys are read from the rows below it.
    for (const Al_User& member : members()) clear_marker(member.user_mail);
    nodes.remove(root);
}

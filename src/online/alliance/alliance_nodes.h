#pragma once

#include "core/row_limits.h"
#include "online/alliance/records.h"
#include "online/alliance/verdict.h"
#include "online/once.h"
#include "platform/services/database.h"

/// The counters that an award of points leaves behind.
struct AllianceTally {
    int exp = 0;
    int Rating_Score = 0;
    int Level = 0;
    int Point_num = 0;
    int Score = 0;
    int Week_Score = 0;
    int awards = 0;      ///< How many awards of the member the alliance has counted, as `once::Ask::seen`.
    std::string record;  ///< Of the member's awards, as `once::Ask::record`.
};

/// One player's hand on one alliance, inside a database transaction: the rules of every change to an alliance.
///
/// There is no server, and what a window shows may be old, so each change tests ranks, caps and prices against the
/// nodes as they are, and takes effect whole or not at all. Nothing is written below an alliance or a row that is gone,
/// which would bring it back. It all runs off the main thread.
class AllianceNodes {
public:
    /// Runs `change` on the alliance `name` as the player `key`, and answers with what it returns.
    template <class Change, class Value = std::invoke_result_t<Change, AllianceNodes&>>
    static void transact(Database& database, std::string name, std::string key, Change change, Owner owner = {},
                         std::type_identity_t<Answer<Value>> answer = {}) {
        const auto value = std::make_shared<Value>();
        const auto run = [=](Transaction& transaction) {
            AllianceNodes alliance(transaction, name, key);
            *value = change(alliance);
            return true;
        };
        database.transact(run, std::move(owner), [value, answer](const Result<bool>& result) {
            if (answer) answer({result.outcome, result.error, result.ok() ? *value : Value()});
        });
    }

    AllianceNodes(Transaction& nodes, std::string name, std::string key);

    // Joining and leaving.

    /// From a record with the founder's row and the first notice.
    Verdict found(const My_Aliance& record);
    Verdict apply(const Al_User& application);
    Verdict accept(const Al_User& newcomer);
    Verdict refuse(const std::string& applicant);
    Verdict expel(const std::string& member);
    /// A Duke hands over and posts `abdication`, or with no heir takes the alliance with him. Anyone else who is the
    /// last to go posts `farewell`.
    Verdict leave(const Aliance_chat& abdication, const Aliance_chat& farewell);
    Verdict remove_if_deserted();
    /// Clears the player's marker if it names this alliance although there is no row for the player.
    void drop_stale_marker();

    // Ranks.

    Verdict promote(const std::string& member);
    Verdict demote(const std::string& member);
    Verdict hand_over(const std::string& successor);

    // Daily life.

    /// Notes the player's wave and the number of members.
    Verdict check_in(int wave);
    /// A line asked for with an id is posted once, however often it is asked for.
    Verdict post(const Aliance_chat& line, const once::Ask& sending = {});
    Verdict set_notice(const Al_Notice& notice);
    Verdict buy_skill(int slot);
    Verdict set_weekly_target(int target, int reset_day);
    /// Zeroes the weekly scores, once, if today is the reset day.
    Verdict turn_the_week(int weekday);
    /// Adds a member's points once, however often the award is asked for, and gives the counters as they are. Points
    /// of one who is no member, such as an applicant, go nowhere.
    std::optional<AllianceTally> award(int points, const once::Ask& award);
    /// Begins the player's record of awards if nothing is there, as for a member whom a game of an earlier version let
    /// in, and tells how many awards it counted under which record. Nothing, for one who is no member.
    std::optional<once::Taking> name_awards();

private:
    /// Throws where the name cannot be read, as the alliance may be there.
    bool exists() const;
    DbPath row_path(const std::string& member) const { return root.child("Members").child(member); }
    DbPath application_path(const std::string& applicant) const { return root.child("not_Member").child(applicant); }
    /// Throws where the row cannot be read, so that no write below it loses what it holds.
    bool has_row(const std::string& member) const;
    /// Whether anything lies at the member's row, even what cannot be read: she is still a member.
    bool any_row(const std::string& member) const;
    int rank_of(const std::string& member) const;
    std::vector<Al_User> members() const;
    /// `done` if the player is a manager and ranks above the member.
    Verdict may_manage(const std::string& member) const;

    int number(const DbPath& path) const { return nodes.get(path, row_limits::alliance).as_int(); }
    /// Returns the sum.
    int add(const DbPath& path, int amount);
    void set_number(const DbPath& path, int value);
    void set_rank(const std::string& member, int rank);
    void count_members();
    void remove_member(const std::string& member);
    void begin_awards(const std::string& member);
    void clear_marker(const std::string& member);
    void dissolve();

    Transaction& nodes;
    std::string name;
    std::string key;
    DbPath root;
};

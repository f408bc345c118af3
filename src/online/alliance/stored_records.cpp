/*
 * Turns database nodes into alliance records, and records into values to write. Readers check a
 * node's shape, take an alliance's name or a player's key from the node's own key, clean the texts
 * and clamp ranks and skill levels. `overview` builds one member's view and `directory` the sorted
 * list of alliances, both through `record`. Writers clean texts to the same limits. The `users`
 * and `skills` that take a place also report a node of the wrong kind, while their public
 * namesakes read silently.
 */
#include "online/alliance/stored_records.h"

#include <fmt/format.h>

#include "core/row_limits.h"
#include "core/text_limits.h"
#include "online/alliance/alliance_skills.h"
#include "online/alliance/record_fields.h"
#include "online/failed_read.h"
#include "online/once.h"
#include "platform/services/database/json_tree.h"
#include "platform/text/utf8.h"

namespace stored {
namespace {

using utf8::plain;

Al_Notice plain_notice(const Al_Notice& notice) {
    return {plain(notice.Title, Al_Notice::longest_title), plain(notice.Content, Al_Notice::longest_content),
            nickname(notice.Name), plain(notice.Intro, Al_Notice::longest_intro)};
}

Al_Notice notice(const Snapshot& node, const DbPath& place) {
    if (!node.has_children()) note_other_kind(place, node.tree());
    return plain_notice({node.child("Title").as_text(), node.child("Content").as_text(), node.child("Name").as_text(),
                         node.child("Intro").as_text()});
}

Al_User plain_user(Al_User user) {
    user.user_name = nickname(user.user_name);
    return user;
}

decltype(My_Aliance::Skill) skills(const Snapshot& node, const DbPath& place) {
    if (!node.has_children()) note_other_kind(place, node.tree());
    return stored::skills(node);
}

/// Each field is read on its own, so that one of another kind, as another program may write, is read as its default
/// and the rest of the alliance as it is.
std::optional<My_Aliance> record(const Snapshot& node) {
    if (!is_there(node) || !is_alliance_name(node.key()) || !node.has_children()) return std::nullopt;
    const DbPath place = alliances.child(node.key());
    My_Aliance alliance;
    list_fields(alliance, [&](const char* name, auto& field, json_fields::Range range = {}) {
        const Json& found = json_tree::child(node.tree(), name);
        // Read into a copy, so that a read that fails partway cannot leave the field half filled:
        // it keeps its default.
        auto read = field;
        if (json_fields::read(found, read, range)) {
            field = std::move(read);
        } else if (name != std::string_view("Skill")) {
            // `Skill` is passed over in silence here, since `skills` reads it slot by slot below
            // and reports the node itself.
            note_other_kind(place.child(name), found);
        }
    });
    // The key wins over the stored `Name`, so the record leads back to its own node.
    alliance.Name = node.key();
    // A stored `My` says nothing of this reader; `overview` fills it from the reader's own member
    // row.
    alliance.My = {};
    alliance.notice = notice(node.child("Notice"), place.child("Notice"));
    alliance.Skill = skills(node.child("Skill"), place.child("Skill"));
    return alliance;
}

std::vector<Al_User> users(const Snapshot& rows, const DbPath& place) {
    std::vector<Al_User> found;
    if (!rows.has_children()) note_other_kind(place, rows.tree());
    for (const Snapshot& row : rows.children()) {
        if (row.has_children()) {
            found.push_back(user(row));
        } else if (DbPath::is_name(row.key())) {
            note_other_kind(place.child(row.key()), row.tree());
        }
    }
    return found;
}

DbValue by_fields(const auto& record) {
    // With `replace`, bytes that are not valid UTF-8 become replacement characters; the default
    // handler would throw.
    return DbValue::json(json_fields::write(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace

bool is_alliance_name(std::string_view name) {
    // Cleaning must leave the name unchanged: one that is too long, or that `plain` would alter,
    // is refused and not shortened.
    return DbPath::is_name(name) && plain(name, text_limits::alliance_name) == name;
}

std::string nickname(std::string_view text) {
    return plain(text, text_limits::nickname);
}

std::string nickname(const Snapshot& node) {
    return nickname(node.text_view());
}

Al_User user(const Snapshot& row) {
    if (!row.has_children()) return {};
    // A rank of 9 is read as 5 and one of -1 as 0, which keeps it within the table of `rank_name`.
    return {.user_name = nickname(row.child("user_name")),
            .user_mail = row.key(),
            .Rank = std::clamp<int>(row.child("Rank").as_int(), rank_applicant, rank_duke),
            .Wave = row.child("Wave").as_int(),
            .Score = row.child("Score").as_int(),
            .Week_Score = row.child("Week_Score").as_int()};
}

std::vector<Al_User> users(const Snapshot& rows) {
    std::vector<Al_User> found;
    for (const Snapshot& row : rows.children())
        if (row.has_children()) found.push_back(user(row));
    return found;
}

bool is_there(const Snapshot& alliance) {
    return alliance.child("Name").exists() || !alliance.is_whole();
}

std::optional<Aliance_chat> chat_line(const Snapshot& node) {
    const std::string message = plain(node.child("Message").as_text(), Aliance_chat::longest_message);
    if (message.empty()) return std::nullopt;
    return Aliance_chat{nickname(node.child("user_name")), message};
}

decltype(My_Aliance::Skill) skills(const Snapshot& node) {
    decltype(My_Aliance::Skill) levels{};
    // Each slot has its own cap: where that is 10, a stored 12 is read as 10 and a stored -3 as 0.
    for (int slot = 0; slot < alliance_skill_count; ++slot)
        levels[slot] = std::clamp(node.child(std::to_string(slot)).as_int(), 0, alliance_skills::cap(slot));
    return levels;
}

AllianceOverview overview(const Snapshot& alliance, const std::string& key) {
    const DbPath place = alliances.child(alliance.key());
    AllianceOverview view{record(alliance), users(alliance.child("Members"), place.child("Members")),
                          users(alliance.child("not_Member"), place.child("not_Member"))};
    // Must follow `record`, which empties `My`; a reader with no member row gets an unset one.
    if (view.record) view.record->My = user(alliance.child("Members").child(key));
    // `once` weighs a later ask against this count and record to judge whether its effect may have
    // been taken already.
    const once::TakenIds awards(alliance.child("Awards").child(key));
    view.awards = awards.count();
    view.awards_record = awards.record();
    // Stable, so members of equal rank keep the order in which the snapshot gave them.
    std::ranges::stable_sort(view.members, std::greater(), &Al_User::Rank);
    std::ranges::stable_sort(view.applicants, std::greater(), &Al_User::Wave);
    return view;
}

std::vector<My_Aliance> directory(const Snapshot& all) {
    std::vector<My_Aliance> found;
    for (const Snapshot& node : all.children())
        if (auto alliance = record(node)) found.push_back(std::move(*alliance));
    std::ranges::stable_sort(found, std::greater(), &My_Aliance::Rating_Score);
    return found;
}

FieldRead directory_read() {
    FieldRead read{.path = alliances, .levels = 1, .fields = {"Notice"}, .longest_row = row_limits::alliance};
    My_Aliance fields;
    // The callback takes the names and ignores the values, so a field added to `list_fields` is
    // fetched without a change here. `Notice` is named apart because `record` reads it from a node
    // of its own, not from the field `notice`.
    list_fields(fields, [&](const char* name, auto&&...) { read.fields.emplace_back(name); });
    return read;
}

DbValue value_of(const Al_User& user) {
    return by_fields(plain_user(user));
}

DbValue value_of(const Al_Notice& notice) {
    return by_fields(plain_notice(notice));
}

DbValue value_of(const My_Aliance& alliance) {
    My_Aliance written = alliance;
    written.My = plain_user(alliance.My);
    written.notice = plain_notice(alliance.notice);
    return by_fields(written);
}

DbValue value_of(const Aliance_chat& line) {
    return DbValue::record(
        {{"user_name", nickname(line.user_name)}, {"Message", plain(line.Message, Aliance_chat::longest_message)}});
}

}  // namespace stored

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <utility>

#include "core/game_manger.h"
#include "core/row_limits.h"
#include "kingdom/expansion/new_island.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "online/failed_read.h"
#include "online/once.h"
#include "platform/scene/scene.h"
#include "platform/services/warn_once.h"
#include "platform/widgets/text.h"
#include "ui/str_info.h"

namespace {

/// Real seconds between two reads of the record of the player's awards, while an award waits for it and it faults.
constexpr float record_read_period = 1;

/// Whether the game knows which record of the player's awards `seen` counts: it has read one, or a count that a game
/// of an earlier version wrote. Nothing there is no record yet, and the record begun next replaces it.
bool names_a_record(const AwardsSeen& seen) {
    return !seen.player.empty() && !seen.alliance.empty() && (!seen.record.empty() || seen.count > 0);
}

/// Whether an award owed to `key` waits for the record.
bool awaits_record(const std::vector<OwedPoints>& owed, const std::string& key) {
    return std::ranges::any_of(
        owed, [&key](const OwedPoints& award) { return award.player == key && award.wait_for_record; });
}

/// Awards won while the game knew no record take the one that it has come to know, as though won now.
void stamp_waiting_awards(std::vector<OwedPoints>& owed, const AwardsSeen& known) {
    for (OwedPoints& award : owed) {
        if (!award.wait_for_record || award.player != known.player || award.alliance != known.alliance) continue;
        award.seen = known.count;
        award.record = known.record;
        award.wait_for_record = false;
    }
}

/// Whether the marker is one that the game writes: an alliance's name, "" or none.
bool marks_a_membership(const Snapshot& marker) {
    if (!marker.is_whole()) return false;
    return !marker.exists() ||
           (marker.is_text() && (marker.text_view().empty() || stored::is_alliance_name(marker.text_view())));
}

/// A marker that outlived its row would pass for a membership, and bar the player from every other alliance. One that
/// names no alliance is kept as it is.
void drop_stale_marker(Database& database, const std::string& key) {
    database.transact([key](Transaction& nodes) {
        const std::string name = nodes.get(cloud::marker_path(key), row_limits::cloud_save).as_text();
        if (stored::is_alliance_name(name)) AllianceNodes(nodes, name, key).drop_stale_marker();
        return true;
    });
}

}  // namespace

void Glogin::confirm_Aliance() {
    Chnage_Aliance.reset();
    Chnage_Skill.reset();
    Chnage_Chat.reset();
    const std::string key = player_key();
    if (key.empty()) return;
    Ban_check(key);
    drop_stale_marker(database(), key);
    Chnage_Aliance = database().on_value(
        cloud::marker_path(key), row_limits::cloud_save, lifetime(), [this](const Result<Snapshot>& marker) {
            if (!marker.ok()) return spdlog::debug("The membership cannot be read: {}", marker.error);
            Aliance_Change(marker.value);
        });
}

void Glogin::Ban_check(const std::string& key) {
    const DbPath place{"BlackList", key, "Char"};
    database().get(place, row_limits::ban, lifetime(), [this, place](const Result<Snapshot>& ban) {
        if (!ban.ok()) return spdlog::debug("The ban list cannot be read: {}", ban.error);
        if (!ban.value.integer()) note_other_kind(place, ban.value.tree());
        if (ban.value.as_int() == 0) return;
        GAMM->gem = 0;
        GAMM->Quit();
    });
}

void Glogin::Aliance_Change(const Snapshot& marker) {
    // Only "" or nothing ends a membership: a marker that is no name the game writes costs the player nothing.
    if (!marks_a_membership(marker)) return note_unread_marker(player_key());
    const std::string name = marker.as_text();
    const bool is_news = name != GAMM->Aliance_me;
    set_membership(name);
    if (name.empty()) {
        aliance_script->show_chat_text->set(tr("가입된 곳이 없습니다.", "No sign - up."));
    } else {
        aliance_script->show_chat_text->set(name + tr(" 연합 가입승인", " Joint Alliance"));
        const auto on_skills = [this](const Result<Snapshot>& skills) {
            if (skills.ok()) Skill_Change(skills.value);
        };
        Chnage_Skill = database().on_value(stored::alliances.child(name).child("Skill"), row_limits::alliance,
                                           lifetime(), on_skills);
        Setting_Aliance();
        SetChat();
    }
    // An accept or an expulsion from another game turns an open window to the view of the new membership.
    if (is_news && aliance_script->shown()) aliance_script->visible_Aliance();
}

void Glogin::note_unread_marker(const std::string& key) {
    const std::string place = cloud::marker_path(key).text();
    warn_once("marker:" + place, fmt::format("The alliance marker at {} names no alliance as the game writes it; the "
                                             "membership was left as the game knew it",
                                             place));
}

void Glogin::set_membership(const std::string& name) {
    remove_change_event();
    Chnage_Chat.reset();
    aliance_script->clear_chat();
    aliance_script->Chat_firest = false;
    if (name != GAMM->Aliance_me) {
        aliance_script->clear_lists();
        GAMM->awards_seen = {};
        ++memberships_heard_;
    }
    if (GAMM->my_aliance && (name.empty() || GAMM->my_aliance->Name != name)) GAMM->my_aliance.reset();
    GAMM->Aliance_me = name;
}

void Glogin::Setting_Aliance(Answer<AllianceOverview> then) {
    const std::string name = GAMM->Aliance_me;
    if (name.empty()) return;
    const auto digest = [key = player_key()](const Snapshot& alliance) { return stored::overview(alliance, key); };
    const auto on_read = [this, name, key = player_key(), heard = memberships_heard_,
                          then = std::move(then)](const Result<AllianceOverview>& read) {
        if (name != GAMM->Aliance_me) return;
        if (read.ok()) {
            if (!read.value.record) return set_membership("");
            GAMM->my_aliance = read.value.record;
            // A save that comes back from the cloud or another device knows an older count. A read of a membership
            // that has ended since, though it was of the same alliance, knows an older record.
            if (heard == memberships_heard_)
                GAMM->awards_seen = {key, name, read.value.awards, read.value.awards_record};
            name_awards();
            award_owed_points();
            open_lent_islands();
        }
        if (then) then(read);
    };
    // The chat, which grows with every line ever written, is the chat window's to read.
    database().get_without<AllianceOverview>(stored::alliances.child(name), "Chat", row_limits::alliance, digest,
                                             lifetime(), on_read);
}

void Glogin::Skill_Change(const Snapshot& skills) {
    if (!GAMM->my_aliance) return;
    GAMM->my_aliance->Skill = stored::skills(skills);
    open_lent_islands();
    aliance_script->skill_context_up();
}

void Glogin::open_lent_islands() {
    for (int island = 0; island < GAMM->alliance_skill(alliance_islands); ++island)
        scene().sole<New_island>().set_isalnd(island);
}

void Glogin::Aliance_Create(const std::string& Name, Text& text, std::function<void()> failed) {
    const std::string key = player_key();
    const My_Aliance record{
        .Name = Name,
        .My = {GAMM->save_nick, key, rank_duke, GAMM->round},
        .notice = {tr("공지사항", "Notice"), tr("연합의 소개글을 입력해주세요.", "Enter association introduction."),
                   GAMM->save_nick, tr("소개글", "Introduction")}};
    const auto on_founded = [this, record, &text, failed = std::move(failed)](const Result<Verdict>& result) {
        if (!result.ok() || !succeeded(result.value)) {
            text.set(result.ok() ? refusal_text(result.value, scene().korean)
                                 : StrInfo::message(Message::alliance_not_founded, GAMM->Language));
            return failed();
        }
        GAMM->my_aliance = record;
        GAMM->Aliance_me = record.Name;
        aliance_script->Complete_Aliance();
    };
    AllianceNodes::transact(
        database(), Name, key, [record](AllianceNodes& alliance) { return alliance.found(record); }, lifetime(),
        on_founded);
}

void Glogin::Transaction_point(int point) {
    const std::string name = GAMM->Aliance_me, key = player_key();
    if (name.empty() || key.empty() || point <= 0) return;
    std::vector<OwedPoints>& owed = GAMM->owed_points;
    // Won now, an award cannot be of a record before the one that the game knows; knowing none, as in the moment after
    // joining, it waits for the one that the game reads next.
    const AwardsSeen& seen = GAMM->awards_seen;
    const bool known = seen.player == key && seen.alliance == name && names_a_record(seen);
    const std::string record = known ? seen.record : "";
    if (!owed.empty() && !owed.back().asked && owed.back().player == key && owed.back().alliance == name &&
        owed.back().record == record && owed.back().wait_for_record == !known) {
        owed.back().points = std::min(owed.back().points, Rules::largest_count - point) + point;
    } else {
        owed.push_back({.player = key,
                        .alliance = name,
                        .points = point,
                        .award = once::new_id(),
                        .seen = known ? seen.count : 0,
                        .record = record,
                        .wait_for_record = !known});
    }
    award_owed_points();
}

void Glogin::award_owed_points() {
    const std::string key = player_key();
    if (key.empty() || !owns_account()) return;
    std::vector<OwedPoints>& owed = GAMM->owed_points;
    if (names_a_record(GAMM->awards_seen)) stamp_waiting_awards(owed, GAMM->awards_seen);
    // Awards that wait for the record ask for it, whatever becomes of the others.
    if (awaits_record(owed, key)) name_awards();
    if (awarding_) return;
    // A record from outside may owe to what is no alliance; it would be asked for at every launch.
    std::erase_if(
        owed, [](const OwedPoints& award) { return !DbPath::is_name(award.alliance) || !once::is_id(award.award); });
    const auto next = std::ranges::find_if(
        owed, [&key](const OwedPoints& award) { return award.player == key && !award.wait_for_record; });
    if (next == owed.end()) return;
    if (!next->asked) {
        // Written down before the database is asked, so that a kill leaves the award to the next launch.
        next->asked = true;
        if (!GAMM->Local_save()) return void(next->asked = false);
    }
    awarding_ = true;
    const OwedPoints award = *next;
    const once::Ask ask{award.award, award.seen, award.record};
    const auto send = [this, award, ask](Answer<std::optional<AllianceTally>> answer) {
        AllianceNodes::transact(
            database(), award.alliance, award.player,
            [points = award.points, ask](AllianceNodes& alliance) { return alliance.award(points, ask); }, lifetime(),
            std::move(answer));
    };
    const auto on_counted = [this, award,
                             heard = memberships_heard_](const Result<std::optional<AllianceTally>>& counted) {
        awarding_ = false;
        // Still owed: the next award or the next launch asks again, and the alliance knows the award if it has it.
        if (!counted.ok()) return spdlog::info("Alliance points wait for the database: {}", counted.error);
        std::erase(GAMM->owed_points, award);
        // What the next award won here will tell the alliance it knew; nothing, if the player is no member.
        if (award.alliance == GAMM->Aliance_me && award.player == player_key() && heard == memberships_heard_)
            GAMM->awards_seen =
                counted.value ? AwardsSeen{award.player, award.alliance, counted.value->awards, counted.value->record}
                              : AwardsSeen{award.player, award.alliance};
        if (counted.value && GAMM->my_aliance && award.alliance == GAMM->Aliance_me) {
            const AllianceTally& tally = *counted.value;
            My_Aliance& copy = *GAMM->my_aliance;
            copy.exp = tally.exp;
            copy.Rating_Score = tally.Rating_Score;
            copy.Level = tally.Level;
            copy.Point_num = tally.Point_num;
            copy.My.Score = tally.Score;
            copy.My.Week_Score = tally.Week_Score;
        }
        award_owed_points();
    };
    once::ask<std::optional<AllianceTally>>(send, on_counted);
}

void Glogin::name_awards() {
    const std::string key = player_key();
    if (naming_awards_ || key.empty() || !owns_account()) return;
    // The record that the oldest award waiting for one needs.
    const std::vector<OwedPoints>& owed = GAMM->owed_points;
    const auto waiting = std::ranges::find_if(
        owed, [&key](const OwedPoints& award) { return award.player == key && award.wait_for_record; });
    std::string alliance = waiting != owed.end() ? waiting->alliance : "";
    // Nor could an award won while the alliance names no record of the player's awards be told from one of a
    // membership before, if a copy of the save asked for it again once the row was gone: the record begins now.
    const AwardsSeen& seen = GAMM->awards_seen;
    if (alliance.empty() && seen.player == key && seen.alliance == GAMM->Aliance_me && !names_a_record(seen))
        alliance = seen.alliance;
    if (alliance.empty()) return;
    naming_awards_ = true;
    const auto send = [this, key, alliance](Answer<std::optional<once::Taking>> answer) {
        AllianceNodes::transact(
            database(), alliance, key, [](AllianceNodes& nodes) { return nodes.name_awards(); }, lifetime(),
            std::move(answer));
    };
    const auto on_named = [this, key, alliance,
                           heard = memberships_heard_](const Result<std::optional<once::Taking>>& named) {
        naming_awards_ = false;
        if (!named.ok()) {
            if (!awaits_record(GAMM->owed_points, key)) return;
            // Asked again every second while it faults: the log is told when the wait begins.
            if (!std::exchange(told_awards_wait_, true))
                spdlog::info("Alliance points wait for the record of their awards: {}", named.error);
            return start(naming_again_, name_awards_later());
        }
        told_awards_wait_ = false;
        // Of a membership that has ended since, the record is another's: what waits reads the next one.
        if (heard == memberships_heard_) {
            // One who is no member there has no record: what waits for it goes nowhere, as it would have.
            const AwardsSeen learned = named.value ? AwardsSeen{key, alliance, named.value->count, named.value->record}
                                                   : AwardsSeen{key, alliance};
            AwardsSeen& now = GAMM->awards_seen;
            if (named.value && alliance == GAMM->Aliance_me &&
                (now.player != key || now.alliance != alliance || now.record.empty()))
                now = learned;
            stamp_waiting_awards(GAMM->owed_points, learned);
        }
        award_owed_points();
    };
    once::ask<std::optional<once::Taking>>(send, on_named);
}

Routine Glogin::name_awards_later() {
    co_await real_seconds(record_read_period);
    name_awards();
}

void Glogin::init_WeekScore() {
    if (GAMM->Aliance_me.empty()) return;
    const int today = day_of_week(GAMM->Current_Tiem);
    AllianceNodes::transact(database(), GAMM->Aliance_me, player_key(),
                            [today](AllianceNodes& alliance) { return alliance.turn_the_week(today); });
}

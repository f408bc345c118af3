#include <spdlog/spdlog.h>

#include "core/game_manger.h"
#include "core/row_limits.h"
#include "kingdom/expansion/new_island.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "online/once.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"
#include "ui/str_info.h"

namespace {

/// A marker that outlived its row would pass for a membership, and bar the player from every other alliance.
void drop_stale_marker(Database& database, const std::string& key) {
    database.transact([key](Transaction& nodes) {
        const std::string name = nodes.get(cloud::marker_path(key), row_limits::cloud_save).as_text();
        if (!name.empty()) AllianceNodes(nodes, name, key).drop_stale_marker();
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
    database().get({"BlackList", key, "Char"}, row_limits::ban, lifetime(), [this](const Result<Snapshot>& ban) {
        if (!ban.ok()) return spdlog::debug("The ban list cannot be read: {}", ban.error);
        if (ban.value.as_int() == 0) return;
        GAMM->gem = 0;
        GAMM->Quit();
    });
}

void Glogin::Aliance_Change(const Snapshot& marker) {
    const std::string name = DbPath::is_name(marker.as_text()) ? marker.as_text() : "";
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

void Glogin::set_membership(const std::string& name) {
    remove_change_event();
    Chnage_Chat.reset();
    aliance_script->clear_chat();
    aliance_script->Chat_firest = false;
    if (name != GAMM->Aliance_me) {
        aliance_script->clear_lists();
        GAMM->awards_seen = {};
    }
    if (GAMM->my_aliance && (name.empty() || GAMM->my_aliance->Name != name)) GAMM->my_aliance.reset();
    GAMM->Aliance_me = name;
}

void Glogin::Setting_Aliance(Answer<AllianceOverview> then) {
    const std::string name = GAMM->Aliance_me;
    if (name.empty()) return;
    const auto digest = [key = player_key()](const Snapshot& alliance) { return stored::overview(alliance, key); };
    const auto on_read = [this, name, key = player_key(),
                          then = std::move(then)](const Result<AllianceOverview>& read) {
        if (name != GAMM->Aliance_me) return;
        if (read.ok()) {
            if (!read.value.record) return set_membership("");
            GAMM->my_aliance = read.value.record;
            // A save that comes back from the cloud or another device knows an older count.
            GAMM->awards_seen = {key, name, read.value.awards, read.value.awards_record};
            name_awards();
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
    if (!owed.empty() && !owed.back().asked && owed.back().player == key && owed.back().alliance == name) {
        owed.back().points = std::min(owed.back().points, Rules::largest_count - point) + point;
    } else {
        const AwardsSeen& seen = GAMM->awards_seen;
        const bool known = seen.player == key && seen.alliance == name;
        owed.push_back({.player = key,
                        .alliance = name,
                        .points = point,
                        .award = once::new_id(),
                        .seen = known ? seen.count : 0,
                        .record = known ? seen.record : ""});
    }
    award_owed_points();
}

void Glogin::award_owed_points() {
    const std::string key = player_key();
    if (awarding_ || key.empty() || !owns_account()) return;
    std::vector<OwedPoints>& owed = GAMM->owed_points;
    // A record from outside may owe to what is no alliance; it would be asked for at every launch.
    std::erase_if(
        owed, [](const OwedPoints& award) { return !DbPath::is_name(award.alliance) || !once::is_id(award.award); });
    const auto next = std::ranges::find(owed, key, &OwedPoints::player);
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
    const auto on_counted = [this, award](const Result<std::optional<AllianceTally>>& counted) {
        awarding_ = false;
        // Still owed: the next award or the next launch asks again, and the alliance knows the award if it has it.
        if (!counted.ok()) return spdlog::info("Alliance points wait for the database: {}", counted.error);
        std::erase(GAMM->owed_points, award);
        // What the next award won here will tell the alliance it knew; nothing, if the player is no member.
        if (award.alliance == GAMM->Aliance_me && award.player == player_key())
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
    // An award won while the alliance names no record of the player's awards names none either, and could not be told
    // from one of a membership before, if a copy of the save asked for it again once the row was gone.
    const AwardsSeen seen = GAMM->awards_seen;
    if (seen.player != player_key() || seen.alliance != GAMM->Aliance_me || seen.alliance.empty() ||
        !seen.record.empty() || seen.count != 0 || naming_awards_ || !owns_account())
        return;
    naming_awards_ = true;
    const auto on_named = [this, seen](const Result<std::optional<once::Taking>>& named) {
        naming_awards_ = false;
        if (!named.ok() || !named.value) return;
        const AwardsSeen& now = GAMM->awards_seen;
        if (now.player == seen.player && now.alliance == seen.alliance && now.record.empty())
            GAMM->awards_seen = {seen.player, seen.alliance, named.value->count, named.value->record};
    };
    AllianceNodes::transact(
        database(), seen.alliance, seen.player, [](AllianceNodes& alliance) { return alliance.name_awards(); },
        lifetime(), on_named);
}

void Glogin::init_WeekScore() {
    if (GAMM->Aliance_me.empty()) return;
    const int today = day_of_week(GAMM->Current_Tiem);
    AllianceNodes::transact(database(), GAMM->Aliance_me, player_key(),
                            [today](AllianceNodes& alliance) { return alliance.turn_the_week(today); });
}

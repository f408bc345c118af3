/*
 * Walks the fields of each alliance record, handing a callback the stored name, the field itself
 * and, for some, its range. Reading, writing and the field list of `directory_read` share this
 * walk, so an entry renamed here changes the stored form for all of them at once. A callback must
 * accept calls with and without a range.
 */
#pragma once

#include "core/json_fields.h"
#include "online/alliance/records.h"

// The stored form of the alliance records, for `json_fields::read` and `json_fields::write`.

void list_fields(Al_User& user, auto&& field) {
    field("user_name", user.user_name);
    field("user_mail", user.user_mail);
    field("Rank", user.Rank, json_fields::Range{0, 5});
    field("Wave", user.Wave);
    field("Score", user.Score);
    field("Week_Score", user.Week_Score);
}

void list_fields(Al_Notice& notice, auto&& field) {
    field("Title", notice.Title);
    field("Content", notice.Content);
    field("Name", notice.Name);
    field("Intro", notice.Intro);
}

void list_fields(My_Aliance& alliance, auto&& field) {
    field("Members_num", alliance.Members_num);
    field("Name", alliance.Name);
    field("Rating_Score", alliance.Rating_Score);
    field("Level", alliance.Level);
    field("My", alliance.My);
    field("notice", alliance.notice);
    field("Setting_Auto", alliance.Setting_Auto);
    field("Skill", alliance.Skill, json_fields::Range{0, 10});
    field("Item_and_gem", alliance.Item_and_gem);
    field("Boss", alliance.Boss);
    field("exp", alliance.exp);
    field("Point_num", alliance.Point_num);
    field("Area", alliance.Area);
    field("Build", alliance.Build);
    field("AWeek_score", alliance.AWeek_score);
    // The upper end is 7, one past Saturday, which stands for no reset day.
    field("Week_setting", alliance.Week_setting, json_fields::Range{0, My_Aliance::no_reset_day});
    field("week_ok", alliance.week_ok);
}

/*
 * Shows the player's rank and share of the alliance's score, the weekly target and the list of
 * alliances, and lets a manager set a new target. `Setting_Myinfo` draws from the local copy,
 * while `Week_score_save` first changes the nodes and then brings the copy in line.
 */
#include "core/game_manger.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/rows.h"
#include "online/alliance/weekdays.h"
#include "platform/scene/scene.h"
#include "platform/text/numbers.h"
#include "platform/widgets/text_input.h"

void Aliance::Setting_Myinfo() {
    const My_Aliance copy = GAMM->my_aliance.value_or(My_Aliance{});
    Rank_text->set(rank_name(own_rank(), scene().korean));
    MyScore->set(fmt::format("{}{}%\n{}", tr("기여도 : ", "Contribution : "),
                             fixed(share_of(copy.My.Score, copy.Rating_Score) * 100, 2), copy.My.Score));
    show_weekly_target(copy, "target for\n this week\n");
    read_directory(
        [this](const std::vector<My_Aliance>& alliances) {
            Aliance_scroll.clear();
            for (const My_Aliance& alliance : alliances) Aliance_scroll.add().fill(alliance, "Lv");
        },
        [this](const std::string& why) { Aliance_scroll.show_empty(why); });
}

void Aliance::show_weekly_target(const My_Aliance& alliance, const char* english_heading) {
    const Weekday& day = reset_days[alliance.Week_setting];
    Week_Score->set(
        fmt::format("{}{}/{}", tr("이번주 목표량\n", english_heading), alliance.My.Week_Score, alliance.AWeek_score));
    init_day->set(fmt::format("{}\n{}\n{}{}", tr("목표설정", "goals"), tr(day.korean, day.english),
                              alliance.AWeek_score, tr("점", "score")));
}

void Aliance::Week_score_save() {
    if (!require_rank(rank_marquis)) return;
    const std::optional<int> typed = parse_whole(input_score->text());
    if (!typed) return tell(tr("숫자만 입력하세요.", "Just enter a number."));
    // Fixed here, since the field and the chosen day may change before the answer comes; the nodes
    // and the local copy thus get the same values.
    const int target = *typed, day = init_days;
    const auto on_saved = [this, target, day](Verdict) {
        tell(tr("성공적으로 반영되었습니다.", "Reflected successfully."));
        // The player may have no alliance any more when the answer comes.
        if (!GAMM->my_aliance) return;
        My_Aliance& copy = *GAMM->my_aliance;
        // The same three values that `set_weekly_target` writes, so the window is right without
        // another read.
        copy.week_ok = 0;
        copy.AWeek_score = target;
        copy.Week_setting = day;
        show_weekly_target(copy, "The target for this week\n");
    };
    act([target, day](AllianceNodes& alliance) { return alliance.set_weekly_target(target, day); }, on_saved);
}

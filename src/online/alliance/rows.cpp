/*
 * Fills the rows of the alliance lists and hands their button presses to `Aliance`. `fill` stores
 * the player in the row, and the handlers later send that stored copy with the action wanted, so a
 * row must be filled before its buttons mean anything.
 */
#include "online/alliance/rows.h"

#include <fmt/format.h>

#include "content/theme/controls.h"
#include "online/alliance/aliance.h"
#include "platform/scene/scene.h"
#include "platform/text/numbers.h"

const char* rank_name(int rank, bool korean) {
    static constexpr const char* in_korean[]{"신청인", "서러운 귀족", "약한 귀족", "힘있는 귀족", "부군주", "군주"};
    static constexpr const char* in_english[]{"Applicant", "Baron", "Viscount", "Count", "Marquis", "Duke"};
    // Indexes without a check, so `rank` must be 0 to 5; `stored::user` clamps it to that.
    return (korean ? in_korean : in_english)[rank];
}

float share_of(int score, int whole) {
    return whole == 0 ? 0 : 1 / float(whole) * float(score);
}

void Aliance_info::fill(const My_Aliance& alliance, const char* level_label) {
    Name->set(alliance.Name);
    Level->set(fmt::format("{}\n{}", level_label, alliance.Level));
    Number->set(fmt::format("{}/{}", alliance.Members_num, My_Aliance::most_members));
    Score->set(std::to_string(alliance.Rating_Score));
}

void Search_info::submit_aliance() {
    // Hidden before the request goes out, so that the row offers no second press meanwhile.
    Submit->hide();
    Al->Submit_member(Al_name);
}

void Search_info::mark_applied() {
    Submit->caption->set(tr("신청함", "Application"));
    theme::set_tone(*Submit, theme::Tone::wood);
}

void PlayerRow::fill(const Al_User& player) {
    user = player;
    Name->set(user.user_name);
    wave->set(fmt::format("WAVE\n{}", user.Wave));
    rank->set(rank_name(user.Rank, scene().korean));
}

void Member_info::show_scores(int weekly_target) {
    // A week's score of 1500 against a target of 1000 gives 1.5, so both the percentage and the
    // fill can pass the whole.
    const float progress = share_of(user.Week_Score, weekly_target);
    Score->set(tr("총합 : ", "SUM : ") + std::to_string(user.Score));
    Week_score->set(tr("이번주 : ", "this week: ") + std::to_string(user.Week_Score));
    Week_score_persent->set(fixed(progress * 100, 1) + "%");
    Persent->set_fill(progress);
}

void Member_info::set_up() {
    aliance->Message(user, Aliance::promote);
}

void Member_info::set_down() {
    aliance->Message(user, Aliance::demote);
}

void Member_info::set_out() {
    aliance->Message(user, Aliance::expel);
}

void Not_member_info::Accept_member() {
    aliance->Message(user, Aliance::accept);
}

void Not_member_info::Denied_member() {
    aliance->Message(user, Aliance::refuse);
}

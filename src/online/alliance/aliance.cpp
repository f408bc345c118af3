/*
 * Runs the alliance window's shared work: opening, tabs, drawing the main tab, messages, and the
 * path that changes take to the database. Opening sorts the player into the member or the search
 * view. A change goes through act(), which checks name and key, runs it in a transaction and sends
 * the verdict either to the caller's follow-up or to the message box. Announced changes add a chat
 * line and a fresh read of the main tab.
 */
#include "online/alliance/aliance.h"

#include "content/theme/window.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "online/failed_read.h"
#include "platform/scene/scene.h"
#include "ui/nickname_panel.h"
#include "ui/panels.h"

void Aliance::on_wire() {
    glogin->observe_key([this](const std::string&) { glogin->confirm_Aliance(); });
}

/// A round may close the window under its pop-ups.
void Aliance::on_disable() {
    Pop->hide();
    Notice_window->hide();
    for (theme::Dialog* question : {Confirm.get(), GoonJu.get(), sure_skill_window.get(), leave_question.get()})
        question->hide();
}

void Aliance::visible_Aliance() {
    if (asks_for_nickname()) return;
    panels->open(object());
    const bool is_member = !GAMM->Aliance_me.empty();
    // The two sides are equal for tabs before Search_Tab when the player is a member, and for
    // Search_Tab and those after it when not, so the two groups are not shown together.
    for (int tab = 0; tab < aliance_tab_count; ++tab) tabs->button(tab).set_shown((tab < Search_Tab) == is_member);
    Tap(is_member ? Tab_Main : Search_Tab);
    if (!is_member) Search_Aliance();
}

void Aliance::Invisible_aliance() {
    // The panels are closed only while this window is up, so the nickname check can call this
    // before the window has opened.
    if (shown()) panels->close();
}

bool Aliance::asks_for_nickname() {
    if (!GAMM->save_nick.empty()) return false;
    Invisible_aliance();
    scene().sole<NicknamePanel>().show();
    return true;
}

void Aliance::Tap(int i) {
    tabs->select(i);
    // Tabs without a case need no more than being selected.
    switch (i) {
        case Tab_Main: return Main_Data_open();
        case Tab_inspect: return Skill_window();
        case Tab_Setting: return Setting_Myinfo();
        case Tab_Chatting: return show_chat_in(tabs->pages[i]->object());
    }
}

void Aliance::Main_Data_open() {
    glogin->Setting_Aliance([this](const Result<AllianceOverview>& read) {
        if (read.ok()) return draw_main(read.value);
        // A failed read replaces the member list with the reason. Other unsuccessful outcomes
        // leave the window as it was.
        if (read.outcome == Outcome::faulted)
            Pannel_Member.show_empty(failed_read_text(glogin->database(), scene().korean));
    });
}

void Aliance::draw_main(const AllianceOverview& view) {
    const My_Aliance& record = *view.record;
    Name->set(record.Name);
    Level->set(fmt::format("Lv : {}", record.Level));
    Num->set(fmt::format("{}/{}", view.members.size(), My_Aliance::most_members));
    Score->set(fmt::format("Score : {}", record.Rating_Score));
    show_notice(record.notice);
    list_members(view.members);
    list_applicants(view.applicants);

    // The player's own entry must carry a key before the current round can be checked in under it.
    // The check-in goes out after drawing, so its result isn't in the figures just shown.
    if (record.My.user_mail.empty()) return;
    AllianceNodes::transact(glogin->database(), record.Name, record.My.user_mail,
                            [wave = GAMM->round](AllianceNodes& alliance) { return alliance.check_in(wave); });
}

void Aliance::clear_lists() {
    for (Text* text : {Name.get(), Level.get(), Num.get(), Score.get()}) text->set("");
    show_notice({});
    Pannel_Member.clear();
    applications->hide();
}

int Aliance::own_rank() const {
    // Falls back to the applicant's rank when there is no alliance name or its record hasn't been
    // read, so rank checks have a value to compare in both cases.
    return !GAMM->Aliance_me.empty() && GAMM->my_aliance ? GAMM->my_aliance->My.Rank : rank_applicant;
}

bool Aliance::require_rank(int rank) {
    if (own_rank() < rank) tell(Verdict::not_permitted);
    return own_rank() >= rank;
}

void Aliance::tell(std::string_view text) {
    Confirm_network->open(text);
}

void Aliance::tell(Verdict refusal) {
    // An alliance that is gone gets no message here.
    if (refusal != Verdict::gone) tell(refusal_text(refusal, scene().korean));
}

std::string Aliance::network_text() const {
    const std::string refused = database_refusal_text(glogin->database(), scene().korean);
    // Keeps the first line of the refusal. Without a line break, find() gives npos and substr()
    // returns the whole text.
    return refused.empty() ? tr("네트워크를 확인해주세요.", "Please check your network.")
                           : refused.substr(0, refused.find('\n'));
}

void Aliance::act(Change change, std::function<void(Verdict)> then) {
    // Both are copied now, as the transaction is addressed by them and needs an alliance as well
    // as a signed-in player.
    const std::string name = GAMM->Aliance_me, key = glogin->player_key();
    if (name.empty()) return tell(Verdict::not_permitted);
    if (key.empty()) return tell(Verdict::signed_out);
    const auto on_answer = [this, then = std::move(then)](const Result<Verdict>& result) {
        if (result.outcome == Outcome::faulted) tell(network_text());
        if (!result.ok()) return;
        if (succeeded(result.value)) return then(result.value);
        tell(result.value);
        // A refusal can mean that the window shows an outdated state, so the alliance is read
        // again.
        Main_Data_open();
    };
    AllianceNodes::transact(glogin->database(), name, key, std::move(change), lifetime(), on_answer);
}

void Aliance::act_and_announce(Change change, std::string line, std::function<void(Verdict)> then) {
    // This runs on success alone, so a refused change leaves no line in the chat. The caller's
    // follow-up comes last, after the fresh read has been requested.
    act(std::move(change), [this, line = std::move(line), then = std::move(then)](Verdict verdict) {
        glogin->notice_chat(line);
        Main_Data_open();
        if (then) then(verdict);
    });
}

void Aliance::read_directory(std::function<void(const std::vector<My_Aliance>&)> then,
                             std::function<void(const std::string&)> failed) {
    const auto on_read = [this, then = std::move(then),
                          failed = std::move(failed)](const Result<std::vector<My_Aliance>>& read) {
        if (read.ok()) return then(read.value);
        // Outcomes that are neither a success nor a fault call neither callback.
        if (read.outcome == Outcome::faulted) failed(failed_read_text(glogin->database(), scene().korean));
    };
    glogin->database().get<std::vector<My_Aliance>>(stored::directory_read(), stored::directory, lifetime(), on_read);
}

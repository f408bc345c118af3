/*
 * Draws the member and applicant lists and carries out what a manager decides about the people in
 * them. A row's action is first kept with its player while a question is open, and the yes then
 * sends it to the matching change. Those changes run through the announcing path, so a success
 * shows in the chat and on the main tab. Promotion can lead to a second question about handing
 * over the Duke's seat, and leaving follows a path of its own.
 */
#include <fmt/format.h>

#include "content/theme/window.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/rows.h"
#include "platform/scene/scene.h"

namespace {

// The two texts take different arguments: Korean has two placeholders, English one. A new entry
// must keep to that, as the strings are formatted at run time.
struct Question {
    const char* korean;   ///< with the player's name, then the alliance's
    const char* english;  ///< with the player's name
};

/// By `Aliance::Member_action`.
constexpr Question questions[]{
    {"{}님을 {} 연합국 구성원으로 받아들이시겠습니까?", "Would you like to accept {} as an ally?"},
    {"{}님을 {} 연합국 구성원으로 거절하시겠습니까?", "Would you like to reject {} as an ally?"},
    {"{}님을 {} 연합국 구성원 승격을 하시겠습니까?", "Do you want to promote {}'s membership?"},
    {"{}님을 {} 연합국 구성원 강등 하시겠습니까?", "Do you want to degrade {}'s membership?"},
    {"{}님을 {} 연합국 추방하시겠습니까?", "Do you want to expel {} from the coalition?"},
};

}  // namespace

void Aliance::list_members(const std::vector<Al_User>& members) {
    // The player's copy of the alliance must have been read by now, since it is dereferenced
    // without a test.
    const My_Aliance& alliance = *GAMM->my_aliance;
    Pannel_Member.clear();
    for (const Al_User& member : members) {
        Member_info& row = Pannel_Member.add();
        row.fill(member);
        row.show_scores(alliance.AWeek_score);
        row.dress(member.Rank, member.user_mail == alliance.My.user_mail);
        // The comparison is strict, so a manager gets no controls on their own row or on those of
        // equal rank.
        row.controls->set_shown(own_rank() >= rank_marquis && member.Rank < own_rank());
    }
}

void Aliance::list_applicants(const std::vector<Al_User>& applicants) {
    Pannel_NotMember.clear();
    applications->set_shown(own_rank() >= rank_marquis);
    // The rows are cleared before this return, so a player who has lost the rank keeps no old
    // applicants in the hidden list.
    if (!applications->shown()) return;
    // Taken by value because the rank is overwritten for display; the caller's list stays as it
    // was read.
    for (Al_User applicant : applicants) {
        applicant.Rank = rank_applicant;
        Pannel_NotMember.add().fill(applicant);
    }
}

void Aliance::Message(const Al_User& player, Member_action action) {
    if (!require_rank(rank_marquis)) return;
    // The action and a copy of the player wait here until the yes, so a redraw of the rows in
    // between can't change whom the answer applies to.
    Index_what = action;
    Index_player = player;
    // The action is the index, so the table must follow the order of the enum: promote is 2 and
    // picks the third question.
    const Question& question = questions[action];
    // fmt::runtime is needed because the text is picked from a table at run time and can't be
    // checked at compile time.
    Confirm->open(scene().korean ? fmt::format(fmt::runtime(question.korean), player.user_name, GAMM->Aliance_me)
                                 : fmt::format(fmt::runtime(question.english), player.user_name));
}

void Aliance::Message_confirm() {
    switch (Index_what) {
        case accept: return member_Accept(Index_player);
        case refuse: return Memeber_Denied(Index_player);
        case promote: return Member_up(Index_player);
        case demote: return Member_Down(Index_player);
        case expel: return Member_Exit(Index_player);
    }
}

void Aliance::member_Accept(const Al_User& applicant) {
    // An accepted applicant enters as a baron, with the wave from the application. The lambda
    // below owns its copy, as the change may run after this call has returned.
    const Al_User newcomer{applicant.user_name, applicant.user_mail, rank_baron, applicant.Wave};
    act_and_announce([newcomer](AllianceNodes& alliance) { return alliance.accept(newcomer); },
                     applicant.user_name + tr("님이 연합에 참가합니다.", " joined the alliance."));
}

void Aliance::Memeber_Denied(const Al_User& applicant) {
    // The chat line leaves out the applicant's name; the change itself finds them by key.
    act_and_announce([mail = applicant.user_mail](AllianceNodes& alliance) { return alliance.refuse(mail); },
                     tr("이름모를 누군가 연합에 거절당했습니다.", "Someone has been rejected by the alliance."));
}

void Aliance::Member_up(const Al_User& member) {
    const auto offer_to_step_down = [this, mail = member.user_mail](Verdict verdict) {
        // Other successes need no follow-up. This verdict means that the promotion made a second
        // Duke, so the successor's key is stored before the question opens, ready for
        // Order_change().
        if (verdict != Verdict::done_with_two_dukes) return;
        Change_mail = mail;
        GoonJu->open(tr("군주 자리에서 물러나시겠습니까?", "Would you like to step down as a Duke?"));
    };
    act_and_announce([mail = member.user_mail](AllianceNodes& alliance) { return alliance.promote(mail); },
                     member.user_name + tr("님의 직위가 상승합니다.", "'s position is elevated."), offer_to_step_down);
}

void Aliance::Order_change() {
    // Uses the key stored by the promotion, so it has to follow that question.
    act_and_announce([mail = Change_mail](AllianceNodes& alliance) { return alliance.hand_over(mail); },
                     "군주가 변경되었습니다.");
}

void Aliance::Member_Down(const Al_User& member) {
    act_and_announce([mail = member.user_mail](AllianceNodes& alliance) { return alliance.demote(mail); },
                     member.user_name + tr("님의 직위가 하락합니다.", "'s position is on the wane."));
}

void Aliance::Member_Exit(const Al_User& member) {
    // Besides the chat line, the manager gets a message box once the expulsion has succeeded.
    act_and_announce([mail = member.user_mail](AllianceNodes& alliance) { return alliance.expel(mail); },
                     member.user_name + tr("님이 퇴출되었습니다.", " has been fired."),
                     [this](Verdict) { tell(tr("퇴출되었습니다.", "fired.")); });
}

void Aliance::Member_bye() {
    const std::string& nick = GAMM->save_nick;
    const Aliance_chat abdication{nick, tr("군주가 자리에서 내려왔습니다.", "The Duke came down from his seat.")};
    const Aliance_chat farewell{nick,
                                tr("저는 나갑니다. 고생하셨습니다.", "I'm going out. Thank you for your efforts.")};
    // The alliance's name is captured before the request goes out, because the clean-up needs it
    // when the answer arrives.
    const auto on_left = [this, name = GAMM->Aliance_me](Verdict verdict) {
        // When the last member has left, a second transaction removes the alliance if it is still
        // deserted. It is sent before the membership is cleared.
        if (verdict == Verdict::done_and_deserted)
            AllianceNodes::transact(glogin->database(), name, glogin->player_key(),
                                    [](AllianceNodes& alliance) { return alliance.remove_if_deserted(); });
        glogin->set_membership("");
        show_chat_window->hide();
        Invisible_aliance();
    };
    // Both chat lines travel with the change instead of being announced afterwards, when the
    // player is no longer a member. A refusal skips on_left, so the membership and the window
    // stay.
    act([=](AllianceNodes& alliance) { return alliance.leave(abdication, farewell); }, on_left);
}

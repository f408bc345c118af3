/*
 * Shows an alliance's notice, fills the notice editor from the local copy, and sends the edited
 * notice to the alliance's nodes. Opening is held behind `require_rank`, but that looks at what
 * this game knows; `AllianceNodes::set_notice` tests the rank again inside the transaction.
 */
#include "core/game_manger.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "platform/text/utf8.h"
#include "platform/widgets/text_input.h"

void Aliance::show_notice(const Al_Notice& notice) {
    Notice.title->set(notice.Title);
    Notice.content->set(notice.Content);
    Notice.writer->set(notice.Name);
}

void Aliance::Notcie_open() {
    if (!require_rank(rank_count)) return;
    const Al_Notice& notice = GAMM->my_aliance->notice;
    Title->set(notice.Title);
    Context->set(notice.Content);
    Introudce->set(notice.Intro);
    Notice_window->show();
}

void Aliance::Notice_chage() {
    // Built by value and copied into the change below, which runs off the main thread and must not
    // read the widgets.
    const Al_Notice notice{Title->text(), Context->text(), GAMM->save_nick, Introudce->text()};
    if (utf8::length(notice.Title) > Al_Notice::longest_title)
        return tell(tr("제목 길이 초과", "Title length exceeded"));
    if (utf8::length(notice.Content) > Al_Notice::longest_content)
        return tell(tr("내용 길이 초과", "Contents length exceeded"));
    if (utf8::length(notice.Intro) > Al_Notice::longest_intro)
        return tell(tr("소개 길이 초과", "Introduction length exceeded"));
    act_and_announce([notice](AllianceNodes& alliance) { return alliance.set_notice(notice); },
                     tr("공지사항이 변경되었습니다.", "Notice has been changed."),
                     [this](Verdict) { Notice_window->hide(); });
}

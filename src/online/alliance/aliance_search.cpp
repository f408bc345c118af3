/*
 * Founds an alliance, lists the alliances and applies to one. Founding goes from `setAliance`,
 * which checks the name and looks it up, to `pay_and_found`, which takes the price and asks for
 * the alliance, and ends in `Complete_Aliance` or in the callback that gives the price back.
 * `founding_` is set while either request is out and has to be cleared on each way out, or the
 * player could not try again.
 */
#include "core/game_manger.h"
#include "core/row_limits.h"
#include "core/text_limits.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/founding_price.h"
#include "online/alliance/rows.h"
#include "online/alliance/stored_records.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/widgets/text_input.h"
#include "ui/frame.h"
#include "ui/names.h"

void Aliance::popUp_() {
    Message_Aliace->set("");
    Pop->show();
}

const char* Aliance::objection_to_founding(const std::string& typed, const std::string& name) const {
    // The first objection found is the one shown, and null means that the founding may go on. The
    // price is not tested here but in `pay_and_found`.
    if (const char* objection = names::objection(typed, name, scene().korean)) return objection;
    if (utf8::length(name) < founding::shortest_name) return tr("3글자 이상해주세요.", "3 letters or more.");
    if (GAMM->round < founding::first_round) return tr("100웨이브 이후 가능합니다.", "Available after 100 waves.");
    if (!DbPath::is_name(name))
        return tr("이름에 / . # $ [ ] 는 쓸 수 없습니다.", "A name cannot hold / . # $ [ or ].");
    if (glogin->player_key().empty()) return refusal_text(Verdict::signed_out, scene().korean);
    return nullptr;
}

void Aliance::setAliance() {
    // A second press while a request is out does nothing, so the price cannot be taken twice.
    if (founding_) return;
    // Founded under the name that it shows, which a mark that shows nothing or a blank at its end would make another's.
    // A name that is no name at all is refused as typed.
    const std::string& typed = Filed_s->text();
    const std::string name = DbPath::is_name(typed) ? names::of(typed, text_limits::alliance_name) : typed;
    if (const char* objection = objection_to_founding(typed, name)) return Message_Aliace->set(objection);
    founding_ = true;
    const auto is_taken = [](const Snapshot& node) { return node.has_children(); };
    glogin->database().get<bool>(stored::alliances.child(name), row_limits::alliance, is_taken, lifetime(),
                                 [this, name](const auto& taken) {
                                     // Cleared before the answer is looked at, so both refusals
                                     // below leave the player free to try another name;
                                     // `pay_and_found` sets it again if it goes on.
                                     founding_ = false;
                                     if (!taken.ok()) return Message_Aliace->set(network_text());
                                     if (taken.value)
                                         return Message_Aliace->set(refusal_text(Verdict::name_taken, scene().korean));
                                     pay_and_found(name);
                                 });
}

void Aliance::pay_and_found(const std::string& name) {
    // Tested only after the lookup has answered, so what the player spent while waiting is already
    // counted.
    if (!holds(*GAMM, founding::gems, founding::materials))
        return Message_Aliace->set(tr("재료가 부족합니다.", "Lack of material."));
    founding_ = true;
    // Taken before the request goes out, so it cannot be spent on something else meanwhile. The
    // callback takes the same price times -1, which gives it back.
    take(*GAMM, founding::gems, founding::materials);
    glogin->Aliance_Create(name, *Message_Aliace, [this] {
        founding_ = false;
        take(*GAMM, founding::gems, founding::materials, -1);
    });
}

void Aliance::Complete_Aliance() {
    founding_ = false;
    Filed_s->set("");
    Pop->hide();
    GAMM->BGMcontrol->Sound(Sound_clip::upgrade);
    // The window may have been closed while the alliance was being founded.
    if (shown()) visible_Aliance();
}

void Aliance::Search_Aliance() {
    read_directory(
        [this](const std::vector<My_Aliance>& alliances) {
            Pannel_Search.clear();
            for (const My_Aliance& alliance : alliances) {
                Search_info& row = Pannel_Search.add();
                row.fill(alliance, "Level");
                row.Al_name = alliance.Name;
                row.intro_text->set(alliance.notice.Intro);
                // Holds the names that `Submit_member` has applied to with success, so a list read
                // again still marks them.
                if (Submit_Alaince.contains(alliance.Name)) row.mark_applied();
            }
        },
        [this](const std::string& why) { Pannel_Search.show_empty(why); });
}

void Aliance::Submit_member(const std::string& Aliname) {
    const std::string key = glogin->player_key();
    if (key.empty()) return tell(Verdict::signed_out);
    if (asks_for_nickname()) return;
    if (GAMM->round < founding::first_round)
        return tell(tr("100웨이브 이후 가능합니다.", "You can do it after 100 Wave."));

    // Goes in at the applicant's rank; `AllianceNodes::accept` later writes a new row at a Baron's
    // rank.
    const Al_User application{GAMM->save_nick, key, rank_applicant, GAMM->round};
    const auto on_answer = [this, Aliname](const Result<Verdict>& result) {
        // Only a fault is told to the player; another outcome that is not ok ends here without a
        // word and without reading the list again.
        if (result.outcome == Outcome::faulted) tell(network_text());
        if (!result.ok()) return;
        if (succeeded(result.value)) {
            tell(tr("신청되었습니다. 새로 버튼이 나와도 놀라지마세요.", "It's been requested."));
            Submit_Alaince.insert(Aliname);
        }
        // Comes after the insert above, so the row is drawn as applied to. It also runs when the
        // application was refused, as when the alliance is gone.
        Search_Aliance();
    };
    AllianceNodes::transact(
        glogin->database(), Aliname, key,
        [application](AllianceNodes& alliance) { return alliance.apply(application); }, lifetime(), on_answer);
}

#include "core/game_manger.h"
#include "core/row_limits.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "online/failed_read.h"
#include "online/once.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_input.h"
#include "ui/names.h"
#include "ui/panels.h"

namespace {

// In characters.
constexpr int longest_log = 10000;
/// The window opens on the newest lines that fill half its log, so that the lines said next join them for a while
/// before the log starts again from the newest: opened full, the first line said would clear it.
constexpr int opened_log = longest_log / 2;
constexpr int longest_preview = 27;
constexpr int cut_preview = 25;

std::string preview_of(const std::string& line) {
    return utf8::length(line) > longest_preview ? utf8::first(line, cut_preview) + "..." : line;
}

}  // namespace

// The account sends and receives.

void Glogin::SetChat() {
    if (GAMM->Aliance_me.empty() || aliance_script->Chat_firest) return;
    aliance_script->clear_chat();
    aliance_script->show_chat_window->show();
    event_chat();
}

void Glogin::event_chat() {
    const DbPath chat = stored::alliances.child(GAMM->Aliance_me).child("Chat");
    // The window keeps only its last `longest_log` characters, so only the newest lines that it opens on are read.
    const ChildWindow shown{opened_log, [](const Snapshot& node) {
                                const auto said = stored::chat_line(node);
                                return said ? size_t(utf8::length(said->line()) + 1) : 0;
                            }};
    Chnage_Chat = database().on_child_added(
        chat, row_limits::alliance, lifetime(),
        [this](const Result<Snapshot>& added) {
            if (added.ok()) return Chat_chang(added.value);
            if (added.outcome == Outcome::faulted)
                aliance_script->show_chat_fault(failed_read_text(database(), scene().korean));
        },
        shown);
}

void Glogin::Chat_chang(const Snapshot& line) {
    if (const auto chat = stored::chat_line(line)) aliance_script->Message_set(chat->line());
}

void Glogin::chat_messages() {
    const std::string text = aliance_script->chat_message->text();
    // Held to the names' rule: a letter that the game cannot draw would show as a hollow square to every member.
    if (!names::shows_every_letter(utf8::plain(text, Aliance_chat::longest_message)))
        return aliance_script->refuse_line(
            tr("게임에서 보여줄 수 없는 글자(이모지 등)가 있습니다.",
               "A message cannot hold letters that the game cannot show, such as emoji."));
    // Nothing is sent through a file that is refused, nor can the game own the account there to send it.
    if (const std::string refused = database_refusal_text(database(), scene().korean); !refused.empty())
        return aliance_script->refuse_line(refused);
    // A line sent again after a send that was not confirmed keeps its id, so that it is posted once.
    if (text != unconfirmed_line_.first) unconfirmed_line_ = {text, once::new_id()};
    post_line(GAMM->Aliance_me, text, unconfirmed_line_.second, true);
}

void Glogin::notice_chat(const std::string& text_conn) {
    post_line(GAMM->Aliance_me, text_conn, once::new_id(), false);
}

void Glogin::post_line(const std::string& name, const std::string& text, const std::string& sending, bool typed) {
    const std::string key = player_key();
    if (text.empty() || name.empty() || key.empty() || !owns_account()) return;
    const Aliance_chat line{GAMM->save_nick, text};
    const once::Ask ask{sending};
    const auto send = [this, name, key, line, ask](Answer<Verdict> answer) {
        AllianceNodes::transact(
            database(), name, key, [line, ask](AllianceNodes& alliance) { return alliance.post(line, ask); },
            lifetime(), std::move(answer));
    };
    const auto on_posted = [this, text, sending, typed](const Result<Verdict>& result) {
        if (result.outcome == Outcome::faulted) {
            if (!typed) return;
            // A file that is refused is not opened, so nothing was sent at all.
            const std::string refused = database_refusal_text(database(), scene().korean);
            if (!refused.empty()) return aliance_script->refuse_line(refused);
            aliance_script->tell(
                tr("메시지가 전송되었는지 확인하지 못했습니다.\n네트워크를 확인해주세요.",
                   "It could not be confirmed that the message was sent.\nPlease check your network."));
            return;
        }
        if (!typed || !result.ok() || !succeeded(result.value)) return;
        if (aliance_script->chat_message->text() == text) aliance_script->chat_message->set("");
        aliance_script->chat_hint->object().hide();
        if (unconfirmed_line_.second == sending) unconfirmed_line_ = {};
    };
    once::ask<Verdict>(send, on_posted);
}

// The window shows.

void Aliance::Message_set(const std::string& line) {
    const int added = utf8::length(line) + 1;
    if (log_length_ + added > longest_log) clear_chat();
    log_length_ += added;
    Messages_ += line + '\n';
    show_chat->set(Messages_);
    show_chat_text->set(preview_of(line));
    chat_scroll->scroll_to_end();
}

void Aliance::show_chat_fault(const std::string& why) {
    if (Messages_.empty()) show_chat->set(why);
}

void Aliance::refuse_line(const std::string& why) {
    chat_hint->set(why);
    chat_hint->object().show();
}

void Aliance::clear_chat() {
    Messages_.clear();
    log_length_ = 0;
    show_chat->set("");
}

void Aliance::show_Messhage_window() {
    if (GAMM->Aliance_me.empty()) return;
    panels->open(*chat_window);
    show_chat_in(*chat_window_body);
}

void Aliance::Chat_disable() {
    panels->close();
}

void Aliance::show_chat_in(Object& holder) {
    Chatting->set_parent(holder);
    // No line is heard through a file that is refused.
    if (!database_refusal_text(glogin->database(), scene().korean).empty())
        show_chat_fault(failed_read_text(glogin->database(), scene().korean));
    chat_scroll->scroll_to_end();
}

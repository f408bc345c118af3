#include "ui/nickname_panel.h"

#include "content/theme/look.h"
#include "core/game_manger.h"
#include "platform/text/utf8.h"
#include "platform/widgets/text_input.h"

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void NicknamePanel::on_enable() {
    input->set(gameManger->save_nick);
    hint->style.colour = theme::colours::ink;
    hint->set(fmt::format(
        fmt::runtime(tr("연합과 랭킹에서 쓸 이름 ({}~{}자)", "Your name in alliances and rankings ({} to {} letters)")),
        shortest_name, longest_name));
}

void NicknamePanel::confirm() {
    // Others see it as one plain line, so a name of marks that show nothing is no name.
    const std::string name = trimmed(utf8::plain(input->text(), longest_name));
    if (utf8::length(name) < shortest_name) {
        hint->style.colour = theme::colours::bad;
        return;
    }
    gameManger->save_nick = name;
    gameManger->Local_save();
    gameManger->MyOk(object());
}

/*
 * Asks for a nickname, starting from the saved one, and saves it only once it passes the checks on
 * its letters and length.
 */
#include "ui/nickname_panel.h"

#include "content/theme/look.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/text/utf8.h"
#include "platform/widgets/text_input.h"
#include "ui/names.h"

void NicknamePanel::on_enable() {
    input->set(gameManger->save_nick);
    hint->style.colour = theme::colours::ink;
    hint->set(rule());
}

std::string NicknamePanel::rule() const {
    return fmt::format(
        fmt::runtime(tr("연합과 랭킹에서 쓸 이름 ({}~{}자)", "Your name in alliances and rankings ({} to {} letters)")),
        shortest_name, longest_name);
}

void NicknamePanel::confirm() {
    // Others see it as one plain line, so a name of marks that show nothing is no name.
    const std::string name = names::of(input->text(), longest_name);
    const char* objection = names::objection(input->text(), name, scene().korean);
    // A name can pass objection and still be too short: a single letter gets no objection, but is
    // below shortest_name, so the hint repeats the length rule in the warning colour.
    if (objection || utf8::length(name) < shortest_name) {
        hint->style.colour = theme::colours::bad;
        return hint->set(objection ? std::string(objection) : rule());
    }
    // The cleaned name is stored, not the raw input, and it must be set before Local_save.
    gameManger->save_nick = name;
    gameManger->Local_save();
    gameManger->MyOk(object());
}

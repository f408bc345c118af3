/*
 * Checks a typed code against the settings and reports the outcome in the answer text, clearing
 * the last one whenever the box is enabled.
 */
#include "ui/code_box.h"

#include "content/icons/icons.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/widgets/text_input.h"
#include "ui/frame.h"

void CodeBox::on_enable() {
    input->set("");
    answer->icon = {};
    answer->set(tr("받은 선물 코드를 입력하세요.", "Enter a present code."));
}

void CodeBox::Code_send() {
    const auto& codes = scene().services().settings().present_codes;
    const auto match = input->text().empty() ? codes.end() : std::ranges::find(codes, input->text());
    // A code's position is its present's number. Without a match this equals the size of the list,
    // so it is used only after the check below.
    const int present = int(match - codes.begin());
    answer->icon = {};
    if (match == codes.end()) return answer->set(tr("잘못된 코드입니다.", "wrong code"));
    if (!gameManger->code_get(present)) return answer->set(tr("이미 받았습니다.", "already got it."));

    gameManger->BGMcontrol->SoundUi(Sound_clip::upgrade);
    // The icon and wording depend on position: the first code announces gold, any later one gems.
    answer->icon = present == 0 ? icons::gold : icons::gem;
    answer->set(present == 0 ? tr("10,000 골드를 받았습니다!", "You got 10,000 gold!")
                             : tr("보석 100개를 받았습니다!", "You got 100 gems!"));
}

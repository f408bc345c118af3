/*
 * Pays out one-time rewards. Each claim tests a flag in the player's state, sets it and adds the
 * gold or gems, so a repeated call pays nothing. The coupon also goes through a window, where one
 * text serves as both prompt and answer.
 */
#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/small_windows.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "ui/frame.h"

// The rewards that a save record gives once: present codes, the coupon code and the slime rewards.

namespace {

// The position is the argument of code_get: 0 pays 10,000 gold, 1 and 2 pay 100 gems each. Each
// row needs its own flag in present_code.
constexpr struct {
    double gold;
    int gems;
} presents[]{{10'000, 0}, {0, 100}, {0, 100}};

constexpr int coupon_gems = 300;

}  // namespace

bool GameManger::code_get(int present) {
    if (present < 0 || present >= std::ssize(presents) || present_code[present] != 0) return false;
    present_code[present] = 1;
    gold += presents[present].gold;
    gem += presents[present].gems;
    return true;
}

void GameManger::cuppont_window() {
    auto& windows = scene().sole<SmallWindows>();
    windows.cuppon_confirm_text->set(tr("쿠폰 코드를 입력하세요.", "Enter a coupon code."));
    windows.Cuppont_input->set("");
    windows.Option->hide();
    windows.Cuppont_window->show();
}

void GameManger::confirm_cuppont() {
    auto& windows = scene().sole<SmallWindows>();
    Text& answer = *windows.cuppon_confirm_text;
    if (Cuppont != 0) return answer.set(tr("이미 받았습니다.", "Already received it."));
    const std::string& code = scene().services().settings().coupon_code;
    // With no code configured every entry is refused; otherwise an empty input would match it.
    if (code.empty() || windows.Cuppont_input->text() != code)
        return answer.set(tr("잘못입력하였습니다.", "You have entered it incorrectly."));

    Cuppont = 1;
    gem += coupon_gems;
    answer.set(tr("지급완료.", "Payment completed."));
    windows.close_coupon();
    BGMcontrol->SoundUi(Sound_clip::upgrade);
    // The answer was written in a window that has just been hidden, so it is repeated as a notice.
    notify(answer.text());
}

void GameManger::SlimeButton(int reward) {
    // The last reward counts king slimes, the ones before it red slimes. The claimed flags lie in
    // Achievements too, starting at first_slime_reward.
    const bool for_kings = reward + 1 == std::ssize(slimeLock);
    int& claimed = Achievements[first_slime_reward + reward];
    if (claimed != 0 || Achievements[for_kings ? king_slimes_caught : red_slimes_caught] < slimeLock[reward]) return;
    claimed = 1;
    gem += slimeReword[reward];
}

/*
 * Shows the stock of materials and works its two trades. `setting` chooses the material that
 * `Charge` then buys with coupons, while `Swap_Gem` sells the count typed into `Number_input`.
 * Refusals are written over the ordinary texts, `text_1` for coupons and `Arm` for gems, until
 * `setting` or `set_Text` writes those again.
 */
#include "menus/mat.h"

#include <limits>

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/upgrade_list.h"
#include "platform/text/numbers.h"
#include "ui/frame.h"

namespace {

constexpr std::int64_t gems_per_material = 5;

/// By `Material_slot`: Korean, then English.
constexpr const char* trade_names[][2]{{"(거북 등껍질)", "(The shell of a Turtle)"},
                                       {"", ""},
                                       {"(리치의 뼈)", "(Lich's bone)"},
                                       {"(크라서스 껍질)", "(The bark of Krasus)"},
                                       {"(검은 터틀 껍질)", "(shell of a Black Turtle)"},
                                       {"(정강이 뼈)", "(Shin bone)"},
                                       {"(거대 머리 뼈)", "(Big head bones)"}};

}  // namespace

void GameManger::OpenMaterial() {
    scene().sole<UpgradeList>().MaterialWindwo->show();
    scene().sole<Mat>().set_Text();
}

void Mat::set_Text() {
    Arm->set(tr("재료를 통해 보석을 구입합니다. 재료 1개 -> 보석5개",
                "Purchase gem through materials. 1 Material -> 5 Gem"));
    write_counts(UI_s, listed);
    write_counts(UITrade_s, sold);
}

// Closes both trade windows with the page, so that neither is still open when the page returns.
void Mat::on_disable() {
    trade->hide();
    Swap_gems->hide();
}

void Mat::write_counts(std::span<Text* const> texts, std::span<const Material_slot> materials) const {
    // Texts and materials are matched by position, so the arrays must keep the same order and
    // length.
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i]->set(std::to_string(GAMM->item_material[materials[i]]));
}

void Mat::setting(int material) {
    // Kept for `Charge`, which takes no argument.
    index = material;
    text_1->set(coupon_price(material) == 1 ? tr("쿠폰을 이용하여 구매,\n쿠폰 1장으로 재료 1개를 구입",
                                                 "Purchase using coupon\nPurchase the material as a coupon.")
                                            : tr("쿠폰을 이용하여 구매,\n쿠폰 2장으로 재료 1개를 구입",
                                                 "Purchase using coupon\nPurchase the ingredients in two coupons."));
    text_2->set(tr(trade_names[material][0], trade_names[material][1]));
    trade->show();
}

void Mat::Charge() {
    int& coupons = GAMM->item_material[material_coupon];
    // Leaves before anything is taken, so a refusal costs nothing.
    if (coupons < coupon_price(index)) return text_1->set(tr("쿠폰 부족", "Lack of coupons"));
    coupons -= coupon_price(index);
    ++GAMM->item_material[index];
    GAMM->BGMcontrol->SoundUi(Sound_clip::buy);
    write_counts(UI_s, listed);
}

void Mat::Up_down(int step) {
    const std::optional<int> count = parse_whole(Number_input->text());
    // Text that is not a whole number is left as it was typed.
    if (!count) return;
    constexpr int largest = std::numeric_limits<int>::max();
    // Each limit is applied before the step, so nothing overflows: 2147483647 becomes 2147483646
    // and then 2147483647 again, and 0 becomes 1 and then 0 again.
    Number_input->set(std::to_string(step == step_up ? std::min(*count, largest - 1) + 1 : std::max(*count, 1) - 1));
}

void Mat::Swap_Gem(int entry) {
    // An unreadable entry counts as 0 and is turned away with zero and negative counts. A negative
    // one would otherwise add stock and take gems.
    const int count = parse_whole(Number_input->text()).value_or(0);
    if (count < 1) return;
    // `entry` is a position in `sold`, not a `Material_slot`, and differs from `listed` too:
    // position 3 is the big turtle shell here but the coupon there.
    int& stock = GAMM->item_material[sold[entry]];
    if (stock < count) return Arm->set(tr("재료가 부족합니다.", "Insufficient material."));
    // Reckoned in 64 bits: 429496730 materials would give 2147483650 gems, too many for an int.
    const std::int64_t gems = GAMM->gem + gems_per_material * count;
    // Checked before either side changes, so the materials are never taken without the gems being
    // paid.
    if (gems > Rules::largest_count) return;
    stock -= count;
    GAMM->gem = int(gems);
    GAMM->BGMcontrol->SoundUi(Sound_clip::upgrade);
    set_Text();
}

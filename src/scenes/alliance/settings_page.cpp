/*
 * Builds the settings page: the own alliance's standing, the form for the weekly target and the
 * leave button on the left, the ranking of alliances on the right. Texts start empty and are
 * stored in `Aliance` to be filled later, and the form's controls call back into it.
 */
#include "online/alliance/rows.h"
#include "online/alliance/weekdays.h"
#include "scenes/alliance/pages.h"

using namespace theme;

namespace {

// Nine digits reach at most 999,999,999, which a 32-bit int can hold; ten could pass its limit of
// 2,147,483,647.
constexpr int longest_target = 9;

Aliance_info& add_standing_row(Widget& list) {
    Image& row = add_list_row(list, "alliance", 116);
    row.flow.gap = 12;
    auto& info = row.object().add<Aliance_info>();
    lay_out_alliance_row(row, info);
    return info;
}

void add_standing(Widget& parent, Aliance& aliance) {
    Widget& tiles = add_row(parent, "standing", tall(270));
    const auto add_tile = [&](const char* name, const Icon& icon) -> Text& {
        Image& tile = add_card(tiles, name);
        add_icon(tile, "icon", icon, sized(96, 96));
        return add_label(tile, "text", "", styles::body.sized(30), {});
    };
    // The rank gets the heading style afterwards, because the shared tile maker gives its texts
    // the small body style.
    aliance.Rank_text = add_tile("rank", icons::crown);
    aliance.Rank_text->style = styles::heading;
    aliance.MyScore = add_tile("contribution", icons::star);
    aliance.Week_Score = add_tile("week", icons::chart);
}

void add_weekly_target(Widget& parent, Aliance& aliance) {
    Image& card = add_list_row(parent, "weekly_target", stretch);
    add_icon(card, "icon", icons::calendar, sized(120, 120));
    aliance.init_day = add_label(card, "current", "", styles::body, {});

    std::vector<std::string> days;
    // Entries are added in day order from 0, so the position picked in the dropdown is also the
    // index into `reset_days`. The loop stops before `no_reset_day`, which is therefore not
    // offered.
    for (int day = 0; day < My_Aliance::no_reset_day; ++day)
        days.emplace_back(card.tr(reset_days[day].korean, reset_days[day].english));
    Widget& form = add_column(card, "form", wide(380));
    aliance.input_score = add_text_field(form, "target", card.tr("주간 목표", "Weekly target"), longest_target);
    // Picking a day reports it at once, while saving passes nothing, so the day has to be
    // remembered between the two calls.
    add_dropdown(form, "day", std::move(days), [&aliance](int day) { aliance.Aliance_Drop(day); });
    add_button(
        form, "save", card.tr("저장", "Save"), Tone::green, [&aliance] { aliance.Week_score_save(); },
        tall(touch_size));
}

}  // namespace

void build_settings_page(Widget& page, Aliance& aliance) {
    Scene& scene = page.scene();
    Widget& sides = add_row(page, "sides", {});

    // Made before the leave button, whose click holds a reference to it. That click just shows the
    // question; `Member_bye` is tied to the confirmation.
    Dialog& question = add_confirm(scene, "leave_question",
                                   scene.tr("연합을 탈퇴하시겠습니까?\n뒤를 이을 연합원이 없으면 연합이 사라집니다.",
                                            "Leave the alliance?\nIf nobody is left to lead it, it is dissolved."),
                                   [&aliance] { aliance.Member_bye(); });
    aliance.leave_question = question;
    Widget& left = add_column(sides, "left", wide(840));
    left.flow.gap = 16;
    add_standing(left, aliance);
    add_weekly_target(left, aliance);
    add_button(
        left, "leave", scene.tr("연합 탈퇴", "Leave the alliance"), Tone::red, [&question] { question.show(); },
        sized(460, touch_size, Anchor::left));

    Widget& right = add_column(sides, "right", {});
    add_section_heading(right, scene.tr("연합 순위", "Alliance ranking"), icons::trophy);
    add_row_list(right, "alliances", aliance.Aliance_scroll, icons::trophy,
                 scene.tr("연합이 없습니다.", "No alliances."));
    aliance.Aliance_scroll.make_row = add_standing_row;
}

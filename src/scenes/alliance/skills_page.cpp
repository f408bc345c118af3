/*
 * Builds the skills page: a purse with experience and skill points above three columns of skill
 * cards. A slot number ties everything together: it picks the icon, the texts stored in `Aliance`
 * and the argument of `Skill_skill` when a card is clicked. One confirmation dialog serves all the
 * cards.
 */
#include "scenes/alliance/pages.h"

using namespace theme;

namespace {

/// By `Alliance_skill_slot`.
constexpr const Icon* skill_icons[alliance_skills::on_offer]{&icons::fast_forward, &icons::lightning, &icons::automatic,
                                                             &icons::castle,       &icons::hammer,    &icons::gold,
                                                             &icons::chest,        &icons::flag};

struct SkillGroup {
    const char* korean;
    const char* english;
    Tone tone;
    // A half-open range: `end_slot` itself belongs to the next group.
    int first_slot, end_slot;
};

// Each group ends where the next begins, so no slot is skipped or shown twice. A new slot falls
// into the range around it and also needs its icon in `skill_icons`, where a missing last entry
// would compile as a null pointer.
constexpr SkillGroup groups[]{
    {"유틸", "Utility", Tone::blue, alliance_speed, alliance_wall_health},
    {"지원", "Support", Tone::green, alliance_wall_health, alliance_material},
    {"추가", "Additional", Tone::purple, alliance_material, alliance_skills::on_offer},
};

void add_skill(Widget& column, Aliance& aliance, int slot, Tone tone) {
    // The slot is captured by value, because the click comes long after this call has returned.
    Button& card = add_card_button(
        column, "skill_" + std::to_string(slot), [&aliance, slot] { aliance.Skill_skill(slot); }, tall(170));
    card.flow = {Flow::row, 14};
    add_portrait(card, "portrait", skill_icons[slot], sized(124, 124), tone);
    aliance.skill_Context[slot] = add_label(card, "effect", "", styles::body.sized(30).aligned(Anchor::left), {});
    aliance.skill_count[slot] = add_badge(card, "level", "", tone, sized(124, 60));
    aliance.skill_count[slot]->style.size = 34;
}

}  // namespace

void build_skills_page(Widget& page, Aliance& aliance) {
    Image& purse = add_list_row(page, "purse", 100);
    add_label(purse, "experience", page.tr("연합 경험치", "Experience"), styles::body.one_line(), sized(fit, stretch));
    // The bar has to be stored first, as the text is laid on it through `exp_bar`.
    aliance.exp_bar = add_gauge(purse, "bar", Tone::blue, tall(52));
    aliance.Exp = add_gauge_text(*aliance.exp_bar);
    add_label(purse, "label", page.tr("특성 포인트", "Skill points"), styles::body.aligned(Anchor::right).one_line(),
              wide(280));
    aliance.Point = add_counter(purse, "points", icons::upgrade, sized(190, 64));

    Widget& columns = add_row(page, "groups", {});
    for (const SkillGroup& group : groups) {
        Image& column = add_panel(columns, "group", skins::well);
        column.flow.pack = Anchor::top;
        add_heading(column, "heading", page.tr(group.korean, group.english), tall(52));
        for (int slot = group.first_slot; slot < group.end_slot; ++slot) add_skill(column, aliance, slot, group.tone);
    }
    // Starts without text, and `Skill_up` receives no slot, so the choice must already be held by
    // `aliance`.
    aliance.sure_skill_window = add_confirm(page.scene(), "skill_question", "", [&aliance] { aliance.Skill_up(); });
}

/*
 * Builds the row of hero controls on the battle display: a follow button, the auto-skill switch
 * and a skill button per hero. All heroes get a button up front, and visibility follows the two
 * troop slots in `GameManger`. Clicks go to the hero, `Troops` or `GameManger`, while watchers
 * bring the looks up to date from their state.
 */
#include "scenes/allies/hero_buttons.h"

#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "content/allies/troops.h"
#include "core/game_manger.h"
#include "scenes/hud/hud.h"

using namespace theme;

namespace {

constexpr Colour cooling_tint = rgb(0x777788);

void add_skill_button(Widget& row, CharAlly& hero, int troop) {
    const GameManger& state = row.scene().sole<GameManger>();
    const HeroButton parts = add_hero_button(row, hero.object().name() + "_skill", [&hero] { hero.cast_skill(); });
    Button& button = parts.button;
    Image& portrait = parts.portrait;
    // The hero keeps pointers to these two images, so the button must last as long as he uses
    // them.
    hero.Skill_image = &portrait;
    hero.skill_hp = &parts.health;

    show_while(button, [&state, troop] { return state.troop_on(0) == troop || state.troop_on(1) == troop; });
    watch(
        button, [&hero] { return hero.Heros_up; },
        [&portrait, troop](int grade) { portrait.artwork = models::armed_hero(troop, grade); });
    // The pair is just what triggers the update; the callback ignores it and reads the hero again.
    // `parts` can be captured by value because it holds nothing but references.
    watch(
        button, [&hero] { return std::pair(hero.active(), hero.Skill_Cool); },
        [parts, &hero](auto) { parts.show_state(hero.active(), hero.Skill_Cool); });
}

void add_auto_switch(Widget& row) {
    GameManger& state = row.scene().sole<GameManger>();
    Button& button = add_button(
        row, "auto_skill", "", Tone::grey, [&state] { state.Auto_setup(); }, sized(132, 96));
    button.padding = {6, 8, 6, 14};
    // The click does not touch the button's look. That follows `auto_skill`, so a change made
    // elsewhere shows as well.
    watch(
        button, [&state] { return state.auto_skill; },
        [&button](bool on) {
            set_tone(button, on ? Tone::green : Tone::grey);
            button.caption->style.size = 26;
            button.caption->set(on ? button.tr("자동스킬\n(적용O)", "AutoSkill\n(ApplyO)")
                                   : button.tr("자동스킬\n(적용X)", "AutoSkill\n(ApplyX)"));
        });
}

}  // namespace

// The two states are independent: a fallen hero's button is disabled and shows the skull, yet
// still turns to wood while his skill cools.
void HeroButton::show_state(bool standing, bool cooling) const {
    button.enabled = standing;
    set_tone(button, cooling ? Tone::wood : Tone::gold);
    fallen.set_shown(!standing);
}

HeroButton add_hero_button(Widget& row, std::string name, std::function<void()> cast) {
    Button& button = add_icon_button(row, std::move(name), {}, Tone::gold, std::move(cast), sized(132, 140));
    button.padding = {};
    Image& portrait = add_icon(button, "hero", {}, at(Anchor::top, {0, 0}, {112, 112}));
    portrait.fill_mode = Image::radial;
    portrait.unfilled = cooling_tint;
    // Braces evaluate in order, so the gauge is added before the skull, matching the order of the
    // fields.
    return {button, portrait, add_gauge(button, "health", Tone::green, at(Anchor::bottom, {0, 12}, {112, 22})),
            add_icon(button, "fallen", icons::skull, sized(64, 64))};
}

void build_hero_buttons(Troops& troops) {
    const GameManger& state = troops.scene().sole<GameManger>();
    Widget& row = add_row(hud_place(troops.scene(), HudPlace::hero_skills), "heroes", sized(fit, 140));
    row.flow.gap = 12;
    show_while(row, [&state] { return state.troop_on(0) != empty_slot || state.troop_on(1) != empty_slot; });
    add_icon_button(
        row, "follow_hero", icons::search, Tone::blue, [&troops] { troops.follow_next_hero(); }, sized(88, 88));
    add_auto_switch(row);
    // Needs a hero stored for every entry of `field_troops`.
    for (const int troop : field_troops) add_skill_button(row, *troops.Hero[troop], troop);
}

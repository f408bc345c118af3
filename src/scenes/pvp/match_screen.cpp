/*
 * Builds what the player sees during a match: a plate for each side with its name and units
 * standing, and a cast button for each of the player's heroes. Visibility, texts and button states
 * come from watches on the match and its units. The armies must be raised first, because the
 * buttons are made from the heroes present at that moment.
 */
#include "content/allies/troops.h"
#include "core/game_manger.h"
#include "pvp/player_script.h"
#include "pvp/player_vs.h"
#include "scenes/allies/hero_buttons.h"
#include "scenes/hud/hud.h"
#include "scenes/pvp/arena.h"

using namespace theme;

namespace {

constexpr Tone army_tones[army_count]{Tone::blue, Tone::red, Tone::green};

std::string name_of(const Player_vs& match, int army) {
    // Army 0 is the player; 1 and 2 are the opponents held in Pvp1 and Pvp2.
    if (army > 0) return (army == 1 ? match.Pvp1 : match.Pvp2).shown_nick(match.scene().korean);
    const std::string& nickname = match.scene().sole<GameManger>().save_nick;
    return nickname.empty() ? match.tr("나", "You") : nickname;
}

void add_name_plate(Widget& row, const Player_vs& match, int army) {
    Image& plate = add_panel(row, "side", skins::button(army_tones[army]), sized(460, 96));
    plate.flow.kind = Flow::row;
    plate.padding = {28, 4, 28, 14};
    const TextStyle style = caption_style(army_tones[army]).one_line();
    Text& name = add_label(plate, "name", "", style.aligned(Anchor::left), {});
    Text& standing = add_price(plate, "standing", icons::helmet, "", style.sized(48), wide(130));
    // In a two-sided match armies 0 and 1 are shown and the plate of army 2 stays hidden.
    show_while(plate, [&match, army] { return army < match.set_up().sides; });
    watch(
        name, [&match, army] { return name_of(match, army); }, [&name](const std::string& text) { name.set(text); });
    watch(
        standing, [&match, army] { return match.armies[army].standing(); },
        [&standing](int units) { standing.set(std::to_string(units)); });
}

void add_skill_button(Widget& row, Player_script& hero) {
    const HeroButton button = add_hero_button(row, hero.object().name() + "_cast", [&hero] { hero.cast_skill(); });
    hero.Skill_image = &button.portrait;
    hero.skill_HP_bar = &button.health;
    // The tuple makes the handler run when any of the three values changes; the handler then reads
    // them from the hero again. It captures button by value, since that is a local and a reference
    // to it would dangle after this returns.
    watch(
        button.button, [&hero] { return std::tuple(hero.Hero_up, hero.active(), hero.Skill_Cool); },
        [button, &hero](auto) {
            button.portrait.artwork = models::armed_hero(hero.what_setAttack, hero.Hero_up);
            button.show_state(hero.active(), hero.Skill_Cool);
        });
}

}  // namespace

void build_match_screen(Player_vs& match) {
    Widget& screen = add_group(hud(match.scene()), "match", inset(20));
    show_while(screen, [&match] { return match.running(); });

    Widget& sides = add_row(screen, "sides", at(Anchor::top, {}, {fit, 96}));
    for (int army = 0; army < army_count; ++army) add_name_plate(sides, match, army);

    Widget& Heros_image = add_row(screen, "heroes", at(Anchor::bottom_right, {}, {fit, 140}));
    // The buttons exist for every match, but are hidden in set-ups without heroes.
    show_while(Heros_image, [&match] { return match.set_up().heroes; });
    for (Player_script* hero : match.armies.front().Heros) add_skill_button(Heros_image, *hero);
}

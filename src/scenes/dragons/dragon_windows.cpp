#include "battle/allies/dragons/dragon_evolution.h"
#include "battle/allies/dragons/weapon_awake.h"
#include "content/allies/dragons.h"
#include "content/allies/troops.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "online/account/awakening_cost.h"
#include "platform/text/numbers.h"
#include "scenes/dragons/dragons.h"
#include "scenes/hud/hud.h"

using namespace theme;

namespace {

/// The gems and raid materials that the player holds.
void add_holdings(Widget& parent) {
    const GameManger& state = parent.scene().sole<GameManger>();
    Image& row = add_panel(parent, "holdings", skins::well, tall(88));
    row.flow.kind = Flow::row;
    const auto add_count = [&row](Artwork icon, const int& count) {
        Text& text = add_price(row, "count", icon, "", styles::body, Spot{});
        watch(
            text, [&count] { return count; }, [&text](int now) { text.set(grouped(now)); });
    };
    add_count(icons::gem, state.gem);
    for (const Material_slot slot : {material_crab_shell, material_turtle_shell, material_lich_bone,
                                     material_big_turtle_shell, material_shin_bone, material_head_bone})
        add_count(icons::material(slot), state.item_material[slot]);
}

void fill_element_card(Image& card, int element, bool locked) {
    const DragonBreed& breed = dragon_breed(element);
    card.flow.gap = 4;
    add_icon(card, "portrait", models::evolved_dragon(element), Spot{}).colour = locked ? colours::locked : Colour{};
    add_price(card, "name", locked ? icons::lock : breed.icon, card.tr(breed.korean, breed.english),
              locked ? styles::small : styles::body, tall(48));
}

/// Each button lies over a locked card, which shows until the button does.
void add_element_buttons(Widget& parent, Dragon_Evolution& evolution, const int& stage) {
    Widget& grid = add_grid(parent, "elements", 3, sized(780, fit));
    for (const int element :
         {element_fire, element_ice, element_electric, element_rock, element_shadow, element_poison}) {
        Widget& cell = add_group(grid, "cell", tall(280));
        Button& button =
            add_card_button(cell, dragon_breed(element).name, [&evolution, element] { evolution.Evolution(element); });
        fill_element_card(button, element, false);
        watch(
            button, [&stage, element] { return stage >= stage_fire_1 && element_of_stage(stage) == element; },
            [&button](bool owned) { button.skin = owned ? skins::chosen_card : skins::card; });
        if (element == element_fire) continue;

        evolution.Dragons_.push_back(&button.object());
        Image& locked = add_panel(cell, "locked", skins::well);
        fill_element_card(locked, element, true);
        show_while(locked, [&button] { return !button.shown(); });
    }
}

void add_step_panel(Widget& parent, Dragon_Evolution& evolution) {
    Image& panel = add_card(parent, "step");
    panel.hide();
    panel.flow.gap = 10;
    evolution.Condition = panel.object();
    evolution.Title = add_heading(panel, "title", "", tall(64));
    evolution.Context = add_label(panel, "attacks", "", styles::body.sized(32), Spot{});
    add_divider(panel);
    add_label(panel, "Select", parent.tr("조건", "Condition"), styles::small, tall(36));
    evolution.condition_text = add_label(panel, "price", "", styles::body.sized(32).coloured(colours::link), tall(96));
    add_button(panel, "evolve", parent.tr("진화", "Evolution"), Tone::green,
               [&evolution] { evolution.condition_OK(evolution.described); });
}

/// In the step panel's place while that is closed.
void add_present_dragon(Widget& parent, const Dragon_Evolution& evolution, const int& stage) {
    Image& panel = add_panel(parent, "present", skins::well);
    Image& portrait = add_icon(panel, "portrait", {}, Spot{});
    add_label(panel, "hint", parent.tr("진화할 드래곤을 선택하세요.", "Choose a dragon to evolve into."));
    watch(
        panel, [&stage] { return stage; },
        [&portrait](int now) {
            portrait.artwork = dragon_model(std::max<int>(now, stage_small));
            portrait.colour = now == stage_no_dragon ? colours::locked : Colour{};
        });
    show_while(panel, [&evolution] { return !evolution.Condition->shown(); });
}

struct WeaponCard {
    const char* name;
    const char* korean;
    const char* english;
    int troop;
    const Icon& element;
};

void add_weapon_card(Widget& shelf, Weapon_Awake& awakening, int kind) {
    constexpr int finest_grade = 3;
    static const WeaponCard cards[weapon_kind_count]{{"sword", "검", "Sword", 0, icons::poison},
                                                     {"axe", "도끼", "Axe", 1, icons::ice},
                                                     {"hammer", "망치", "Hammer", 2, icons::fire},
                                                     {"spear", "창", "Spear", 4, icons::fast_forward},
                                                     {"gun", "총", "Gun", 5, icons::lightning}};
    const WeaponCard& card = cards[kind];
    Button& button = add_card_button(shelf, card.name, [&awakening, kind] { awakening.setup(kind); });
    add_price(button, "name", card.element, shelf.tr(card.korean, card.english), styles::heading, tall(56));
    add_portrait(button, "portrait", models::weapon(card.troop, finest_grade), sized(210, 210), Tone::purple);
    awakening.Weapon[kind] = &add_badge(button, "level", "", Tone::wood, sized(150, 56));
    const int& level = shelf.scene().sole<GameManger>().Awake_Weapon[kind];
    watch(
        button, [&level] { return level >= AwakeningCost::top_level; },
        [&button](bool finished) { button.skin = finished ? skins::chosen_card : skins::card; });
}

}  // namespace

void build_evolution_window(Scene& scene) {
    const int& stage = scene.sole<GameManger>().Mock_num[ranch_dragon];
    Window& window = add_stop_panel(
        scene, layout::Panel::dragon_evolution, "evolution",
        {.title = scene.tr("드래곤 진화", "Evolution"), .icon = icons::dragon, .spot = sized(1640, fit)});
    auto& evolution = window.object().add<Dragon_Evolution>();
    std::ranges::copy(scene.sole<Citizen_Manager>().Middle_Dragon_Button, evolution.Draongs_Button.begin());

    Widget& heading = add_row(window.body(), "damage", tall(56));
    add_heading(heading, "caption", scene.tr("공격력", "Damage"), wide(fit));
    evolution.Damage_text = add_price(heading, "amount", icons::sword, "", styles::heading, wide(fit));

    Widget& row = add_row(window.body(), "choice", tall(576));
    add_element_buttons(row, evolution, stage);
    Widget& side = add_group(row, "side");
    add_step_panel(side, evolution);
    add_present_dragon(side, evolution, stage);
    add_holdings(window.body());

    Dialog& refusal = add_notice(scene, "evolution_refusal");
    evolution.No_condition = refusal.object();
    evolution.No_condition_text = refusal.message;
}

void build_weapon_awakening_window(Scene& scene) {
    const char* title = scene.tr("무기 각성", "Weapon Awakening");
    Window& window = add_panel_window(scene, "weapon_awakening", {title, icons::sword, sized(1640, fit)});
    auto& awakening = window.object().add<Weapon_Awake>();
    add_label(window.body(), "Context_awake",
              scene.tr("무기 각성은 같은 무기를 쓰는 미니미와 영웅 모두에게 적용됩니다.",
                       "The awakening of the weapon applies to both minimi, heroic men with the same weapon."));
    Widget& shelf = add_row(window.body(), "weapons", tall(410));
    for (int kind = 0; kind < weapon_kind_count; ++kind) add_weapon_card(shelf, awakening, kind);
    add_holdings(window.body());

    Window& offer = add_window(popups(scene), "awakening_offer", {title, icons::star, sized(860, 800)});
    awakening.Pop_up = offer.object();
    awakening.Pop_up_t = add_label(offer.body(), "terms", "", styles::body, Spot{});
    awakening.pop_button = add_button(offer.body(), "awaken", scene.tr("각성", "Awaken"), Tone::purple, [&awakening] {
                               awakening.Awake_up();
                           }).object();
}

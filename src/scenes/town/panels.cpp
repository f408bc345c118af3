/*
 * Builds the three windows where townspeople, ranch animals and ships are bought, and the two
 * notices for new items. Each panel keeps a table of wares, turns every row into a card through
 * one shared builder, and hands the card's texts to the ledger under the same index that its
 * counts and caps use. Town buttons send numbered requests through the frame, while ranch and
 * shipyard buttons call the ledger directly. Nothing here stores how many are owned: watchers ask
 * the ledger and recolour the buttons.
 */
#include "content/town/folk.h"
#include "content/town/ships.h"
#include "core/game_manger.h"
#include "kingdom/population/citizen_manager.h"
#include "kingdom/population/town_window.h"
#include "platform/text/numbers.h"
#include "platform/text/words.h"
#include "scenes/hud/hud.h"
#include "scenes/town/town.h"
#include "ui/frame.h"

using namespace theme;

namespace {

/// Something that a panel sells.
struct Ware {
    // Becomes the name of the card itself, apart from the title, which is worded for the player.
    const char* name;
    Artwork picture;
    Words title;
    Words benefit;
};

// The parts of a card that change after it is built. Both are references to widgets under the
// card, so this struct may go out of scope once they are wired up.
struct WareCard {
    Text& count;
    Button& buy;
};

// Builds one card from top to bottom: title, portrait, count, benefit, price button. The count and
// the price start as empty texts, so the caller must fill them or hand them to the ledger. The
// for_gems flag alters only the look, with a gem and purple in place of gold and green; what a
// purchase costs is up to the buy action.
WareCard add_ware(Widget& shelf, const Ware& ware, bool for_gems, Action buy) {
    const Scene& scene = shelf.scene();
    Image& card = add_card(shelf, ware.name);
    card.flow.gap = 10;
    add_heading(card, "name", ware.title.in(scene), tall(56));
    add_portrait(card, "portrait", ware.picture, sized(200, 200), for_gems ? Tone::purple : Tone::blue);
    Text& count = add_badge(card, "count", "", Tone::wood, sized(190, 52));
    add_label(card, "benefit", ware.benefit.in(scene), styles::small, Spot{});
    return {count, add_price_button(card, "buy", "", for_gems ? icons::gem : icons::gold, std::move(buy),
                                    for_gems ? Tone::purple : Tone::green, tall(104))};
}

/// A full shelf looks sold out, but its button still answers.
void grey_when(const WareCard& card, Tone usual, std::function<bool()> sold_out) {
    // The callback binds the button itself and copies the tone. It must not hold on to the card,
    // which is a local of the caller's loop and is gone by the time the watcher runs.
    watch(card.buy, std::move(sold_out),
          [&buy = card.buy, usual](bool full) { set_tone(buy, full ? Tone::grey : usual); });
}

// Adds the tabbed town window, the button that opens it, and a card for each town slot on the
// first two tabs.
void build_town_panel(Scene& scene, Citizen_Manager& ledger) {
    // Rows stand in slot order, because the loop below uses one index for the ware, the request,
    // the texts, the count and the cap. A row out of place would show one ware and sell another.
    const Ware wares[town_slot_count]{
        {"citizen",
         models::citizen_portrait,
         {"시민", "Citizen"},
         {"시장과 상단에 물건을 날라 골드를 법니다.",
          "Carries goods to the market and the caravans, which earns gold."}},
        {"pig",
         models::farm_pig,
         {"돼지", "Pig"},
         {"두 마리를 기르면 영웅과 병사의 공격력이 10% 오릅니다.",
          "With two, heroes and squads deal 10% more damage."}},
        {"chick", models::chick, {"병아리", "Chick"}, {"농장에 활기를 더합니다.", "Livens up the farm."}},
        {"smith",
         models::smith,
         {"대장장이", "Smith"},
         {"산을 개발하려면 한 명, 해안은 두 명이 필요합니다.",
          "One is needed to develop the mountain, two for the coast."}},
        {"trader",
         models::trader,
         {"무역상", "Trader"},
         {"짐 8개를 싣고 떠나 골드를, 때로는 보석도 가져옵니다.",
          "Sets out with 8 loads and brings back gold, and sometimes gems."}},
        {"marketer",
         models::marketer,
         {"상인", "Marketer"},
         {"한 명마다 시장의 판매 확률이 2% 오릅니다.", "Each adds 2% to the chance of a sale at the market."}},
    };
    // Turns a request number into an action for a button. The action keeps a reference to the
    // frame and its own copy of the number, so it stays valid after this function returns and each
    // button sends its own request.
    const auto request = [&screen = scene.sole<frame>()](int number) {
        return [&screen, number] { screen.Kingdom_Town(number); };
    };
    const char* title = scene.tr("마을", "Town");
    Window& window = add_panel_window(
        scene, "town",
        {.title = title, .icon = icons::house, .spot = sized(1400, 940), .on_close = request(TownWindow::close)});
    add_stop_button(scene, layout::Panel::town, "open_town", icons::house, title, request(TownWindow::open));

    // The tab callback copies the request maker, a local here, and runs the action that it makes
    // at once. Page numbers are added to show_page, so a page value of 2 sends show_page + 2.
    Tabs& tabs = add_tabs(window.body(), "tabs",
                          {{"townsfolk", scene.tr("주민", "Townsfolk"), icons::citizen},
                           {"workers", scene.tr("일꾼", "Workers"), icons::hammer},
                           {"training", scene.tr("훈련", "Training"), icons::sword},
                           {"slimes", scene.tr("슬라임", "Slimes"), icons::slime}},
                          [request](int page) { request(TownWindow::show_page + page)(); });
    window.object().add<TownWindow>().tabs = tabs;
    // The braces are evaluated from left to right, so the townsfolk page is added before the
    // workers page, in the order of the tabs above.
    const std::array shelves{&add_row(tabs.add_page(window.body(), "townsfolk_page"), "wares", Spot{}),
                             &add_row(tabs.add_page(window.body(), "workers_page"), "wares", Spot{})};
    // The menus fill these two.
    tabs.add_page(window.body(), "training_page");
    tabs.add_page(window.body(), "slime_page");

    for (int slot = 0; slot < town_slot_count; ++slot) {
        // The trader is the one ware in these panels that is priced in gems.
        const bool for_gems = slot == town_traders;
        // The first slots_per_tab slots go on the townsfolk shelf and the next ones on the
        // workers' shelf. With two shelves, town_slot_count must not exceed twice slots_per_tab,
        // or the index runs past the array.
        const WareCard card = add_ware(*shelves[slot / Citizen_Manager::slots_per_tab], wares[slot], for_gems,
                                       request(TownWindow::buy + slot));
        ledger.Town_numtext[slot] = &card.count;
        // The price text is still empty here and is handed over for the ledger to write, unlike
        // the ranch and ship prices, which are set as their cards are built.
        ledger.Town_Goldtext[slot] = card.buy.price;
        // The slot is captured by value, since the loop variable is gone when the check runs.
        // Count and cap are compared afresh on each check.
        grey_when(card, for_gems ? Tone::purple : Tone::green,
                  [&ledger, slot] { return ledger.get_data()[slot] >= ledger.town_caps[slot]; });
    }
}

// Adds the ranch window with a single shelf. Its rows follow the ranch slots for the same reason
// as the town's.
void build_ranch_panel(Scene& scene, Citizen_Manager& ledger) {
    const Ware wares[ranch_slot_count]{
        {"cow",
         models::ranch_cow,
         {"소", "Cow"},
         {"두 마리를 기르면 무역 수입이 두 배가 됩니다.", "With two, the caravans earn double."}},
        {"horse",
         models::ranch_horse,
         {"말", "Horse"},
         {"두 마리를 기르면 상단이 더 빨리 다녀옵니다.", "With two, the caravans travel faster."}},
        {"goat",
         models::ranch_goat,
         {"염소", "Goat"},
         {"두 마리를 기르면 영웅과 병사의 체력과 속도가 10% 오릅니다.",
          "With two, heroes and squads gain 10% health and speed."}},
        {"dragon",
         icons::dragon,
         {"드래곤", "Dragon"},
         {"전투를 돕습니다. 시민이 많을수록 강합니다.", "Fights for you, the harder the more citizens you have."}},
    };
    Window& window =
        add_stop_panel(scene, layout::Panel::ranch, "ranch",
                       {.title = scene.tr("목장", "Ranch"), .icon = models::ranch_cow, .spot = sized(1640, 840)});
    Widget& shelf = add_row(window.body(), "wares", Spot{});
    for (int slot = 0; slot < ranch_slot_count; ++slot) {
        // The ledger's purchase call knows the dragon by a number of its own, while the other
        // animals go by their slot. Only the button uses this choice; price, count and cap stay
        // indexed by slot.
        const int choice = slot == ranch_dragon ? Citizen_Manager::dragon_choice : slot;
        const WareCard card =
            add_ware(shelf, wares[slot], false, [&ledger, choice] { ledger.Kingdom_mockjang(choice); });
        card.buy.price->set(grouped(ledger.ranch_prices[slot]));
        ledger.mockjang_numtext[slot] = &card.count;
        grey_when(card, Tone::green, [&ledger, slot] { return ledger.get_mocknum()[slot] >= ledger.ranch_caps[slot]; });
    }
}

// Adds the shipyard window, whose wares stay closed until the departure project is developed.
void build_shipyard_panel(Scene& scene, Citizen_Manager& ledger) {
    // Each row names its class for the picture, but the loop sells by position, so the rows must
    // keep the order of the ship classes.
    const Ware wares[ship_class_count]{
        {"fishing_boat",
         models::ship_of_class(ship_fishing),
         {"어선", "Fishing Boat"},
         {"고기를 잡아 돈을 법니다. 침몰하면 다시 사야 합니다.",
          "Earns its keep by fishing. A sunk boat is lost for good."}},
        {"sloop",
         models::ship_of_class(ship_small),
         {"소형 군함", "Sloop"},
         {"약탈선으로부터 해안을 지킵니다.", "Guards the coast against raiders."}},
        {"frigate",
         models::ship_of_class(ship_middle),
         {"중형 군함", "Frigate"},
         {"더 튼튼하고 무장이 강한 군함입니다.", "A sturdier warship, more heavily armed."}},
        {"flagship",
         models::ship_of_class(ship_large),
         {"기함", "Flagship"},
         {"함대에서 가장 강한 배입니다.", "The mightiest ship of the fleet."}},
    };
    Window& window =
        add_stop_panel(scene, layout::Panel::shipyard, "shipyard",
                       {.title = scene.tr("조선소", "Shipyard"), .icon = icons::ship, .spot = sized(1640, 860)});
    Widget& shelf = add_row(window.body(), "wares", Spot{});
    // Asks the game state on each call, so the panel opens up once the project is done without
    // being rebuilt.
    const auto closed = [&state = scene.sole<GameManger>()] { return !state.developed(project_departure); };
    for (int kind = 0; kind < ship_class_count; ++kind) {
        const WareCard card = add_ware(shelf, wares[kind], false, [&ledger, kind] { ledger.Kingdom_Ship(kind); });
        card.buy.price->set(grouped(ledger.ship_prices[kind]));
        ledger.ship_Text[kind] = &card.count;
        // Before the project is done every ship is grey, even with none owned. Afterwards only a
        // class at its cap is.
        grey_when(card, Tone::green,
                  [&ledger, kind, closed] { return closed() || ledger.get_shipnum()[kind] >= ledger.ship_caps[kind]; });
    }
    // Uses the same test as the cards, so this line goes away when the harbour stops greying them.
    show_while(
        add_label(window.body(), "closed",
                  scene.tr("배를 띄우려면 먼저 출항지를 개발하세요.", "Develop the harbour before ships can be built."),
                  styles::body.coloured(colours::bad)),
        closed);
}

}  // namespace

// Needs a ledger that is already attached to the scene, since the scene is taken from it.
void build_town_panels(Citizen_Manager& ledger) {
    Scene& scene = ledger.scene();
    build_town_panel(scene, ledger);
    build_ranch_panel(scene, ledger);
    build_shipyard_panel(scene, ledger);
    // The ledger gets the notice's object rather than the notice, here and for the goat's below.
    ledger.item2 = &add_notice(scene, "pig_item",
                               scene.tr("새 아이템!\n영웅과 병사의 공격력이 10% 오릅니다.",
                                        "A new item!\nHeroes and squads deal 10% more damage."))
                        .object();
    ledger.item3 = &add_notice(scene, "goat_item",
                               scene.tr("새 아이템!\n영웅과 병사의 체력과 속도가 10% 오릅니다.",
                                        "A new item!\nHeroes and squads gain 10% health and speed."))
                        .object();
}

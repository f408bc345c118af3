/*
 * Builds the four windows where research is bought: the tower lab, the awakening, the minimi
 * skills and the item creation. Each builder only decides which Offers to list; `add_offer` turns
 * an Offer into a row, and `add_price_and_button` adds the buying half. The Research in the Offer
 * answers for level, price, opening round and purchase, so the rows hold no progress of their own.
 * They watch the game and redraw from it, which is also how a purchase shows up.
 */
#include "battle/allies/dragons/weapon_awake.h"
#include "core/game_manger.h"
#include "core/research.h"
#include "platform/text/numbers.h"
#include "platform/text/words.h"
#include "scenes/hud/hud.h"
#include "scenes/panels/panels.h"
#include "scenes/panels/portraits.h"
#include "ui/panels.h"
#include "ui/str_info.h"

using namespace theme;

namespace {

constexpr Spot list_window = sized(1560, 1000);
constexpr Spot price_spot = sized(250, 108);

/// By `Castle_tower_index`: what levels 1 to 3 strengthen, and what levels 4 to 6 add.
constexpr Words awakenings[][2]{
    {{"성벽 자동 수리", "the wall repairs itself"}, {"성벽 함정", "traps at the wall"}},
    {{"공격력 증가", "heavier stones"}, {"돌 파편", "flying shards"}},
    {{"화염 폭발", "explosions"}, {"불타는 땅", "burning ground"}},
    {{"둔화 폭발", "a slowing burst"}, {"서리 폭발", "a frost burst"}},
    {{"유도 광탄", "seeking bolts"}, {"점점 강해지는 광선", "a beam that heats up"}},
    {{"공성 병기 중독", "poisons siege engines"}, {"독 구름", "poison clouds"}},
    {{"낙뢰", "lightning strikes"}, {"전기 구슬", "ball lightning"}},
    {{"화살 비", "falling arrows"}, {"발리스타 함정", "bolt traps"}},
    {{"적을 끌어당김", "pulls enemies together"}, {"낙석 함정", "rock traps"}},
    {{"더 강한 소환수", "stronger pets"}, {"거대 언데드", "great undead"}},
    {{"치유의 파동", "a healing blast"}, {"치유사 소환", "healers"}},
    {{"돌 가시", "stone spikes"}, {"성벽의 돌 주먹", "stone fists on the wall"}},
    {{"냉기 오라", "a frost aura"}, {"성벽의 얼음 주먹", "ice fists on the wall"}},
    {{"화염 오라", "a fire aura"}, {"성벽의 불길", "flames along the wall"}},
};

/// What a row shows of its research.
struct Offer {
    // The one part still needed after the row is built: the watches and the buy button keep copies
    // of it, while the portrait and the strings are used once.
    Research research;
    std::string name;  ///< of the row's object
    Artwork portrait;
    std::string title;
    std::string effect;
};

// Shows a research in one of three states: complete, locked until a wave, or for sale. Complete is
// tested before locked wherever both could apply. Too few pieces only colours the count and a lack
// of gems shows nowhere; neither disables the button, so a press then still reaches
// `research.buy`.
void add_price_and_button(Widget& row, GameManger& game, Research research) {
    Text& pieces = add_price(row, "pieces", {}, "", styles::body, sized(190, fit));
    Button& buy = add_price_button(
        row, "buy", "", icons::gem, [&game, research] { research.buy(game); }, Tone::purple, price_spot);
    // The tuple holds what the row depends on: a purchase changes the level, a new round can
    // unlock it, and materials change the owned count. The second function ignores the tuple and
    // asks the game again, so whatever else it comes to show belongs in the tuple too.
    watch(
        row, [&game, research] { return std::tuple(research.level(game), game.round, game.item_material); },
        [&game, research, &pieces, &buy](auto) {
            const bool complete = research.complete(game);
            const bool locked = game.round < research.opening_round();
            // A price is asked for only while there is a level left to buy. The empty Price used
            // otherwise still has its `material` looked up in the next line, so that default must
            // be a valid slot.
            const Price price = complete ? Price{} : research.price(game);
            const int owned = game.item_material[price.material];
            buy.enabled = !complete && !locked;
            buy.price->icon = complete ? icons::check : locked ? icons::lock : icons::gem;
            buy.price->set(complete ? buy.tr("완료", "complete")
                           : locked ? fmt::format("WAVE {}", research.opening_round())
                                    : std::to_string(price.gems));
            // Hidden for a level that costs gems alone, and while the lock shows, when a price
            // would mean nothing yet.
            pieces.set_shown(price.pieces > 0 && !locked);
            pieces.icon = icons::material(price.material);
            // Owned comes first: 3 held of 5 needed reads "3/5" in the bad colour, and 5 of 5 goes
            // back to ink.
            pieces.set(fmt::format("{}/{}", owned, price.pieces));
            pieces.style.colour = owned < price.pieces ? colours::bad : colours::ink;
        });
}

// `list` may be a scrolling list or, as in the item creation, a plain window body. The game is
// looked up from the scene here because buying needs it mutable, while most of the builders hold
// it const.
void add_offer(Widget& list, const Offer& offer) {
    auto& game = list.scene().sole<GameManger>();
    Image& row = add_list_row(list, offer.name);
    add_portrait(row, "portrait", offer.portrait);
    Widget& words = add_column(row, "words");
    Widget& heading = add_row(words, "heading", tall(52));
    heading.flow.pack = Anchor::left;
    add_label(heading, "title", offer.title, styles::heading.one_line(), sized(fit, fit));
    // One star for each level the research can reach, filled up to the level bought so far.
    Stars& stars = add_stars(heading, "level", offer.research.top_level());
    // The research is copied into the capture because `offer` is a reference, often to a temporary
    // that ends with the call.
    watch(
        stars, [&game, research = offer.research] { return research.level(game); },
        [&stars](int level) { stars.set(float(level)); });
    add_label(words, "effect", offer.effect, styles::small.sized(30).aligned(Anchor::left), tall(68));
    add_price_and_button(row, game, offer.research);
}

/// These windows cover the main screen's purses, so each shows the gems on its own frame.
Window& add_research_panel(Scene& scene, layout::Panel panel, std::string name, WindowOptions options) {
    Window& window = add_stop_panel(scene, panel, std::move(name), std::move(options));
    Text& gems = add_counter(window.frame(), "gems", icons::gem, at(Anchor::top_left, {80, 20}, {250, 62}));
    watch(
        gems, [&game = scene.sole<GameManger>()] { return game.gem; },
        [&gems](int count) { gems.set(grouped(count)); });
    return window;
}

// The index covers the castle and the towers together, so a caller that has a tower kind must
// convert it first. It picks the row's name, portrait and title alike.
Offer tower_offer(const GameManger& game, Research research, int castle_tower_index, std::string effect) {
    return {research, fmt::format("tower_{}", castle_tower_index), castle_or_tower_portrait(castle_tower_index),
            StrInfo::getHInfo(castle_tower_index, game.Language), std::move(effect)};
}

/// Nothing for a tower that has no such research.
std::optional<Words> lab_effect(Research::Line line, int kind) {
    // Tested first, so every tower gets a power row, including the two that the next line leaves
    // out of speed and skill.
    if (line == Research::tower_power) return Words{"공격력 +10%", "Damage +10%"};
    if (kind == tower_balista || kind == tower_catapult) return std::nullopt;
    const bool is_beam = kind == tower_laser || kind == tower_heal;
    if (line == Research::tower_speed) {
        // Tested before the general answer because this tower gains power, not speed, from the
        // speed research.
        if (kind == tower_electric) return Words{"단계마다 전력 +20%", "Power +20% a level"};
        if (is_beam) return Words{"광선이 더 빨리 뻗습니다", "The beam reaches its target sooner"};
        return Words{"단계마다 공격 속도 증가", "Attacks faster with each level"};
    }
    // Of the three lines the lab passes, only the skill line gets this far: power returned at once
    // and speed returned in each of its branches.
    if (is_golem(kind)) return Words{"전투 스킬: 골렘의 축복", "Battle skill: the golem's blessing"};
    // The electric tower is no beam tower under speed, but its skill is worded like theirs.
    if (is_beam || kind == tower_electric)
        return Words{"전투 스킬: 단계마다 광선 +1", "Battle skill: one more beam a level"};
    return Words{"전투 스킬: 단계마다 발사체 +1", "Battle skill: one more shot a level"};
}

void add_tower_lab(Scene& scene, const GameManger& game) {
    Window& lab = add_research_panel(scene, layout::Panel::tower_lab, "tower_lab",
                                     {scene.tr("타워 연구소", "Tower Lab"), icons::flask, list_window});
    // The loop below adds the pages in its own order and finds each tab's button by the value of
    // `line`. The order here, the loop's order and the values of the research lines therefore have
    // to agree, or a list would land under the wrong tab.
    Tabs& tabs = add_tabs(lab.body(), "tabs",
                          {{"speed", scene.tr("속도", "Speed"), icons::fast_forward},
                           {"skill", scene.tr("스킬", "Skill"), icons::lightning},
                           {"power", scene.tr("위력", "Power"), icons::sword}});
    for (const auto line : {Research::tower_speed, Research::tower_skill, Research::tower_power}) {
        ScrollView& list = add_list(tabs.add_page(lab.body(), "page"), tabs.button(line).object().name() + "_list");
        // A kind without an effect on this line gets no row. `index_of_tower` turns the kind into
        // the index shared with the castle, which `tower_offer` expects.
        for (int kind = 0; kind < tower_kind_count; ++kind)
            if (const auto effect = lab_effect(line, kind))
                add_offer(list, tower_offer(game, {line, kind}, index_of_tower(kind),
                                            scene.tr(effect->korean, effect->english)));
    }
}

void add_awakening(Scene& scene, const GameManger& game) {
    Window& panel = add_research_panel(scene, layout::Panel::awakening, "awakening",
                                       {scene.tr("각성", "Awakening"), icons::star, list_window});
    ScrollView& list = add_list(panel.body(), "list");
    // The archers stand apart from the loop below because they are a troop: their portrait and
    // name come from the minimi, and their research has no entry in `awakenings`.
    add_offer(list, {{Research::archer_beasts},
                     "archers",
                     troop_portrait(minimi_archer),
                     StrInfo::getHInfo(Rules::unitHInfo + minimi_archer, game.Language),
                     scene.tr("1-4: 단계마다 그리핀, 2단계와 4단계에 포탑\n5: 드레이크",
                              "1-4: a griffin each level, turrets at 2 and 4\n5: drakes")});
    // One index selects the research, the portrait, the name and the texts, so `awakenings` needs
    // a row for each index, in the same order, with the castle's wall where `castle_index` points.
    for (int index = 0; index < castle_tower_count; ++index) {
        const auto& [first, second] = awakenings[index];
        add_offer(list, tower_offer(game, {Research::awakening, index}, index,
                                    fmt::format("1-3: {}\n4-6: {}", scene.tr(first.korean, first.english),
                                                scene.tr(second.korean, second.english))));
    }

    Widget& footer = add_row(panel.body(), "footer", tall(96));
    add_label(footer, "hint", scene.tr("재료는 보스 레이드에서 얻습니다.", "Materials are won in boss raids."),
              styles::body.aligned(Anchor::left));
    // The weapon window is looked up when the button is pressed, so it need not exist yet while
    // this panel is being built.
    const auto open_weapons = [&scene] { scene.sole<Panels>().open(scene.sole<Weapon_Awake>().object()); };
    add_button(footer, "weapons", scene.tr("무기 각성", "Awaken weapons"), Tone::gold, open_weapons, wide(460))
        .caption->icon = icons::sword;
}

void add_temple(Scene& scene, const GameManger& game) {
    Window& temple = add_research_panel(scene, layout::Panel::temple_skills, "temple",
                                        {scene.tr("미니미 스킬", "Minimi Skills"), icons::scroll, list_window});
    ScrollView& list = add_list(temple.body(), "list");
    // The kind picks the research, the portrait and the name; the effect text is the same for
    // every troop.
    for (int kind = 0; kind < minimi_kind_count; ++kind)
        add_offer(list, {Mini_skill_up(kind), fmt::format("troop_{}", kind), troop_portrait(kind),
                         StrInfo::getHInfo(Rules::unitHInfo + kind, game.Language),
                         scene.tr("단계마다 스킬 발동 확률 +20%", "Skill chance +20% a level")});
}

void add_item_creation(Scene& scene) {
    Window& smithy = add_research_panel(scene, layout::Panel::item_creation, "item_creation",
                                        {scene.tr("아이템 제작", "Create Item"), icons::hammer, sized(1560, fit)});
    // With a single offer there is no scrolling list: the row goes straight into the body, and the
    // window's height fits it.
    add_offer(smithy.body(),
              {Item_create(equip_glorious_cup), "cup", icons::trophy, scene.tr("영광의 잔", "Glorious Cup"),
               scene.tr("세 번째 부대를 배치합니다. 단계마다 미니미 3명.", "Fields a third squad: 3 minimi a level.")});
    add_label(smithy.body(), "hint",
              scene.tr("만든 잔은 강화 창의 아이템 탭에서 장착하세요.",
                       "Equip the cup on the item tab of the upgrade window."))
        .padding = {0, 16};
}

}  // namespace

void build_research_panels(Scene& scene) {
    // Const is enough, since the builders read only the language from it.
    const auto& game = scene.sole<GameManger>();
    add_tower_lab(scene, game);
    add_awakening(scene, game);
    add_temple(scene, game);
    add_item_creation(scene);
}

/*
 * Builds the achievements, the slime rewards and the daily attendance window. The first two are
 * lists of Goals: each Goal carries functions that read its progress and claimed state from the
 * game and one that pays it, so a single row builder serves both. The attendance window has a card
 * for each day, and the cards follow the day held by the AttendancePanel on the window's object.
 * Its OK button runs the day check and then `StartTuto`, in that order.
 */
#include "core/achievements.h"
#include "core/attendance.h"
#include "core/game_manger.h"
#include "platform/text/numbers.h"
#include "scenes/hud/hud.h"
#include "scenes/panels/panels.h"
#include "scenes/panels/portraits.h"
#include "ui/attendance_panel.h"
#include "ui/frame.h"
#include "ui/panels.h"

using namespace theme;

namespace {

constexpr Spot list_window = sized(1400, 1000);

/// A goal that pays gems once.
struct Goal {
    Artwork portrait;
    std::string title;
    // Must be above zero, as the gauge divides by it.
    int target;
    int gems;
    // May run past the target; the row caps it.
    std::function<int()> progress;
    std::function<bool()> claimed;
    Action claim;
};

// Keeps a row in step with its goal. The claim button is enabled once the target is reached, and
// gives way to a check mark after the claim.
void add_goal(Widget& list, const Goal& goal) {
    // The number is the count of children already in the list, so rows are named in the order they
    // are added.
    Image& row = add_list_row(list, fmt::format("goal_{}", list.object().child_count()), 150);
    add_portrait(row, "portrait", goal.portrait, sized(122, 122), Tone::gold);
    Widget& words = add_column(row, "words");
    add_label(words, "title", goal.title, styles::heading.sized(40).aligned(Anchor::left).one_line());
    Image& gauge = add_gauge(words, "progress", Tone::green, tall(44));
    Text& count = add_gauge_text(gauge);

    // Shared by the button and the check mark, so that one can take the other's place.
    constexpr Spot reward_spot = sized(240, 116);
    // The action copies the whole goal, because the callers pass a temporary that is gone by the
    // time of a press.
    Button& claim = add_price_button(
        row, "claim", row.tr("받기", "Claim"), icons::gem,
        [goal, &screen = row.scene().sole<frame>()] {
            screen.SoundUi(Sound_clip::upgrade);
            goal.claim();
        },
        Tone::green, reward_spot);
    claim.price->set(std::to_string(goal.gems));
    Image& done = add_icon(row, "claimed", icons::check, reward_spot);
    done.padding = 14;

    // Progress is capped inside the watched value: 130 of 100 counts as 100, so going further
    // changes neither the text nor the gauge.
    watch(
        row, [goal] { return std::pair(std::min(goal.progress(), goal.target), goal.claimed()); },
        [target = goal.target, &gauge, &count, &claim, &done](std::pair<int, bool> state) {
            const auto [progress, claimed] = state;
            // Without the casts, 30 of 100 would divide as integers and give 0 instead of 0.3.
            gauge.set_fill(float(progress) / float(target));
            count.set(grouped(progress) + " / " + grouped(target));
            // Equality is enough because the progress was capped at the target.
            claim.enabled = progress == target;
            claim.set_shown(!claimed);
            done.set_shown(claimed);
        });
}

// An achievement without a boss is about clearing a wave; with one, it is about winning that
// boss's raid. The translated text is itself the format string, so each language has to keep its
// `{}`.
std::string title_of(const Achievement& achievement, const Scene& scene) {
    if (!achievement.boss)
        return fmt::format(fmt::runtime(scene.tr("{} 웨이브 돌파", "Clear wave {}")), achievement.wave);
    return fmt::format(fmt::runtime(scene.tr("{} 처치", "Win a raid: {}")), boss_name(*achievement.boss, scene.korean));
}

void add_achievements(Scene& scene, GameManger& game) {
    const char* title = scene.tr("업적", "Awards");
    Window& panel = add_panel_window(scene, "achievements", {title, icons::trophy, list_window});
    ScrollView& list = add_list(panel.body(), "list");
    // The slot is the position in `achievements`, in `game.Upjoock` and in the call that claims.
    // Reordering the table would therefore attach the claimed marks to other achievements.
    for (int slot = 0; slot < upjoock_count; ++slot) {
        // The progress function captures this reference, which leads to the table's element and
        // not to a loop variable, so it still holds after the loop.
        const Achievement& achievement = achievements[slot];
        add_goal(list, {.portrait = achievement.boss ? boss_portrait(*achievement.boss) : icons::flag,
                        .title = title_of(achievement, scene),
                        .target = achievement.goal(),
                        .gems = achievement.gems,
                        .progress = [&game, &achievement] { return achievement.progress(game); },
                        .claimed = [&game, slot] { return game.Upjoock[slot]; },
                        .claim = [&game, slot] { claim_achievement(game, slot); }});
    }

    Button& button = add_hud_menu(
        scene, "open_achievements", icons::trophy, title,
        [&panels = scene.sole<Panels>(), &panel] { panels.open(panel.object()); }, HudPlace::side_menus);
    // `add_badge` returns a widget inside the badge; its parent is taken so that the badge is
    // shown and hidden as a whole.
    Widget& upjosk = *add_badge(button, "upjosk", "!", Tone::red, at(Anchor::top_right, {-14, -18}, {44, 44})).parent();
    show_while(upjosk, [&game] { return has_achievement_to_claim(game); });
}

void add_slime_rewards(Scene& scene, GameManger& game) {
    Window& Kingdom_Slime = add_stop_panel(scene, layout::Panel::slime, "slimes",
                                           {scene.tr("슬라임 보상", "Slime Rewards"), icons::slime, list_window});
    ScrollView& list = add_list(Kingdom_Slime.body(), "list");
    for (int reward = 0; reward < std::ssize(Rules::slimeLock); ++reward) {
        // The last entry counts king slimes and the ones before it ordinary slimes, so a new
        // ordinary step has to go before the last.
        const bool kings = reward + 1 == std::ssize(Rules::slimeLock);
        const char* title = kings ? scene.tr("킹 슬라임 {}마리 잡기", "Catch {} king slimes")
                                  : scene.tr("슬라임 {}마리 잡기", "Catch {} slimes");
        // The catch counts and the claimed flags share the `Achievements` array: reward 2 has its
        // flag at `first_slime_reward + 2`, and any value but 0 means claimed.
        add_goal(
            list,
            {.portrait = kings ? icons::crown : icons::slime,
             .title = fmt::format(fmt::runtime(title), grouped(Rules::slimeLock[reward])),
             .target = Rules::slimeLock[reward],
             .gems = Rules::slimeReword[reward],
             .progress = [&game, kings] { return game.Achievements[kings ? king_slimes_caught : red_slimes_caught]; },
             .claimed = [&game, reward] { return game.Achievements[first_slime_reward + reward] != 0; },
             .claim = [&game, reward] { game.SlimeButton(reward); }});
    }
}

// The first kind found wins, in the order item, gems, coupons, gold, so a reward with both gems
// and gold shows its gems only. Gold is the fallback and is not tested, and an item shows a fixed
// "+10%" and no amount.
std::pair<Artwork, std::string> look_of(const AttendanceReward& reward) {
    if (reward.item) return {*reward.item == item_tower_damage ? icons::tower : icons::bow, "+10%"};
    if (reward.gems > 0) return {icons::gem, grouped(reward.gems)};
    if (reward.coupons > 0) return {icons::coupon, grouped(reward.coupons)};
    return {icons::gold, grouped(reward.gold)};
}

// `day` counts from 0, like the reward table and the panel's own day; only the object's name and
// the label add 1.
void add_attendance_day(Widget& week, const AttendancePanel& panel, int day) {
    Image& card = add_card(week, fmt::format("day_{}", day + 1));
    const auto [icon, amount] = look_of(attendance_rewards[day]);
    add_label(card, "day", fmt::format(fmt::runtime(week.tr("{}일차", "Day {}")), day + 1), styles::body.one_line());
    Image& picture = add_icon(card, "reward", icon, sized(124, 124));
    Image& paid = add_icon(picture, "paid", icons::check, at(Anchor::bottom_right, {-16, -10}, {72, 72}));
    add_label(card, "amount", amount, styles::heading.one_line());
    watch(
        card, [&panel] { return panel.day(); },
        [&card, &paid, day](int today) {
            card.skin = day == today ? skins::chosen_card : skins::card;
            card.zoom = day == today ? 1.08f : 1;
            // Today counts as paid as well: when `today` is 2, the cards labelled 1 to 3 carry the
            // mark and the third is also enlarged.
            paid.set_shown(day <= today);
        });
}

void add_attendance(Scene& scene, GameManger& game) {
    // Not closable, so that the player leaves by the OK button and the steps behind it are run.
    Window& window = add_window(popups(scene), "attendance",
                                {.title = scene.tr("출석 보상", "Daily Rewards"),
                                 .icon = icons::calendar,
                                 .spot = sized(1600, fit),
                                 .closable = false});
    // Added before the cards, since each of them keeps a reference to it for its watch.
    auto& panel = window.object().add<AttendancePanel>();
    Widget& week = add_row(window.body(), "week", tall(320));
    week.padding = 14;
    for (int day = 0; day < std::ssize(attendance_rewards); ++day) add_attendance_day(week, panel, day);
    panel.message = add_heading(window.body(), "message");
    add_button(window.body(), "ok", scene.tr("확인", "OK"), Tone::green, [&game, &window] {
        game.myOK_Daycheck(window.object());
        game.StartTuto();
    });
}

}  // namespace

void build_reward_panels(Scene& scene) {
    auto& game = scene.sole<GameManger>();
    add_achievements(scene, game);
    add_slime_rewards(scene, game);
    add_attendance(scene, game);
}

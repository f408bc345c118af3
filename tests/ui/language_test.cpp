/*
 * Walks an English player through menus, the kingdom, rounds, the shop, cloud saves, the loading
 * scenes and an alliance, and expects to meet no Korean text and no clipped text. `Reader` plays a
 * script line by line and looks at the screen after each line, adding what it finds to two sets. A
 * test ends by comparing both with an empty set, so a failure lists the texts with the lines that
 * led to them. The saves and the scripted services bring up messages that a smooth run would not
 * show, such as refusals and failed requests.
 */
#include <fmt/format.h>

#include <set>
#include <sstream>

#include "content/theme/theme.h"
#include "content/world/layout.h"
#include "menus/market.h"
#include "online/account/online_game.h"
#include "platform/services/ads.h"
#include "platform/services/database.h"
#include "platform/services/games_service.h"
#include "platform/services/http.h"
#include "platform/services/network_clock.h"
#include "platform/services/purchases.h"
#include "platform/widgets/inspect.h"
#include "player/script.h"
#include "support/played_game.h"
#include "support/screen_tour.h"

namespace {

/// Plays lines of the scripted player's language and gathers what an English player reads in Korean on the way, each
/// with the line after which it was on the screen.
class Reader {
public:
    // Holds the game by reference, so the game must be declared before its reader and outlive it.
    explicit Reader(Player& game) : game_(game) {}

    // Cuts the script into lines and looks after each, since a text may be gone by the next. What
    // comes and goes within a single `wait` or `until` is not seen, so a script has to end a line
    // while the message is up.
    void play(std::string_view script) {
        std::istringstream lines{std::string(script)};
        for (std::string line; std::getline(lines, line);) {
            std::istringstream one(line);
            play_script(game_, one, output_);
            look(line);
        }
    }

    // An entry joins line and text: a text that shows after two different lines is listed twice,
    // one that shows again after the same line once.
    void look(std::string_view after) {
        for (const std::string& text : game_.korean_texts()) korean.insert(fmt::format("{}: {}", after, text));
        for (const std::string& text : game_.clipped_texts()) clipped.insert(fmt::format("{}: {}", after, text));
    }

    /// Opens every window that the kingdom's stops offer, and every tab in each.
    void visit_the_kingdom() {
        play("tap tools/kingdom");
        for (int stop = 0; stop < layout::stop_count; ++stop) {
            // The paths are copied before the first tap, so windows that open and close meanwhile
            // do not disturb the loop. Each window is closed again, as it could cover the next
            // button.
            for (const std::string& button : shown("canvas/hud/main/kingdom/stop_buttons/")) {
                play("tap " + button);
                visit_pages();
                close_windows();
            }
            play("tap kingdom/Right");
        }
        play("tap tools/kingdom");
    }

    /// Taps each tab, view and page of the open windows, and of those that they open, in turn.
    void visit_pages() {
        // Parts of a path that mark a control as a way to another page. A control qualifies if its
        // path holds one of them anywhere.
        constexpr std::string_view pages[]{"/tabs/", "/views/", "/footer/", "/weapons/", "/cell/", "/boards/"};
        std::set<std::string> visited;
        // Lists the candidates anew after each tap, because a page may bring further tabs. Say A
        // and B are shown: A is tapped, and if that reveals C, the next pass chooses from B and C.
        // A path is noted before it is tapped and not tapped again, so the loop ends when no new
        // one turns up. `visited` belongs to one call; a later call goes through the same tabs
        // afresh.
        for (;;) {
            const std::vector<std::string> next = shown("canvas/", [&](const std::string& path) {
                return !path.starts_with("canvas/hud/") && !visited.contains(path) && game_.can_tap(path) &&
                       std::ranges::any_of(pages, [&](std::string_view page) { return path.find(page) != path.npos; });
            });
            if (next.empty()) return;
            visited.insert(next.front());
            play("tap " + next.front());
        }
    }

    void close_windows() {
        // Each try dismisses first and then counts. What is left gets `cancel` where that can be
        // tapped, otherwise the back key, and a moment to close. With nothing open this comes to a
        // single `dismiss`. It all goes through `play`, so texts that show up during the closing
        // are gathered too.
        for (int tries = 0; tries < 6; ++tries) {
            play("dismiss");
            if (open_windows() == 0) return;
            play(game_.can_tap("cancel") ? "tap cancel\nwait 0.5" : "back\nwait 0.5");
        }
        std::string open;
        for (Widget* layer : {&theme::windows(game_.scene()), &theme::popups(game_.scene())})
            for (const Widget* child : layer->shown_children()) open += " " + child->object().path();
        // Stops the test here with the paths of what is still open, rather than let a later tap
        // fail for a less obvious reason.
        throw PlayerError("the windows do not close:" + open);
    }

    // Both sets grow over the reader's life and are not emptied, so one check at the end of a test
    // covers its whole run.
    std::set<std::string> korean;
    /// What does not fit, which an English text is the likelier to cause.
    std::set<std::string> clipped;

private:
    /// The paths of the shown controls under `under` that `wanted` picks.
    std::vector<std::string> shown(std::string_view under,
                                   const std::function<bool(const std::string&)>& wanted = {}) const {
        // Keeps the order of `inspect`. A control with no visible part is left out, and without a
        // `wanted` the rest all pass.
        std::vector<std::string> paths;
        for (const Sighting& seen : inspect(game_.scene()))
            if (seen.kind == Sighting::control && seen.path.starts_with(under) && !seen.visible.empty() &&
                (!wanted || wanted(seen.path)))
                paths.push_back(seen.path);
        return paths;
    }

    int open_windows() const {
        // Counts the window and popup layers alone, so the hud does not keep `close_windows` from
        // finishing.
        int count = 0;
        for (Widget* layer : {&theme::windows(game_.scene()), &theme::popups(game_.scene())})
            count += int(layer->shown_children().size());
        return count;
    }

    Player& game_;
    std::ostringstream output_;
};

using Texts = std::set<std::string>;

TEST(Language, EveryMenuIsInEnglish) {
    PlayedGame game(screen_tour::late_game);
    Reader reader(game);
    // An entry of the tour may hold several lines. `play` splits them, so the screens on the way
    // are read too.
    for (const char* steps : screen_tour::tour) reader.play(steps);
    reader.close_windows();
    // The tour ends in the kingdom, so the kingdom's button is tapped to leave it before the
    // arena's menu is used.
    reader.play("tap tools/kingdom\ntap menus/arena\nwait 1\ntap views/three_sided");
    reader.close_windows();
    reader.play("tap open_raids");
    reader.close_windows();
    reader.play("tap open_achievements");
    reader.visit_pages();
    reader.close_windows();
    reader.play("tap tools/options\ntap open_coupon");
    reader.close_windows();
    reader.play("tap ranking\nwait 1");
    reader.visit_pages();
    reader.close_windows();
    // Each service starts again from the options, because `close_windows` has shut the account
    // window by then.
    for (const char* service : {"achievements", "leaderboard", "gifts"}) {
        reader.play(fmt::format("tap tools/options\ntap open_account\ntap {}\nwait 1", service));
        reader.close_windows();
    }
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, EveryStopOfTheKingdomIsInEnglishBeforeAndAfterItIsBuilt) {
    for (const char* built : {R"("SMountien": [0, 0, 0, 0, 0])", R"("SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1],
            "Stown_int": [10, 2, 2, 2, 2, 2], "SMock_num": [2, 2, 2, 1], "Sisland_": [1, 1, 1, 1])"}) {
        // The save text has no outer braces, so `fmt` finds just the one `{}` at its end, where
        // the buildings go in.
        PlayedGame game(fmt::format(R"("Sround": 5000, "Sgold": 1e15, "Sgem": 5000,
            "Sitem_Material": [999, 999, 999, 999, 999, 999, 999], {})",
                                    built));
        Reader reader(game);
        reader.visit_the_kingdom();
        EXPECT_EQ(reader.korean, Texts{}) << built;
        EXPECT_EQ(reader.clipped, Texts{}) << built;
    }
}

TEST(Language, EveryResultOfARoundIsInEnglish) {
    PlayedGame game(R"("Sround": 700, "Sgold": 1e9, "Sgem": 5000, "Stowerinfo": [0, 1, -1, -1],
        "Stower_damage_up": [5000000, 5000000, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1],
        "Stower_util_up": [5, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3],
        "Sisland_": [1, 1, 1, 1], "Sisland_tower": [2, 2, 2, 4], "Sunit_population_up": [3, 0, 3, 1, 0, 0],
        "Shero_util_up": [3, 1, 3, 1, 1, 1], "Shero_damage_up": [200000, 1, 200000, 1, 1, 1],
        "Sunit_damage_up": [200000, 1, 200000, 1, 1, 1])");
    Reader reader(game);
    reader.play("tap start\nwait 3\nuntil victory 300\ntap round_actions/result\ntap rounds/previous\ntap close");
    // From here on each script waits for `start` to come back before it ends, as the next one
    // needs the main screen: a round given up, the gold raid, the infinity raid given up, and
    // `raid_5` fought to its reward.
    reader.play("dismiss\nuntil start 60\ntap start\nwait 2\ntap give_up\ntap yes\nuntil start 60");
    reader.play("dismiss\ntap open_raids\ntap Gold_time_btn\nuntil gold_result 200\nuntil start 60\ndismiss");
    reader.play("tap open_raids\ntap infinity\nwait 5\ntap give_up\ntap yes\nuntil start 60\ndismiss");
    reader.play("tap open_raids\ntap raid_5\nuntil raid_reward 300\nwait 1\nuntil start 60\ndismiss");
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, AFallenWallIsInEnglish) {
    // A late round without the upgrades that the test of won rounds puts in its save, so that the
    // script can count on `defeat`.
    PlayedGame game(R"("Sround": 900, "Stowerinfo": [-1, -1, -1, -1], "Sfarminfo": [-1, -1])");
    Reader reader(game);
    reader.play("tap start\nuntil defeat 300\nwait 1");
    reader.close_windows();
    // The result is read twice: as it comes up with the defeat, and as the button opens it later.
    reader.play("tap round_actions/result");
    reader.close_windows();
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, PurchasesVideosAndCodesAnswerInEnglish) {
    PlayedGame game(R"("Sround": 300, "Sgem": 100)");
    Reader reader(game);
    const auto in_the_shop = [&](const char* steps) {
        reader.play(std::string("tap menus/shop\n") + steps);
        reader.close_windows();
    };
    // Each outcome holds for the purchases and videos that follow until the next pass replaces it.
    // Three outcomes with three visits each make nine trips to the shop.
    for (const Outcome outcome : {Outcome::completed, Outcome::faulted, Outcome::cancelled}) {
        game.services().purchases().script({.outcome = outcome});
        game.services().ads().script({.outcome = outcome});
        in_the_shop("tap gems_1/buy\ntap confirm\nwait 1");
        in_the_shop("tap free_gems/watch\nwait 40");
        in_the_shop("tap tabs/gold\ntap offer_0/buy\nwait 1");
    }
    for (const char* code : {"nothing", "HEARTH"}) {
        // The window is opened anew for each code, so the second is not typed after the first.
        reader.play(
            fmt::format("tap tools/options\ntap open_coupon\ntap entry/code\ntype {}\ntap entry/confirm", code));
        reader.close_windows();
    }
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, TheDaysNoticesAreInEnglish) {
    PlayedGame game(R"("Sround": 100, "SMonth_pakage": [5, 5, 5])");
    Reader reader(game);
    // The look after `wait 2` catches what follows once the attendance window has been answered,
    // before `dismiss` takes it away.
    reader.play("skip 24\nuntil attendance 2\nwait 1\ntap attendance/frame/body/ok\nwait 2\ndismiss");
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, TheArenaSaysInEnglishThatTheDaysPlaysAreUsedUp) {
    PlayedGame game(R"("Sround": 100, "Spvp_num": [2, 2, 2, 2, 2, 2])");
    Reader reader(game);
    // The tap on `fight_4` is meant to be refused; the wait leaves the refusal on the screen for
    // the look.
    reader.play("tap menus/arena\nuntil fight_4 5\ntap fight_4\nwait 1");
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, CloudSavesTellHowTheyWentInEnglish) {
    PlayedGame game(R"("Sround": 40)", anns());
    Reader reader(game);
    const auto in_the_cloud_window = [&](const char* steps) {
        reader.play(std::string("tap tools/options\ntap open_account\ntap cloud\n") + steps);
        reader.close_windows();
    };
    // Saving comes first, so that the load after it has a save to find.
    in_the_cloud_window("tap save\nwait 1");
    in_the_cloud_window("tap load\nwait 1");
    game.services().database().script({.outcome = Outcome::faulted});
    in_the_cloud_window("tap save\nwait 1");
    in_the_cloud_window("tap load\nwait 1");
    // Puts the ordinary answers back. Without this the gifts below would meet the fault that was
    // set for saving and loading.
    game.services().database().script({});
    game.services().database().set(
        {"Gift", "ann@example"},
        DbValue::json(R"({"a": {"Kind": "CUPPON", "Gasu": 4}, "b": {"Kind": "GEM", "Gasu": 9}})"));
    reader.play("tap tools/options\ntap open_account\ntap gifts\nwait 1\ntap claim\nwait 1");
    reader.close_windows();
    // Writes another device's name into the player's record behind the game's back, which brings
    // up the dialog that `register` answers.
    game.services().database().set(anns_record.child("SHororos"), "tablet");
    reader.play("until device_dialog 30\ntap register\nwait 1");
    reader.close_windows();
    // Logging out comes last, since the gifts and the device dialog need the account. Saving and
    // loading are then tried once more without one.
    reader.play("tap tools/options\ntap open_account\ntap logout\nwait 1");
    reader.close_windows();
    in_the_cloud_window("tap save\nwait 1");
    in_the_cloud_window("tap load\nwait 1");
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

// Options for a game that begins with its loading scenes. The services are prepared through the
// options because a fault set after the game is built could come too late for the first requests.
PlayerOptions launching(std::function<void(Services&)> prepare) {
    PlayerOptions options = anns();
    options.from_launch = true;
    options.prepare_services = std::move(prepare);
    return options;
}

TEST(Language, TheLoadingScenesAreInEnglish) {
    // Lambdas differ in type, so the list names `std::function` as the type they share. Each pass
    // builds its own game, and neither fault leaks into the next.
    for (const auto& prepare : std::initializer_list<std::function<void(Services&)>>{
             [](Services& services) { services.http().script({.outcome = Outcome::faulted}); },
             [](Services& services) { services.database().set({"VersionCheck"}, 99); }}) {
        Player game(launching(prepare));
        Reader reader(game);
        reader.play("wait 3");
        EXPECT_EQ(reader.korean, Texts{});
        EXPECT_EQ(reader.clipped, Texts{});
    }

    // With the clock at fault the loading does not get through, and after the wait the recovery
    // window can be opened. `read_slot` is then tried in four states: before the commit below,
    // after it, with a failing service, and signed out.
    Player game(launching([](Services& services) { services.network_clock().script({.outcome = Outcome::faulted}); }));
    Reader reader(game);
    reader.play("wait 10.5\ntap open_recovery\nwait 1\ntap read_slot\nwait 1\ntap upload\nwait 1");
    // The commit takes an owner beside its callback; this local keeps it alive until the test
    // ends.
    const auto owner = std::make_shared<int>();
    game.services().games().commit_slot("game_save_data", R"({"Sround": 7})", owner, [](const Result<>&) {});
    reader.play("wait 0.5\ntap read_slot\nwait 1");
    // One failure only, so the last `read_slot` answers to the signing out and not to this fault.
    game.services().games().script({.outcome = Outcome::faulted, .times = 1});
    reader.play("tap read_slot\nwait 1");
    game.services().games().sign_out();
    reader.play("tap read_slot\nwait 1");
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

TEST(Language, AnAllianceIsFoundedAndRunInEnglish) {
    PlayedGame game(R"("Sround": 150, "Sgem": 1000, "SSave_nick": "Aldric", "SPakage_inapp": [true, true, true],
        "SMonth_pakage": [5, 5, 5], "Sitem_Material": [100, 100, 100, 100, 100, 100, 100])");
    Reader reader(game);
    reader.play("tap alliance\nwait 1");
    // Reads the pages as a player without an alliance sees them; the same call after the founding
    // reads them as a member does.
    reader.visit_pages();
    reader.play("tap tabs/search\ntap found\ntap name_field\ntype Ironhold");
    // `after` lets one request through and `times` fails a single one. The second `create`
    // therefore succeeds with the name still in its field and no script to clear.
    game.services().database().script({.outcome = Outcome::faulted, .after = 1, .times = 1});  // the founding itself
    reader.play("tap founding/frame/body/create\nwait 1");
    EXPECT_TRUE(game.sees("\"Failed to create.\""));
    reader.play("tap founding/frame/body/create\nwait 1\ndismiss");
    reader.visit_pages();
    reader.close_windows();

    GameManger& state = game.state();
    // Stops the test at once if the founding failed, because the alliance is dereferenced next.
    ASSERT_TRUE(state.my_aliance);
    for (const Alliance_skill_slot skill : {alliance_speed, alliance_auto_defeats, alliance_auto_skill, alliance_gold})
        state.my_aliance->Skill[skill] = 1;
    // Called after the levels are changed by hand, so that it works from the new ones.
    state.Setting_pack();
    for (int stamp = 0; stamp < stamp_count; ++stamp)
        reader.play(fmt::format("tap stamp_{}\nwait 0.5\ndismiss", stamp));
    EXPECT_EQ(reader.korean, Texts{});
    EXPECT_EQ(reader.clipped, Texts{});
}

}  // namespace

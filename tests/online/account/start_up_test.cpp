/*
 * Runs the game from its launch through the loading scene and checks when it gets to the main
 * scene, when it is held back and what the recovery panel then offers. Faults and planted records
 * go in through launching(), before the game starts, because the loading asks for its answers
 * without being told to. The recovery tests keep the time server out of reach, which holds the
 * game in the loading scene until the panel's button appears after ten seconds. The clock starts
 * at 12:00 UTC on 31 January 2026, and the expected dates are reckoned from there.
 */
#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/account/online_game.h"
#include "online/account/start_up/loding_login.h"
#include "online/account/start_up/network_clocks.h"
#include "online/account/start_up/version_check_mgr.h"
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/http.h"
#include "platform/services/network_clock.h"
#include "platform/services/save_store.h"

namespace {

// The state is the text of the local save that the game finds at launch; the default is an empty
// text.
PlayerOptions launching(std::function<void(Services&)> prepare, std::string state = "") {
    PlayerOptions options = anns();
    options.from_launch = true;
    options.state = std::move(state);
    options.prepare_services = std::move(prepare);
    return options;
}

// Returns false when the limit runs out, so a test that expects the game to stay put spends the
// whole limit here.
bool reaches_main_scene(Player& game, float limit = 3) {
    return game.wait_for([&] { return game.scene().name() == scene_names::main; }, limit);
}

void lose_the_time_server(Services& services) {
    // With no number of times given, the fault lasts until another script replaces it, as an empty
    // one does at the end of the upload test.
    services.network_clock().script({.outcome = Outcome::faulted});
}

TEST(StartUp, AFirstLaunchWithNoNetworkSignsInAndPlays) {
    Player game({.from_launch = true});
    std::set<int> percentages;
    // The limit of three seconds ends the loop when the loading hangs, and the assertion below
    // then reports it.
    while (game.scene().name() == scene_names::loading && game.scene().time.real < 3) {
        percentages.insert(std::stoi(game.caption("bar/text")));
        game.step();
    }
    ASSERT_EQ(game.scene().name(), scene_names::main);
    EXPECT_GT(percentages.size(), 3u);
    // Looks up the first percentage shown that is 89 or more. That it is 100 means the bar never
    // displayed 89 to 99: after 88, say, comes 100.
    EXPECT_EQ(*percentages.lower_bound(89), 100);
    game.wait(0.2f);
    EXPECT_NE(game.sole<Glogin>().player_key(), "");
}

TEST(StartUp, EveryLaterVisitAsksAfreshAndKeepsTheClockTrue) {
    PlayedGame game;
    // Kept to compare addresses: the same manager has to live through every change of scene, and
    // still ask for the version anew on each visit.
    const CVersionCheckMgr* kept = CVersionCheckMgr::GetInstance(game.scene());
    for (int visit = 0; visit < 2; ++visit) {
        game.skip_hours(1);
        game.state().SUBMIT();
        // The loading must get through with the time scale at zero, so it cannot depend on scaled
        // time.
        game.scene().time.scale = 0;
        game.step(2);
        ASSERT_EQ(game.scene().name(), scene_names::loading);
        ASSERT_TRUE(reaches_main_scene(game));
    }
    EXPECT_EQ(CVersionCheckMgr::GetInstance(game.scene()), kept);
    EXPECT_EQ(format_date(game.state().Current_Tiem), "2026-01-31-23-00") << "12:00 UTC, two hours on, plus nine";

    // The visits before this one were let through, so the prompt appears only if the next visit
    // reads the version again.
    game.services().database().set({"VersionCheck"}, Device::this_version + 1);
    game.state().SUBMIT();
    game.until("update_prompt", 1);
}

TEST(StartUp, OnlyANewerVersionHaltsIt) {
    const std::string older = std::to_string(Device::this_version - 1), same = std::to_string(Device::this_version),
                      newer = std::to_string(Device::this_version + 1);
    // What is stored, and whether the game may go on. A newer version halts it as a number or as a
    // number in quotes; a word or an object counts as no version and lets it pass.
    const std::pair<std::string, bool> cases[]{
        {"0", true},        {older, true},      {same, true}, {newer, false}, {'"' + newer + '"', false},
        {"\"soon\"", true}, {"{\"a\":9}", true}};
    for (const auto& [stored, passes] : cases) {
        Player game(launching(
            [json = stored](Services& services) { services.database().set({"VersionCheck"}, DbValue::json(json)); }));
        game.wait(0.2f);
        EXPECT_EQ(game.sole<CVersionCheckMgr>().Current_Iem, passes) << stored;
        EXPECT_EQ(game.sees("update_prompt"), !passes) << stored;
        if (passes) continue;
        // Eleven seconds go past the ten after which the recovery button would show, so a halt for
        // an update is seen not to offer it.
        EXPECT_FALSE(reaches_main_scene(game, 11));
        EXPECT_FALSE(game.sees("open_recovery"));
    }
    // A version check that fails or is cancelled does not keep the player out.
    for (const Outcome outcome : {Outcome::faulted, Outcome::cancelled}) {
        Player game(launching([=](Services& services) { services.database().script({.outcome = outcome}); }));
        EXPECT_TRUE(reaches_main_scene(game));
    }
}

TEST(StartUp, WithoutInternetItSaysSoAndStays) {
    // Just the first web request fails, and still the game does not get in during the 15 seconds.
    Player game(
        launching([](Services& services) { services.http().script({.outcome = Outcome::faulted, .times = 1}); }));
    EXPECT_FALSE(reaches_main_scene(game, 15));
    EXPECT_EQ(game.caption("status"), "Please check the network status.");
    EXPECT_FALSE(game.sees("open_recovery"));
}

TEST(RecoveryPanel, SaysSoWhenTheLocalSaveCannotBeOpenedAndUploadsNothing) {
    const std::string record = R"({"Sround": 42, "SSave_ID": "ann@example"})";
    const struct {
        const char* name;
        FileFaults faults;
        std::function<void(Services&)> plant;
        std::string date, wave;
    } cases[]{
        {"a disk that fails",
         [](FileCall call, const std::filesystem::path& file) {
             // Returns the error number for the call, or 0 to let it through. Only reads of this
             // one file fail, so the rest of the game's files work as usual.
             return call == FileCall::read && file.filename() == "Zozire" ? EIO : 0;
         },
         [](Services&) {}, "Your save cannot be read right now.", "The disk reported an error (Input/output error)"},
        {"a key that does not open it",
         {},
         [&](Services& services) {
             // Sealed under another device's name, so the file is whole but the key of this device
             // does not open it.
             ASSERT_TRUE(SaveStore(services.data_folder(), true, "another device").save("Zozire", record));
             std::filesystem::remove(services.data_folder() / "Zozire.1");  // the plain copy would open
         },
         "This device's key does not open the save.",
         "It is sealed with another key"},
    };
    for (const auto& [name, faults, plant, date, wave] : cases) {
        SCOPED_TRACE(name);
        Player game(launching(lose_the_time_server, record));
        // Done once the game has started with the good record, so it is the panel's own reading
        // that meets the trouble.
        plant(game.services());
        {
            // Ends with the block, before the cloud is read back below.
            const ScopedFileFaults failing(faults);
            game.wait(10.2f);
            game.tap("open_recovery");
            EXPECT_EQ(game.caption("local/words/date"), date);
            EXPECT_EQ(game.caption("local/words/wave"), wave);
            game.tap("upload");
            EXPECT_EQ(game.caption("result"), "Fail");
        }
        // The record carries Ann's id, so an upload would have landed in this place.
        EXPECT_FALSE(node_of(game, anns_record).exists());
    }
}

TEST(RecoveryPanel, OpensAfterTenSecondsAndSavesTheGameToTheCloud) {
    Player game(launching(lose_the_time_server, R"({"Sround": 42, "SSave_ID": "ann@example", "SGold_time": 2})"));
    // 9.9 seconds and then 0.3 more put the two looks on either side of the ten-second mark.
    game.wait(9.9f);
    EXPECT_EQ(game.caption("status"), "Connecting server...");
    EXPECT_FALSE(game.sees("open_recovery"));
    game.wait(0.3f);
    game.tap("open_recovery");
    EXPECT_EQ(game.caption("local/words/wave"), "In data storage wave : 42");
    EXPECT_FALSE(game.sees("cloud/words/wave"));

    game.tap("upload");
    EXPECT_EQ(game.caption("result"), "success");
    // The value 2 comes from the local save given at launch, so the upload carried the fields of
    // that save.
    EXPECT_EQ(node_of(game, anns_record).child("SGold_time").as_int(), 2);
    // The upload does not fill in the cloud's side of the panel at once; it is looked at after
    // closing and opening again.
    game.tap("recovery/frame/close");
    game.tap("open_recovery");
    EXPECT_EQ(game.caption("cloud/words/wave"), "Cloud save wave : 42");

    // This field names the device that holds the cloud save. With another name in it, the same
    // upload that has just succeeded is refused.
    game.services().database().set(anns_record.child("SHororos"), "another device");
    game.tap("upload");
    EXPECT_EQ(game.caption("result"), "Fail");
    game.tap("read_slot");
    game.step(4);
    EXPECT_EQ(game.caption("result"), "ERROR") << "the slot is empty";

    // The loading was waiting and had not given up: once the time server answers, the same run
    // reaches the main scene.
    game.services().network_clock().script({});
    EXPECT_TRUE(reaches_main_scene(game));
}

/// A cloud save that is there but cannot be read is shown as such, not as no cloud save for the upload to replace.
TEST(RecoveryPanel, ShowsACloudSaveThatCannotBeReadAsSuch) {
    // A text in place of a record and a round of the wrong type both count as damaged. The third
    // is a sound record, but its nickname alone is as long as the longest record allowed.
    const struct {
        const char* language;
        std::string stored;
        const char* date;
        const char* wave;
    } cases[]{
        {"en", R"("a save")", "The cloud save cannot be read.", "It is damaged, and was left as it is"},
        {"ko", R"({"Sround": "many"})", "클라우드 저장을 읽을 수 없습니다.", "손상되어 그대로 두었습니다"},
        {"en", fmt::format(R"({{"Sround": 4, "SSave_nick": "{}"}})", std::string(longest_record, 'n')),
         "The cloud save cannot be read.", "It is too large to be a save"},
    };
    for (const auto& [language, stored, date, wave] : cases) {
        // Cut short because the third case is as long as a whole record.
        SCOPED_TRACE(stored.substr(0, 20));
        PlayerOptions options = launching(
            [json = stored](Services& services) {
                lose_the_time_server(services);
                services.database().set(anns_record, DbValue::json(json));
            },
            R"({"Sround": 42, "SSave_ID": "ann@example"})");
        options.language = language;
        Player game(options);
        game.wait(10.2f);
        game.tap("open_recovery");
        game.step(3);
        EXPECT_EQ(game.caption("cloud/words/date"), date);
        EXPECT_EQ(game.caption("cloud/words/wave"), wave);
    }
}

TEST(RecoveryPanel, KnowsAnAddressWhenItSeesOne) {
    for (const char* address : {"ann-b.c@mail.example.com", "a@[10.0.0.1]"})
        EXPECT_TRUE(Loding_login::IsValidEmail(address));
    // An empty text, a domain with no dot and a space before the at sign are all refused.
    for (const char* address : {"", "ann@example", "a b@example.com"})
        EXPECT_FALSE(Loding_login::IsValidEmail(address));
}

TEST(NetworkClocks, KeepOneAnswerAndNeverSetTheSystemClock) {
    Player game(launching([](Services& services) { services.http().script({.outcome = Outcome::faulted}); }));
    const TimeManager& first = game.scene().add("first").add<TimeManager>();
    // Held by a handle because the object does not outlive the steps below: a second TimeManager
    // gives way to the first and takes its object with it.
    const Handle<Object> second = game.scene().add("second");
    second->add<TimeManager>();
    game.step(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(first.loading_time, date_time({2026, 1, 31, 12, 0}));

    auto& web_clock = game.scene().add("web").add<Timeserver>();
    // The time handed in is nine hours ahead of UTC, so 08:30 on 1 February becomes 23:30 on 31
    // January. The result is kept in system_time.
    web_clock.Time_Sync(date_time({2026, 2, 1, 8, 30}));
    const auto& utc = *web_clock.system_time;
    EXPECT_EQ(std::tuple(utc.wDay, utc.wHour, utc.wMinute, utc.wMilliseconds), std::tuple(31, 23, 30, 100));
}

}  // namespace

/*
 * Harms, seals or blocks the files of a save and checks that no progress is lost and that the
 * player is told what happened. The tests run real scenes on a data folder, change its files
 * between loads and compare their bytes before and after. A damaged save gives way to an older
 * copy, or to a new game if none can be read. A save that cannot be opened or unsealed holds the
 * game in the loading scene until it reads or the player sets it aside. The last tests cover when
 * a save is made and what a load may overwrite or pay.
 */
#include <fstream>
#include <map>
#include <ranges>

#include "core/data_secen.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/account/start_up/save_view.h"
#include "platform/services/crypto.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"
#include "platform/services/settings.h"
#include "support/full_disk.h"
#include "support/immovable_file.h"
#include "support/played_game.h"
#include "support/temporary_folder.h"

namespace {

// Reads from the save store and not from the running state, so a test sees what a save left there.
// The predicate accepts any text, and both value() calls throw, failing the test, if there is no
// save or it is no record.
PlayerState saved_state(Player& game) {
    const auto text = game.services().saves().peek("Zozire", [](const std::string&) { return true; });
    return read_record(text.value()).value();
}

/// Starts the main scene anew without the save that quitting makes, as after a crash.
void reload(Player& game) {
    game.scene().load_now(scene_names::main);
    game.wait(0.1f);
}

TEST(Saving, ADamagedFileLosesNothingAndThePlayerIsTold) {
    PlayedGame game(R"("Sround": 40)");
    const auto file = game.services().data_folder() / "Zozire";
    const std::string whole = write_record(game.state());
    // Four kinds of damage: a file cut in half, an empty one, bytes that are no JSON, and
    // well-formed JSON with a field of the wrong type. The last also names round 7, so the check
    // for round 40 shows that nothing of it was taken over.
    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(), std::string("\x01\xfe{]"),
                                       std::string(R"({"Sround": 7, "Sgold": "plenty"})")}) {
        const int gems = ++game.state().gem;
        // Saving twice puts this pass's gem count both in the newest file, which is then
        // overwritten, and in the copy before it. With one save the copy would still hold the
        // count from before the increment.
        game.state().Local_save();
        game.state().Local_save();
        ASSERT_TRUE(write_file(file, damaged, Durability::cached));

        reload(game);

        EXPECT_EQ(game.state().round, 40);
        EXPECT_EQ(game.state().gem, gems);
        EXPECT_EQ(game.caption("notice/frame/body/message"), "Your save was damaged, so the one before it was loaded.");
    }
}

TEST(Saving, ARecordTooLargeToBeTheGamesIsSetAsideAndThePlayerIsToldInTheirLanguage) {
    const struct {
        std::string language, report;
    } languages[]{
        {"en",
         "Your save was too large to be one of this game's, so the one before it was loaded.\nThe large file is "
         "kept in the data folder."},
        {"ko", "저장 파일이 너무 커서\n바로 전의 저장을 불러왔습니다.\n큰 파일은 데이터 폴더에 보관했습니다."},
    };
    // The second length is 17 MiB, 17,825,792 bytes. Both go through the same checks, so the
    // player gets the same report whichever limit the file runs into.
    const std::pair<const char*, size_t> lengths[]{{"a long name", 100'000}, {"past what any file may be", 17 << 20}};
    for (const auto& [language, report] : languages) {
        for (const auto& [how, length] : lengths) {
            SCOPED_TRACE(how);
            PlayedGame game(R"("Sround": 40, "Sgem": 7)", {.language = language});
            game.state().Local_save();
            game.state().Local_save();
            std::string large = write_record(game.state());
            // The search text is 15 characters long, so 14 past its start lies between the two
            // quotes of the empty name. It matches only while the writer puts no space after the
            // colon.
            large.insert(large.find(R"("SSave_nick":"")") + 14, std::string(length, 'n'));
            ASSERT_TRUE(write_file(game.services().data_folder() / "Zozire", large, Durability::cached));

            reload(game);

            EXPECT_EQ(game.state().gem, 7);
            // The large record is a copy of this state apart from its name, so the empty name is
            // what tells that the older copy was loaded.
            EXPECT_EQ(game.state().save_nick, "");
            EXPECT_EQ(game.caption("notice/frame/body/message"), report);
            // The read limit is the length of the name plus 4096 bytes for the rest of the record
            // around it, so that the whole file can be compared.
            EXPECT_EQ(read_whole_file(game.services().data_folder() / "Zozire.damaged-1", length + 4096).bytes, large)
                << "kept as it was";
        }
    }
}

/// While it lives, the save and its copies can be found but not opened, as with a failing disk or without the right
/// to read them. The file's rights would not stop a test run as root.
class UnreadableSave {
public:
    // The hook answers each file call with the error to report, or with 0 to let it through.
    // Matching the start of the name covers the save and its numbered copies, while other files,
    // such as the device key, still open.
    explicit UnreadableSave(int error)
        : refusal([error](FileCall call, const std::filesystem::path& file) {
              return call == FileCall::open && file.filename().string().starts_with(save_identifier) ? error : 0;
          }) {}

private:
    ScopedFileFaults refusal;
};

/// The bytes of each file of the save, by name, read past the faults of the game's file layer.
std::map<std::string, std::string> save_files(const std::filesystem::path& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        std::ifstream in(entry.path(), std::ios::binary);
        // The prefix also matches files set aside as damaged or for a new game. Comparing two of
        // these maps therefore notices a copy that was renamed or added as well as one whose bytes
        // changed.
        if (name.starts_with(save_identifier)) found[name].assign(std::istreambuf_iterator<char>(in), {});
    }
    return found;
}

TEST(Saving, ASaveThatCannotBeReadIsKeptAndNobodyPlaysUntilItReads) {
    const std::pair<const char*, const char*> languages[]{
        {"en", "Your save cannot be read right now: the game is not allowed to read it.\n"},
        {"ko", "저장 파일을 지금은 읽을 수 없습니다: 파일을 읽을 권한이 없습니다.\n"},
    };
    for (const auto& [language, told] : languages) {
        SCOPED_TRACE(language);
        const TemporaryFolder folder;
        PlayerOptions options{.language = language, .data_folder = folder.path()};
        // This game is a temporary and ends with the statement. The save it makes on quitting is
        // what the folder holds from here on.
        PlayedGame(R"("Sround": 40)", options);
        const auto saved = save_files(folder.path());

        std::optional<UnreadableSave> unreadable(EACCES);
        options.from_launch = true;
        Player game(options);
        game.wait(15);
        // Fifteen seconds in the loading scene must leave each file as it was: a new game saved
        // now would push the unread save out of its place.
        EXPECT_EQ(save_files(folder.path()), saved);
        EXPECT_EQ(game.scene().name(), scene_names::loading);
        EXPECT_TRUE(game.caption("save_problem/frame/body/message").starts_with(told))
            << game.caption("save_problem/frame/body/message");
        EXPECT_FALSE(game.sees("wait") && !game.caption("wait").empty()) << "the window is what it waits on";
        game.tap("save_problem/frame/body/buttons/retry");
        game.step(2);
        EXPECT_TRUE(game.sees("save_problem")) << "it looked again";

        // Ends the fault while the same game is still running, so the next tap on retry finds
        // files that open, and no new launch is needed.
        unreadable.reset();
        game.tap("save_problem/frame/body/buttons/retry");
        ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::main; }, 5));
        game.wait(0.1f);
        EXPECT_EQ(game.state().round, 40);
    }
}

TEST(Saving, SealedSavesThatThisKeyDoesNotOpenAreKeptUntilTheKeyIsBack) {
    struct Case {
        const char* name;
        std::string language;
        std::function<void(const std::filesystem::path& key)> plant;
        std::string told;
    };
    // One key is well formed but wrong, the other is not even in the form of a key. Both must be
    // taken as a key that does not fit and not as damage to the save, as damage would lead to a
    // new game.
    const Case cases[]{
        {"another device's key", "en",
         [](const auto& key) { ASSERT_TRUE(write_file(key, random_token(), Durability::cached)); },
         "Your save is sealed with a key other than this device's."},
        {"any other text", "ko", [](const auto& key) { ASSERT_TRUE(write_file(key, "?", Durability::cached)); },
         "저장 파일이 이 기기의 키가 아닌 다른 키로 봉인되어 있습니다."},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.name);
        const TemporaryFolder folder;
        const std::filesystem::path key = folder.path() / "device-id";
        PlayerOptions options{.language = planted.language,
                              .data_folder = folder.path(),
                              .adjust_settings = [](Settings& settings) { settings.encode_save = true; }};
        {
            // The extra block makes this game quit, and so write its last save, before the key is
            // swapped. The two saves inside it leave older copies beside the newest file.
            PlayedGame played(R"("Sround": 40)", options);
            played.state().Local_save();
            played.state().Local_save();
        }
        const std::string true_key = read_file(key).value();
        planted.plant(key);
        // The files are noted after the key is swapped, so any later difference comes from the
        // launches below.
        const auto sealed = save_files(folder.path());
        const std::string planted_key = read_file(key).value();
        {
            options.from_launch = true;
            Player game(options);
            game.wait(15);
            // A second launch shows that the first one changed nothing that lets the game past the
            // loading scene, such as a new key or a renamed save.
            game.relaunch();
            game.wait(15);
            EXPECT_EQ(game.scene().name(), scene_names::loading);
            const std::string told = game.caption("save_problem/frame/body/message");
            EXPECT_TRUE(told.starts_with(planted.told + "\n")) << told;
            EXPECT_NE(told.find(key.string()), std::string::npos) << told;
            EXPECT_FALSE(game.sees("wait") && !game.caption("wait").empty()) << "the window is what it waits on";
            EXPECT_FALSE(game.sees("save_problem/frame/body/buttons/retry")) << "only a new launch reads the key";
        }
        EXPECT_EQ(save_files(folder.path()), sealed) << "every file stays as it is";
        // The key file has to stay too. Had the game written a new key over it, a player's own key
        // put back by hand could be lost in the same way.
        EXPECT_EQ(read_file(key), planted_key);

        // With the key back in place the untouched files open again. Round 40 shows it, and the
        // missing notice shows that no copy was counted as damaged on the way.
        ASSERT_TRUE(write_file(key, true_key, Durability::cached));
        options.from_launch = false;
        Player game(options);
        EXPECT_EQ(game.state().round, 40);
        EXPECT_FALSE(game.sees("notice")) << "nothing was damaged";
        EXPECT_EQ(save_files(folder.path()).size(), sealed.size());
    }
}

/// Encoded saves of round 40 in a new folder, with every copy that the game keeps.
PlayerOptions sealed_saves(const TemporaryFolder& folder, const std::string& language) {
    PlayerOptions options{.language = language,
                          .data_folder = folder.path(),
                          .adjust_settings = [](Settings& settings) { settings.encode_save = true; }};
    PlayedGame played(R"("Sround": 40)", options);
    // Each save moves the earlier ones down a place, so this many saves fill every numbered copy.
    // That gives Zozire and Zozire.1 to Zozire.3, the four files that the tests below count on.
    for (int save = 0; save < SaveStore::copies_kept; ++save) played.state().Local_save();
    return options;
}

// Cuts each file of the save to the first half of its bytes. A failed ASSERT returns from this
// helper alone, so the calling test would go on with files that are still whole.
void tear_every_copy(const std::filesystem::path& folder) {
    for (const auto& [name, bytes] : save_files(folder))
        ASSERT_TRUE(write_file(folder / name, bytes.substr(0, bytes.size() / 2), Durability::cached));
}

TEST(Saving, ASealedSaveTornInEveryCopyIsTakenForDamageAndNotForAnotherKey) {
    const TemporaryFolder folder;
    const PlayerOptions options = sealed_saves(folder, "en");
    tear_every_copy(folder.path());
    const auto torn = save_files(folder.path());
    ASSERT_EQ(torn.size(), 4u);

    Player game(options);
    // A seal that tells its length shows that bytes are missing, so the files count as damaged and
    // the game goes on to the main scene. With a wrong key it would have stayed in the loading
    // scene.
    EXPECT_EQ(game.scene().name(), scene_names::main);
    EXPECT_TRUE(game.caption("notice/frame/body/message").starts_with("Your save could not be read, so a new game"))
        << game.caption("notice/frame/body/message");
    // The numbers count the files set aside, not the age of a copy: the four torn files become
    // Zozire.damaged-1 to Zozire.damaged-4.
    for (int copy = 1; copy <= 4; ++copy) {
        const std::string kept = "Zozire.damaged-" + std::to_string(copy);
        EXPECT_EQ(save_files(folder.path()).count(kept), 1) << kept;
    }
}

/// The torn copies of a save that was sealed before a seal said its length, which cannot tell a torn file from one
/// sealed with another key.
TEST(Saving, ASealedSaveThatCannotBeOpenedMayBeSetAsideForANewGame) {
    struct Case {
        std::string language, told, question, started;
    };
    const Case cases[]{
        {"en", "Your save cannot be opened. This device's key does not open it, and the file cannot tell whether",
         "Start a new game?\nNo copy of your save is deleted", "A new game begins."},
        {"ko", "저장 파일을 열 수 없습니다.", "새 게임을 시작할까요?", "새 게임을 시작합니다."},
    };
    for (const Case& language : cases) {
        SCOPED_TRACE(language.language);
        const TemporaryFolder folder;
        PlayerOptions options = sealed_saves(folder, language.language);
        const std::string key = read_file(folder.path() / "device-id").value();
        for (const auto& [name, bytes] : save_files(folder.path())) {
            // Builds the older form by hand: a line that marks the seal, then the sealed text with
            // no length. It is sealed with this device's own key, so only the cut made afterwards
            // keeps it from opening.
            const std::string first_way = "Hearthwall sealed 1\n" + seal(R"({"Sround": 40})", key);
            ASSERT_TRUE(write_file(folder.path() / name, first_way, Durability::cached));
        }
        tear_every_copy(folder.path());
        const auto torn = save_files(folder.path());
        const std::string names = "Zozire, Zozire.1, Zozire.2, Zozire.3";

        options.from_launch = true;
        Player game(options);
        game.wait(15);
        ASSERT_EQ(game.scene().name(), scene_names::loading);
        const std::string told = game.caption("save_problem/frame/body/message");
        EXPECT_TRUE(told.starts_with(language.told)) << told;
        EXPECT_FALSE(game.sees("save_problem/frame/body/buttons/retry"));

        game.tap("save_problem/frame/body/buttons/anew");
        const std::string question = game.caption("start_anew/frame/body/message");
        EXPECT_TRUE(question.starts_with(language.question)) << question;
        EXPECT_NE(question.find(names), std::string::npos) << question;
        // Answering no has to lead back to the first window with every file untouched. The test
        // then goes through the same two windows again and answers yes.
        game.tap("start_anew/frame/body/buttons/no");
        game.step(2);
        EXPECT_TRUE(game.sees("save_problem")) << "the window is back";
        EXPECT_EQ(save_files(folder.path()), torn);

        game.tap("save_problem/frame/body/buttons/anew");
        game.tap("start_anew/frame/body/buttons/yes");
        const std::string started = game.caption("started_anew/frame/body/message");
        EXPECT_TRUE(started.starts_with(language.started)) << started;
        EXPECT_NE(started.find(folder.path().string()), std::string::npos) << started;
        EXPECT_NE(started.find("Zozire.set-aside-1, Zozire.1.set-aside-1, Zozire.2.set-aside-1, Zozire.3.set-aside-1"),
                  std::string::npos)
            << started;
        // The files have been renamed by now, but the new game waits for the player to close the
        // window that says where they went.
        game.step(2);
        EXPECT_EQ(game.scene().name(), scene_names::loading) << "the player reads it first";
        game.tap("started_anew/frame/body/buttons/ok");
        ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::main; }, 10));
        game.wait(0.1f);
        EXPECT_NE(game.state().round, 40);
        for (const auto& [name, bytes] : torn) {
            // The bytes are compared with the torn files, as setting aside renames them and
            // repairs nothing.
            EXPECT_EQ(read_file(folder.path() / (name + ".set-aside-1")), bytes) << name << " is kept byte for byte";
        }
    }
}

/// A save sealed with another key, with fewer copies than the store keeps or with one that the system will not move.
TEST(Saving, StartingAnewNamesTheCopiesThatAreThereAndSetsAsideAllOrNone) {
    struct Case {
        std::string language;
        int copies;
        std::string stuck, question, told;
    };
    // The number of copies includes the newest file, so 1 means Zozire alone and 4 the full set.
    // The stuck file is always the oldest of its case, and so the last one in the list of names.
    const Case cases[]{
        {"en", 1, "", "each is set aside under a new name in the data folder:\nZozire", "A new game begins."},
        {"ko", 3, "", "새 이름으로 따로 보관합니다:\nZozire, Zozire.1, Zozire.2", "새 게임을 시작합니다."},
        {"en", 2, "Zozire.1", "each is set aside under a new name in the data folder:\nZozire, Zozire.1",
         "Not every copy of the save could be set aside, so no new game begins. No file was deleted, and every copy "
         "is where it was.\nZozire.1 could not be set aside (Operation not permitted)."},
        {"ko", 4, "Zozire.3", "새 이름으로 따로 보관합니다:\nZozire, Zozire.1, Zozire.2, Zozire.3",
         "저장 파일을 모두 따로 보관하지는 못해서 새로 시작하지 않았습니다. 지운 파일은 없으며, 모든 파일이 원래 "
         "자리에 "
         "있습니다.\nZozire.3 파일을 따로 보관하지 못했습니다 (Operation not permitted)."},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.language + ", " + std::to_string(planted.copies) + " copies, stuck: " + planted.stuck);
        const TemporaryFolder folder;
        PlayerOptions options = sealed_saves(folder, planted.language);
        // Removes the copies from the oldest end. With 1 copy wanted, Zozire.1 to Zozire.3 go;
        // with 4 the loop starts past copies_kept and removes nothing.
        for (int age = planted.copies; age <= SaveStore::copies_kept; ++age)
            std::filesystem::remove(folder.path() / (std::string(save_identifier) + "." + std::to_string(age)));
        // A new random key makes whole, undamaged files impossible to open, which brings up the
        // window that offers to start anew.
        ASSERT_TRUE(write_file(folder.path() / "device-id", random_token(), Durability::cached));
        const auto sealed = save_files(folder.path());
        ASSERT_EQ(sealed.size(), size_t(planted.copies));
        // Declared after the folder and before the game, so at the end of each pass the game goes
        // first, then the hold on the file, and the folder last.
        std::optional<ImmovableFile> immovable;
        if (!planted.stuck.empty()) {
            immovable.emplace(folder.path() / planted.stuck);
            // The skip returns from the whole test, so the cases after this one do not run either.
            if (!immovable->held) GTEST_SKIP() << "this file system or user cannot make a file that root cannot move";
        }

        options.from_launch = true;
        Player game(options);
        game.until("save_problem", 30);
        game.tap("save_problem/frame/body/buttons/anew");
        const std::string question = game.caption("start_anew/frame/body/message");
        // Matching the end of the question pins down the whole list: with one copy it must stop at
        // Zozire and not go on to name a Zozire.1 that is not there.
        EXPECT_TRUE(question.ends_with(planted.question)) << question;
        game.tap("start_anew/frame/body/buttons/yes");
        const std::string told = game.caption("started_anew/frame/body/message");
        EXPECT_TRUE(told.starts_with(planted.told)) << told;
        game.tap("started_anew/frame/body/buttons/ok");

        // One stuck file calls off the whole step. Any copy that was already renamed must have its
        // old name back, or the folder would hold half a save under the old names and half under
        // the new.
        if (!planted.stuck.empty()) {
            const auto after = save_files(folder.path());
            EXPECT_TRUE(after == sealed) << "every copy is back where it was, byte for byte; there are "
                                         << testing::PrintToString(std::views::keys(after));
            game.step(2);
            EXPECT_TRUE(game.sees("save_problem")) << "no new game begins";
            // Waits on after the window is back, since a change to the main scene that was already
            // under way would only show after a while.
            game.wait(2);
            EXPECT_EQ(game.scene().name(), scene_names::loading);
            continue;
        }
        ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::main; }, 10));
        for (const auto& [name, bytes] : sealed) {
            EXPECT_NE(told.find(name + ".set-aside-1"), std::string::npos) << told;
            EXPECT_EQ(read_file(folder.path() / (name + ".set-aside-1")), bytes) << name;
        }
        EXPECT_EQ(std::ranges::count_if(std::views::keys(save_files(folder.path())),
                                        [](const std::string& name) { return name.ends_with(".set-aside-1"); }),
                  planted.copies)
            << "nothing is set aside that was not there";
    }
}

/// A start anew that could not set every copy aside says why, and where each copy is that would not go back to its
/// name, a fault too rare to stage in a launch.
TEST(Saving, AStartAnewThatCouldNotSetEveryCopyAsideSaysWhereTheCopiesAre) {
    struct Case {
        bool korean;
        std::vector<std::filesystem::path> left_aside;
        const char* told;
    };
    // Both files lie in /data, so the notice gives the folder once and then the bare names.
    const std::vector<std::filesystem::path> left_aside{"/data/Zozire.set-aside-1", "/data/Zozire.1.set-aside-1"};
    const Case cases[]{
        {false,
         {},
         "Not every copy of the save could be set aside, so no new game begins. No file was deleted, and every copy is "
         "where it was.\nZozire.2 could not be set aside (Operation not permitted)."},
        {false, left_aside,
         "Not every copy of the save could be set aside, so no new game begins. No file was deleted.\nZozire.2 could "
         "not be set aside (Operation not permitted).\nThese copies could not be given their names back, and are in "
         "this folder under these names:\n/data\nZozire.set-aside-1, Zozire.1.set-aside-1"},
        {true,
         {},
         "저장 파일을 모두 따로 보관하지는 못해서 새로 시작하지 않았습니다. 지운 파일은 없으며, 모든 파일이 원래 "
         "자리에 있습니다.\nZozire.2 파일을 따로 보관하지 못했습니다 (Operation not permitted)."},
        {true, left_aside,
         "저장 파일을 모두 따로 보관하지는 못해서 새로 시작하지 않았습니다. 지운 파일은 없습니다.\nZozire.2 파일을 "
         "따로 보관하지 못했습니다 (Operation not permitted).\n아래 파일은 원래 이름으로 되돌리지 못해 이 폴더에 이 "
         "이름으로 있습니다.\n/data\nZozire.set-aside-1, Zozire.1.set-aside-1"},
    };
    Scene scene;
    for (const Case& refused : cases) {
        scene.korean = refused.korean;
        // The notice is built straight from a refusal: the file that would not move, the system's
        // error, and the copies left under their new names. With an empty list it may say that
        // every copy is where it was; with two left over it has to drop that claim and list them.
        EXPECT_EQ(started_anew_notice(scene, std::nullopt, {"/data/Zozire.2", EPERM, refused.left_aside}),
                  refused.told);
    }
}

TEST(Saving, AMainSceneThatCannotReadItsSaveSavesNothingAndHandsOver) {
    PlayedGame game(R"("Sround": 40, "Sgem": 1)");
    // The save now holds 2 gems where the game began with 1, so the last check can tell this save
    // from the one that the game started with.
    game.state().gem = 2;
    game.state().Local_save();
    const auto saved = save_files(game.services().data_folder());
    {
        const UnreadableSave unreadable(EIO);
        game.scene().load_now(scene_names::main);
        // A pause normally saves. Here the scene has no loaded state behind it, so a save would
        // put an empty or default state in place of the good one.
        game.scene().pause(true);
        game.scene().pause(false);
        game.wait(1);
        EXPECT_EQ(save_files(game.services().data_folder()), saved);
        // The main scene cannot show this window itself; the game goes back to the loading scene,
        // which the retry below then leaves again.
        game.until("save_problem", 30);
        EXPECT_NE(game.caption("save_problem/frame/body/message").find("(Input/output error)"), std::string::npos);
    }
    game.tap("save_problem/frame/body/buttons/retry");
    ASSERT_TRUE(game.wait_for([&] { return game.scene().name() == scene_names::main; }, 5));
    game.wait(0.1f);
    EXPECT_EQ(game.state().gem, 2);
}

TEST(Saving, AFullDiskIsReportedOnceAndKeepsThePlayerInTheScene) {
    PlayedGame game(R"("Sround": 40, "Sgem": 1)");
    game.state().gem = 2;
    {
        const FullDisk full;
        EXPECT_FALSE(game.state().Local_save());
        // The second failure must not queue a second notice, so one tap on ok leaves none. The
        // failed change of scene below does bring it up again, since the player asked for
        // something that was refused.
        EXPECT_FALSE(game.state().Local_save());
        game.tap("notice/frame/body/buttons/ok");
        EXPECT_FALSE(game.sees("notice"));

        game.state().Scene_chage();
        game.step(2);
        EXPECT_EQ(game.scene().name(), scene_names::main);
        EXPECT_TRUE(game.sees("notice"));
    }
    // The disk has room again from here on. The store still gives the 1 gem from before, so the
    // failed writes did not harm the save that was there.
    EXPECT_EQ(saved_state(game).gem, 1);
    EXPECT_TRUE(game.state().Local_save());
    EXPECT_EQ(saved_state(game).gem, 2);
}

TEST(Saving, HappensOnPauseAtARoundsStartAndAfterLongPlayBetweenRounds) {
    PlayedGame game;
    // Raises the gems before the action and looks for that very count in the store, so a save from
    // before the action cannot pass for a new one.
    const auto is_saved_by = [&](auto action) {
        const int gems = ++game.state().gem;
        action();
        return saved_state(game).gem == gems;
    };
    const auto play_for = [&](float game_seconds) {
        // Two seconds of waiting stand for the whole span: for 480 game seconds the scale is 240,
        // and 240 times 2 gives 480.
        game.scene().time.scale = game_seconds / 2;
        game.wait(2);
    };

    EXPECT_TRUE(is_saved_by([&] { game.scene().pause(true); }));
    game.scene().pause(false);
    EXPECT_FALSE(is_saved_by([&] { play_for(480); }));
    // The time adds up over both calls: 480 seconds bring no save, while 30 more, 510 in all, do.
    EXPECT_TRUE(is_saved_by([&] { play_for(30); }));
    EXPECT_TRUE(is_saved_by([&] { game.tap("start"); }));
}

TEST(Saving, ARestoredRecordIsNotOverwrittenByTheOldState) {
    PlayedGame game(R"("Sround": 3)");
    // The relaunch that follows quits the game, and quitting saves. If it saved the running state,
    // round 3 would replace the restored round 77.
    game.state().Restart(*new_game_with(R"({"Sround": 77, "STutoSkip": true})"));
    game.relaunch();
    EXPECT_EQ(game.state().round, 77);
}

TEST(Saving, AnOffenceVictoryIsPaidOnce) {
    PlayedGame game(R"("Sround": 40, "Sgem": 5)");
    auto& result = game.scene().add("Offence_Manager").add<Data_Secen>();
    // Keeps the result object alive across scene loads, so both loads below find the same victory.
    result.object().survive_loads();
    result.victory = true;
    result.Offence_round = 2;

    for (int load = 0; load < 2; ++load) {
        reload(game);
        // The victory pays 20 gems on top of 5. Paying it again on the second load would give 45.
        EXPECT_EQ(game.state().gem, 25);
        EXPECT_EQ(game.state().Offence_round, 2);
    }
}

}  // namespace

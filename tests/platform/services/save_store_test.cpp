/*
 * Exercises the save store on real files: the newest save, up to three numbered older copies, and
 * the names used for a file being written, damaged or set aside. The tests plant broken files,
 * make file calls fail or kill a saving process, then load and check the condition, the text and
 * the folder's contents. The rule behind many of them is that a load which cannot rule out a good
 * newer game changes no file and makes that store refuse to save until a later load or set_aside
 * settles it. That refusal lives in the store object, so tests which loop over cases build a new
 * store for each.
 */
#include "platform/services/save_store.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <map>
#include <random>
#include <ranges>
#include <thread>

#include "platform/services/crypto.h"
#include "platform/services/files.h"
#include "support/immovable_file.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

// With a one-digit round this is 9 + 1 + 12 + 3000 + 2 = 3024 bytes: well under `longest`, but
// more than the 1000-byte file limit used for the full disk.
std::string record(int round) {
    return R"({"round":)" + std::to_string(round) + R"(,"padding":")" + std::string(3000, 'x') + "\"}";
}

// Looks at the two ends only, so a record cut short is rejected while one with a changed byte in
// its padding passes and is left for the checksum to catch.
bool is_record(const std::string& text) {
    return text.starts_with(R"({"round":)") && text.ends_with("\"}");
}

constexpr size_t longest = 16 << 10;  // bytes
const RecordKind kind{is_record, longest};

struct SaveStoreTest : testing::Test {
    // Leaves round `last` in "save" and the round before it in "save.1", and so on up to the
    // oldest copy kept. A failed assertion here ends this helper, not the test that called it.
    void save_rounds(int last) {
        for (int round = 1; round <= last; ++round) ASSERT_TRUE(store.save("save", record(round)));
    }
    LoadedSave load() { return store.load("save", kind); }
    // The += joins text without a separator, so age 2 gives "save.2" beside "save" and not a file
    // inside it.
    fs::path store_file(int age) const { return age == 0 ? file : fs::path(file) += "." + std::to_string(age); }

    /// Runs `body` in a process of its own, whose limits and user it may change, and gives its verdict.
    static bool in_child(const std::function<bool()>& body) {
        const pid_t child = fork();
        // _exit runs no destructors, so the child does not delete the temporary folder that the
        // parent still uses.
        if (child == 0) _exit(body() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        // Zero means a normal exit with code 0; a child killed by a signal gives another status
        // and so counts as a failure.
        return status == 0;
    }

    /// The bytes of each file in the folder, by name, looking at none through a link.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> found;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            const std::string name = entry.path().filename();
            // The link is tested first because is_regular_file follows links. Pipes and devices
            // are never opened, since reading one could block or go on without end.
            found[name] = entry.is_symlink()        ? "link to " + fs::read_symlink(entry.path()).string()
                          : entry.is_regular_file() ? read_file(entry.path()).value_or("?")
                                                    : "not a file";
        }
        return found;
    }

    // Declared first, as both members below are initialized from its path.
    TemporaryFolder folder;
    fs::path file = folder.path() / "save";
    SaveStore store{folder.path(), false, "device"};
};

// One way for a file call to fail: `error` is what the call named in `call` is made to report, and
// `seen` is how the load must describe it.
struct Fault {
    const char* name;
    FileCall call;
    int error;
    ReadFault seen;
};

/// As the disk, a signal or the file's rights would refuse the game; root is not refused by the rights themselves.
constexpr Fault faults[]{
    {"an open that fails", FileCall::open, EIO, ReadFault::failed},
    {"a file that may not be read", FileCall::open, EACCES, ReadFault::denied},
    {"a read that fails", FileCall::read, EIO, ReadFault::failed},
    {"a read that ends early", FileCall::read, ends_early, ReadFault::cut_short},
};

TEST_F(SaveStoreTest, AFileThatCannotBeReadNowIsKeptAndNotSavedOver) {
    for (const Fault& fault : faults) {
        for (const bool every_copy : {false, true}) {
            SCOPED_TRACE(std::string(fault.name) + (every_copy ? " on every copy" : " on the last save"));
            // A new store has no memory of the refusal that the round before ended or began with.
            store = SaveStore(folder.path(), false, "device");
            save_rounds(2);
            const auto before = files();
            {
                // Giving 0 lets the call go through. With every_copy false only "save" itself
                // fails, so "save.1" could be read and must still not be offered in its place.
                const ScopedFileFaults failing([&](FileCall call, const fs::path& read) {
                    return call == fault.call && (every_copy || read == file) ? fault.error : 0;
                });
                EXPECT_EQ(store.peek("save", kind), std::nullopt);
                const LoadedSave loaded = load();
                EXPECT_EQ(loaded.condition, SaveCondition::unreadable);
                EXPECT_EQ(loaded.text, std::nullopt) << "an older copy is not the player's game";
                EXPECT_EQ(loaded.problem.fault, fault.seen);
                EXPECT_EQ(loaded.file, file);
                EXPECT_FALSE(store.save("save", record(1)));
                EXPECT_NE(store.last_error(), "");
            }
            // Neither the failed load nor the refused save may have moved, renamed or rewritten a
            // file.
            EXPECT_EQ(files(), before);
            // The fault is gone, but the refusal stays until a load has seen what is in the file;
            // otherwise round 1 would replace the unread round 2.
            EXPECT_FALSE(store.save("save", record(1))) << "until a load reads it";
            EXPECT_EQ(load().text, record(2));
            EXPECT_TRUE(store.save("save", record(3)));
            // Three saves leave ages 0 to 2; removing the absent age 3 does nothing.
            for (int copy = 3; copy >= 0; --copy) fs::remove(store_file(copy));
        }
    }
}

TEST_F(SaveStoreTest, AnInterruptedCallIsMadeAgain) {
    save_rounds(1);
    for (const FileCall call : {FileCall::open, FileCall::read, FileCall::sync}) {
        int interrupted = 0;
        const ScopedFileFaults interrupting(
            [&](FileCall made, const fs::path&) { return made == call && interrupted++ < 2 ? EINTR : 0; });
        EXPECT_EQ(load().text, record(1));
        EXPECT_TRUE(store.save("save", record(1))) << store.last_error();
        EXPECT_GT(interrupted, 2);
    }
    // An interruption must not be taken for damage, which would have set the file aside.
    EXPECT_EQ(files().count("save.damaged-1"), 0);
}

TEST_F(SaveStoreTest, OnlyARegularFileIsReadAndOneTooLargeForASaveIsDamageOfItsOwn) {
    // The defaults describe something that is no regular file; the entries that differ state their
    // own condition and fault.
    struct Plant {
        const char* name;
        std::function<void()> plant;
        SaveCondition found = SaveCondition::unreadable;
        ReadFault fault = ReadFault::not_a_file;
    };
    const Plant plants[]{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { fs::create_directory(file); }},
        {"a link to a disk that is not there", [&] { fs::create_symlink("/media/unplugged/save", file); },
         SaveCondition::unreadable, ReadFault::dead_link},
        {"a file larger than any save",
         [&] {
             write_file(file, "{", Durability::cached);
             // Extending the file writes no data, so a file one byte over the limit costs neither
             // time nor much disk space.
             fs::resize_file(file, largest_file + 1);
         },
         SaveCondition::recovered},
        {"a record longer than any of its kind",
         [&] {
             std::string long_record = record(2);
             // The padding goes in before the closing quote and brace, so the text still passes
             // is_record. At 3024 + 16384 = 19408 bytes it fails by its length alone.
             long_record.insert(long_record.size() - 2, std::string(longest, 'x'));
             write_file(file, long_record, Durability::cached);
         },
         SaveCondition::recovered},
    };
    for (const auto& [name, plant, found, fault] : plants) {
        SCOPED_TRACE(name);
        save_rounds(2);
        // The name must be free before the plant, as mkfifo and the link calls fail on one that
        // exists.
        fs::remove(file);
        plant();
        const auto before = files();

        const LoadedSave loaded = load();
        EXPECT_EQ(loaded.condition, found);
        // Something that cannot be read may hide the real save, so it stays and blocks saving. An
        // oversized file is known to be no save, so it is set aside and the older copy loads.
        if (found == SaveCondition::unreadable) {
            EXPECT_EQ(loaded.problem.fault, fault);
            EXPECT_FALSE(store.save("save", record(3)));
            EXPECT_EQ(files(), before);
            fs::remove(file);
            // With the obstacle gone the name is simply missing, and round 1 loads from "save.1".
            EXPECT_EQ(load().text, record(1));
        } else {
            EXPECT_EQ(loaded.text, record(1));
            EXPECT_EQ(loaded.damaged, (std::vector<DamagedCopy>{{file, Damage::too_large}}));
            EXPECT_EQ(files().count("save"), 0) << "set aside";
        }
    }
}

// A leftover under the temporary name must be neither written through nor waited on. Opening the
// pipe could block for want of a reader, and following the link would overwrite another file.
TEST_F(SaveStoreTest, TheFileBeingWrittenIsMadeAfresh) {
    const fs::path temporary = folder.path() / "save.new";
    const fs::path other = folder.path() / "other";
    const std::vector<std::pair<const char*, std::function<void()>>> plants{
        {"a link to another file", [&] { fs::create_symlink(other, temporary); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); }},
        {"an empty folder", [&] { fs::create_directory(temporary); }},
        {"a folder with a file",
         [&] {
             fs::create_directory(temporary);
             write_file(temporary / "kept", "kept", Durability::cached);
         }},
    };
    for (const auto& [name, plant] : plants) {
        SCOPED_TRACE(name);
        write_file(other, "another file", Durability::cached);
        plant();
        EXPECT_TRUE(store.save("save", record(4))) << store.last_error();
        EXPECT_EQ(load().text, record(4));
        EXPECT_EQ(read_file(other), "another file");
        // symlink_status looks at the name itself, so a leftover link would count as existing
        // whatever it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
    }
    // A folder with contents is moved to a name of its own, so what was in it survives.
    EXPECT_EQ(read_file(folder.path() / "save.new.stale-1" / "kept"), "kept");
}

TEST_F(SaveStoreTest, ASyncThatFailsIsReported) {
    save_rounds(1);
    // A save syncs the new file and also the folder, which holds the names; failing either one
    // must make the save report an error.
    for (const fs::path& synced : {folder.path() / "save.new", folder.path()}) {
        SCOPED_TRACE(synced);
        const ScopedFileFaults failing(
            [&](FileCall call, const fs::path& on) { return call == FileCall::sync && on == synced ? EIO : 0; });
        EXPECT_FALSE(store.save("save", record(2)));
        EXPECT_EQ(store.last_error(), std::strerror(EIO));
    }
    // Only the condition is checked here, not which round is in the file.
    EXPECT_EQ(load().condition, SaveCondition::intact);
}

TEST_F(SaveStoreTest, KilledWhileSavingItKeepsTheLastOrTheNextSave) {
    // A shared anonymous mapping stays common to parent and child after fork, so the count the
    // child reached outlives its being killed. An ordinary variable would be copied and the parent
    // would never see it change.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // Starts at 1 to match the round saved just below.
    auto& confirmed = *new (shared) std::atomic<int>(1);
    save_rounds(1);
    // The fixed seed gives the same sequence of delays in every run.
    std::minstd_rand random(1);
    for (int kill_count = 0; kill_count < 300; ++kill_count) {
        const int before = confirmed;
        const pid_t child = fork();
        if (child == 0) {
            while (store.save("save", record(confirmed + 1))) ++confirmed;
            // Reached only when a save fails; otherwise the child goes on saving until it is
            // killed.
            _exit(1);
        }
        while (confirmed == before) std::this_thread::sleep_for(std::chrono::microseconds(100));
        // At least one save is confirmed by now, and a further 0 to 1999 microseconds let the kill
        // land at varied points of a later one.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(child, SIGKILL);
        // The child must be gone before the load, or it could still be changing the files.
        waitpid(child, nullptr, 0);
        const LoadedSave loaded = load();
        ASSERT_EQ(loaded.condition, SaveCondition::intact);
        // The kill may fall after a save is in place but before it is counted: with 5 confirmed,
        // the file may hold round 5 or round 6, and nothing else.
        ASSERT_TRUE(loaded.text == record(confirmed) || loaded.text == record(confirmed + 1));
    }
    munmap(shared, sizeof(int));
}

TEST_F(SaveStoreTest, ADamagedSaveIsSetAsideAndTheCopyBeforeItLoads) {
    // Empty, torn in half, one bit flipped, and well-formed text that is no record.
    const std::vector<std::function<void(std::string&)>> damages{
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; },  // still JSON: only the checksum tells
        [](std::string& bytes) { bytes = "[1, 2]"; },
    };
    // Runs on through both encodings and all damages, from 1 to 8, as an earlier damaged file
    // keeps its number and is not overwritten.
    int set_aside = 0;
    for (const bool encode : {false, true}) {
        store = SaveStore(folder.path(), encode, "device");
        for (const auto& damage : damages) {
            save_rounds(2);
            std::string bytes = *read_file(file);
            damage(bytes);
            write_file(file, bytes, Durability::cached);
            // Peek passes over the damaged file but leaves it there, so the load below still finds
            // it to set aside.
            EXPECT_EQ(store.peek("save", kind), record(1));

            const LoadedSave loaded = load();
            EXPECT_EQ(loaded.condition, SaveCondition::recovered);
            EXPECT_EQ(loaded.text, record(1));
            EXPECT_EQ(loaded.damaged.size(), 1u);
            EXPECT_EQ(read_file(folder.path() / ("save.damaged-" + std::to_string(++set_aside))), bytes);
        }
    }
}

TEST_F(SaveStoreTest, TellsANewPlayerFromOneWhoseFilesAreAllDamaged) {
    EXPECT_EQ(load().condition, SaveCondition::missing);
    write_file(file, "?", Durability::cached);
    // A file was there and none could be loaded, which must not look like a player who never
    // saved.
    EXPECT_EQ(load().condition, SaveCondition::lost);
    write_file(file, record(7), Durability::cached);
    EXPECT_EQ(load().text, record(7)) << "a file edited by hand needs no checksum";
}

TEST_F(SaveStoreTest, AFullOrReadOnlyDiskIsReportedAndLosesNothing) {
    save_rounds(2);
    const auto is_refused = [&] { return !store.save("save", record(3)) && !store.last_error().empty(); };
    // The limit and the change of user cannot be undone by an ordinary process, so each is tried
    // in a child.
    EXPECT_TRUE(in_child([&] {
        const rlimit room{1000, 1000};
        // Going over the file size limit raises this signal, which would end the process; ignored,
        // the write fails with an error that the store can report.
        signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &room) == 0 && is_refused();
    }));
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    constexpr uid_t nobody = 65534;
    // Root may write to a folder whatever its permissions, so a child running as root first
    // becomes a user without rights to it.
    EXPECT_TRUE(in_child([&] { return (geteuid() != 0 || setuid(nobody) == 0) && is_refused(); }));
    // Restored so that the folder can be changed again, first by the removal below.
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(load().text, record(2));
    fs::remove(file);
    // The refused saves did not shift the copies either: round 1 is still the one before the last.
    EXPECT_EQ(load().text, record(1));
}

TEST_F(SaveStoreTest, AnEncodedSaveOpensOnlyOnItsOwnDevice) {
    ASSERT_TRUE(SaveStore(folder.path(), true, "device").save("save", record(5)));
    EXPECT_EQ(read_file(file)->find("round"), std::string::npos);
    EXPECT_FALSE(SaveStore(folder.path(), true, "another").peek("save", kind));
    // The fixture's store does not encode, yet its key still opens a sealed file.
    EXPECT_EQ(load().text, record(5)) << "also after the encoding is switched off";
}

TEST_F(SaveStoreTest, WhenNoCopyOpensWithThisKeyTheKeyIsAtFaultAndEveryFileStays) {
    struct Case {
        const char* name;
        std::function<void()> plant;
        SaveCondition found;
    };
    // Uses a store of its own, so the files can carry any key while the store under test has not
    // loaded yet.
    const auto seal_with = [&](const char* key, int first, int last) {
        SaveStore sealing(folder.path(), true, key);
        for (int round = first; round <= last; ++round) ASSERT_TRUE(sealing.save("save", record(round)));
    };
    const Case cases[]{
        {"every copy sealed with another key", [&] { seal_with("another", 1, 4); }, SaveCondition::other_key},
        {"a damaged plain save over them",
         [&] {
             // Leaves "{}" in "save" and rounds 3, 2 and 1 behind it. The plain file is damaged,
             // but the sealed copies may be whole, so the key is still what is wrong.
             seal_with("another", 1, 3);
             SaveStore plain(folder.path(), false, "device");
             ASSERT_TRUE(plain.save("save", "{}"));
         },
         SaveCondition::other_key},
        {"an older copy that opens",
         [&] {
             // One copy that opens proves the key right, so the newest file, round 3, counts as
             // damaged and round 2 from "save.1" loads.
             seal_with("device", 1, 2);
             seal_with("another", 3, 3);
         },
         SaveCondition::recovered},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.name);
        store = SaveStore(folder.path(), true, "device");
        planted.plant();
        const auto before = files();

        const LoadedSave loaded = load();
        EXPECT_EQ(loaded.condition, planted.found);
        if (planted.found == SaveCondition::other_key) {
            EXPECT_EQ(loaded.text, std::nullopt);
            EXPECT_EQ(loaded.file, file);
            EXPECT_FALSE(store.save("save", record(1)));
            EXPECT_NE(store.last_error(), "");
            EXPECT_EQ(files(), before);
            // The files were left whole: a store with the other key finds a record among them,
            // past the plain "{}" where there is one.
            EXPECT_TRUE(SaveStore(folder.path(), true, "another").peek("save", kind)) << "the right key opens them";
        } else {
            EXPECT_EQ(loaded.text, record(2));
            EXPECT_EQ(loaded.damaged, (std::vector<DamagedCopy>{{file, Damage::unsealed}}));
            EXPECT_EQ(files().count("save.damaged-1"), 1);
        }
        // files() gives a map of its own, so removing files does not disturb the loop.
        for (const auto& [name, bytes] : files()) fs::remove(folder.path() / name);
    }
}

TEST_F(SaveStoreTest, ASealedCopyTornInEveryCopyIsToldFromAnotherKeyWhereTheFileCanTell) {
    // Rewrites all four copies, since a single one left whole would open and turn the case into a
    // recovery.
    const auto cut_every_copy = [&](const std::function<std::string(const std::string&)>& cut) {
        for (int age = 0; age <= SaveStore::copies_kept; ++age) {
            ASSERT_TRUE(write_file(store_file(age), cut(*read_file(store_file(age))), Durability::cached));
        }
    };
    const auto half = [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); };
    // Saves sealed before a seal said its length.
    const auto seal_the_first_way = [&](const char* key) {
        for (int age = 0; age <= SaveStore::copies_kept; ++age) {
            // Round 4 goes to age 0 and round 1 to age 3, the same layout as four ordinary saves.
            // The first line carries no length, so a torn file cannot be told from one sealed with
            // another key.
            const std::string bytes = "Hearthwall sealed 1\n" + seal(record(4 - age), key);
            ASSERT_TRUE(write_file(store_file(age), bytes, Durability::cached));
        }
    };
    struct Case {
        const char* name;
        std::function<void()> plant;
        SaveCondition found;
    };
    const Case cases[]{
        {"torn to half, sealed as the game seals", [&] { cut_every_copy(half); }, SaveCondition::lost},
        {"a digit of the length changed",
         [&] {
             cut_every_copy([](std::string bytes) {
                 // Flips the lowest bit of the last digit before the line break, so 6 becomes 7
                 // and 9 becomes 8. It stays a digit, but the length no longer matches the bytes
                 // that follow.
                 bytes[bytes.find('\n') - 1] ^= 1;
                 return bytes;
             });
         },
         SaveCondition::lost},
        {"torn in the middle of the length",
         [&] { cut_every_copy([](const std::string& b) { return b.substr(0, 21); }); }, SaveCondition::lost},
        {"whole, and a byte of the seal changed",
         [&] {
             cut_every_copy([](std::string bytes) {
                 // The length still fits, so the file is not torn; a seal that then does not open
                 // looks the same as one made with another key.
                 bytes.back() ^= 1;
                 return bytes;
             });
         },
         SaveCondition::other_key},
        {"sealed the first way, torn",
         [&] {
             seal_the_first_way("device");
             cut_every_copy(half);
         },
         SaveCondition::cannot_open},
        {"sealed the first way, with another key", [&] { seal_the_first_way("another"); }, SaveCondition::cannot_open},
    };
    for (const Case& planted : cases) {
        SCOPED_TRACE(planted.name);
        store = SaveStore(folder.path(), true, "device");
        save_rounds(4);
        planted.plant();
        const auto before = files();

        const LoadedSave loaded = load();
        EXPECT_EQ(loaded.condition, planted.found);
        EXPECT_EQ(loaded.text, std::nullopt);
        // A withheld load may have met good files, so all stay in place. A lost one knows all four
        // are broken and sets each aside.
        if (loaded.withheld()) {
            EXPECT_EQ(loaded.file, file);
            EXPECT_FALSE(store.save("save", record(9)));
            EXPECT_EQ(files(), before) << "every copy stays as it is";
        } else {
            EXPECT_EQ(loaded.damaged.size(), 4u);
            EXPECT_TRUE(std::ranges::all_of(loaded.damaged, [](auto& copy) { return copy.why == Damage::unfit; }));
            EXPECT_EQ(files().count("save.damaged-4"), 1) << "set aside, as a torn plain save is";
        }
        for (const auto& [name, bytes] : files()) fs::remove(folder.path() / name);
    }

    // The folder was emptied by the last round, so these four files are all that the load can
    // find.
    seal_the_first_way("device");
    EXPECT_EQ(load().text, record(4)) << "a save sealed the first way opens with its key";
}

TEST_F(SaveStoreTest, ASaveThatNoKeyOpensIsSetAsideWholeForANewGame) {
    SaveStore sealing(folder.path(), true, "another");
    // Five saves into four places: rounds 5 to 2 remain and round 1 has dropped off.
    for (int round = 1; round <= 5; ++round) ASSERT_TRUE(sealing.save("save", record(round)));
    // Takes the first number for "save" alone, so that file must go to number 2 while the older
    // copies still get number 1.
    ASSERT_TRUE(write_file(folder.path() / "save.set-aside-1", "kept before", Durability::cached));
    store = SaveStore(folder.path(), true, "device");
    ASSERT_EQ(load().condition, SaveCondition::other_key);
    const auto before = files();

    EXPECT_EQ(store.copies("save"), (std::vector{file, store_file(1), store_file(2), store_file(3)}));
    const auto moved = store.set_aside("save");
    ASSERT_TRUE(moved) << store.last_error();
    const std::vector<fs::path> names{folder.path() / "save.set-aside-2", folder.path() / "save.1.set-aside-1",
                                      folder.path() / "save.2.set-aside-1", folder.path() / "save.3.set-aside-1"};
    EXPECT_EQ(*moved, names);
    for (int age = 0; age <= SaveStore::copies_kept; ++age)
        EXPECT_EQ(read_file(names[age]), before.at(store_file(age).filename().string())) << "moved byte for byte";
    EXPECT_EQ(read_file(folder.path() / "save.set-aside-1"), "kept before") << "nothing is moved over";

    // With all copies out of the way the name is free, and this load ends the refusal for the new
    // game.
    EXPECT_EQ(load().condition, SaveCondition::missing);
    EXPECT_TRUE(store.save("save", record(1)));
    // The new save is sealed with "device", and peek does not look among the files set aside, so
    // the old key finds nothing.
    EXPECT_EQ(SaveStore(folder.path(), true, "another").peek("save", kind), std::nullopt);
}

TEST_F(SaveStoreTest, OnlyTheCopiesThatAreThereAreNamedAndSetAside) {
    // One to four saves fill the places from the newest on, so 2 saves give "save" and "save.1"
    // only.
    for (int saves = 1; saves <= SaveStore::copies_kept + 1; ++saves) {
        SCOPED_TRACE(std::to_string(saves) + " saves");
        SaveStore sealing(folder.path(), true, "another");
        for (int round = 1; round <= saves; ++round) ASSERT_TRUE(sealing.save("save", record(round)));
        store = SaveStore(folder.path(), true, "device");
        ASSERT_EQ(load().condition, SaveCondition::other_key);

        std::vector<fs::path> there, names;
        for (int age = 0; age < saves; ++age) {
            there.push_back(store_file(age));
            names.push_back(fs::path(store_file(age)) += ".set-aside-1");
        }
        EXPECT_EQ(store.copies("save"), there);
        const auto moved = store.set_aside("save");
        ASSERT_TRUE(moved) << store.last_error();
        EXPECT_EQ(*moved, names);
        EXPECT_EQ(files().size(), names.size()) << "nothing else was there, and nothing was left";
        EXPECT_EQ(load().condition, SaveCondition::missing);
        // Also clears the numbered names, so the next round starts again from number 1.
        for (const auto& [name, bytes] : files()) fs::remove(folder.path() / name);
    }
}

TEST_F(SaveStoreTest, CopiesAreSetAsideAllOrNone) {
    SaveStore sealing(folder.path(), true, "another");
    for (int round = 1; round <= 5; ++round) ASSERT_TRUE(sealing.save("save", record(round)));
    store = SaveStore(folder.path(), true, "device");
    ASSERT_EQ(load().condition, SaveCondition::other_key);
    const auto before = files();

    // The first, a middle and the last copy: whichever end the moves start from, some cases fail
    // after other copies have been moved.
    for (const int stuck : {0, 2, SaveStore::copies_kept}) {
        SCOPED_TRACE("copy " + std::to_string(stuck) + " cannot be moved");
        // Holds the file in place for this round only, so the next round and the final set_aside
        // can move it.
        const ImmovableFile immovable(store_file(stuck));
        if (!immovable.held) GTEST_SKIP() << "this file system or user cannot make a file that root cannot move";
        EXPECT_EQ(store.set_aside("save"), std::nullopt);
        const auto after = files();
        // Compared as a plain truth value so that a failure prints only the file names and not
        // thousands of padding bytes.
        EXPECT_TRUE(after == before) << "those moved before it are back, byte for byte; there are "
                                     << testing::PrintToString(std::views::keys(after));
        EXPECT_EQ(store.set_aside_failure().file, store_file(stuck));
        EXPECT_EQ(store.set_aside_failure().error, EPERM);
        // Empty because each copy already moved could be put back.
        EXPECT_EQ(store.set_aside_failure().left_aside, std::vector<fs::path>{});
        EXPECT_NE(store.last_error().find(store_file(stuck).string() + " could not be set aside"), std::string::npos)
            << store.last_error();
        EXPECT_FALSE(store.save("save", record(9))) << "still withheld";
        EXPECT_EQ(load().condition, SaveCondition::other_key);
    }
    EXPECT_EQ(store.set_aside("save")->size(), before.size());
}

TEST_F(SaveStoreTest, ASaveThatCannotTakeTheNamesPlaceLeavesNothingBeside) {
    save_rounds(2);
    fs::remove(file);
    // A folder with something in it cannot be replaced by renaming a file over it, so the save
    // fails at its last step, with "save.new" already written.
    fs::create_directories(file / "in the way");
    EXPECT_FALSE(store.save("save", record(2)));
    EXPECT_NE(store.last_error(), "");
    EXPECT_FALSE(fs::exists(folder.path() / "save.new"));
    fs::remove_all(file);
    // The failed save left "save.1" alone, so round 1 still loads once the folder is gone.
    EXPECT_EQ(load().text, record(1));
}

}  // namespace

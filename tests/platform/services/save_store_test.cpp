#include "platform/services/save_store.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

#include "platform/services/files.h"
#include "support/temporary_folder.h"

namespace fs = std::filesystem;

namespace {

std::string record(int round) {
    return R"({"round":)" + std::to_string(round) + R"(,"padding":")" + std::string(3000, 'x') + "\"}";
}

bool is_record(const std::string& text) {
    return text.starts_with(R"({"round":)") && text.ends_with("\"}");
}

struct SaveStoreTest : testing::Test {
    void save_rounds(int last) {
        for (int round = 1; round <= last; ++round) ASSERT_TRUE(store.save("save", record(round)));
    }
    LoadedSave load() { return store.load("save", is_record); }

    /// Runs `body` in a process of its own, whose limits and user it may change, and gives its verdict.
    static bool in_child(const std::function<bool()>& body) {
        const pid_t child = fork();
        if (child == 0) _exit(body() ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        return status == 0;
    }

    TemporaryFolder folder;
    fs::path file = folder.path() / "save";
    SaveStore store{folder.path(), false, "device"};
};

TEST_F(SaveStoreTest, KilledWhileSavingItKeepsTheLastOrTheNextSave) {
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& confirmed = *new (shared) std::atomic<int>(1);
    save_rounds(1);
    std::minstd_rand random(1);
    for (int kill_count = 0; kill_count < 300; ++kill_count) {
        const int before = confirmed;
        const pid_t child = fork();
        if (child == 0) {
            while (store.save("save", record(confirmed + 1))) ++confirmed;
            _exit(1);
        }
        while (confirmed == before) std::this_thread::sleep_for(std::chrono::microseconds(100));
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const LoadedSave loaded = load();
        ASSERT_EQ(loaded.condition, SaveCondition::intact);
        ASSERT_TRUE(loaded.text == record(confirmed) || loaded.text == record(confirmed + 1));
    }
    munmap(shared, sizeof(int));
}

TEST_F(SaveStoreTest, ADamagedSaveIsSetAsideAndTheCopyBeforeItLoads) {
    const std::vector<std::function<void(std::string&)>> damages{
        [](std::string& bytes) { bytes.clear(); },
        [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
        [](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; },  // still JSON: only the checksum tells
        [](std::string& bytes) { bytes = "[1, 2]"; },
    };
    int set_aside = 0;
    for (const bool encode : {false, true}) {
        store = SaveStore(folder.path(), encode, "device");
        for (const auto& damage : damages) {
            save_rounds(2);
            std::string bytes = *read_file(file);
            damage(bytes);
            write_file(file, bytes, Durability::cached);
            EXPECT_EQ(store.peek("save", is_record), record(1));

            const LoadedSave loaded = load();
            EXPECT_EQ(loaded.condition, SaveCondition::recovered);
            EXPECT_EQ(loaded.text, record(1));
            EXPECT_EQ(read_file(folder.path() / ("save.damaged-" + std::to_string(++set_aside))), bytes);
        }
    }
}

TEST_F(SaveStoreTest, TellsANewPlayerFromOneWhoseFilesAreAllDamaged) {
    EXPECT_EQ(load().condition, SaveCondition::missing);
    write_file(file, "?", Durability::cached);
    EXPECT_EQ(load().condition, SaveCondition::lost);
    write_file(file, record(7), Durability::cached);
    EXPECT_EQ(load().text, record(7)) << "a file edited by hand needs no checksum";
}

TEST_F(SaveStoreTest, AFullOrReadOnlyDiskIsReportedAndLosesNothing) {
    save_rounds(2);
    const auto is_refused = [&] { return !store.save("save", record(3)) && !store.last_error().empty(); };
    EXPECT_TRUE(in_child([&] {
        const rlimit room{1000, 1000};
        signal(SIGXFSZ, SIG_IGN);
        return setrlimit(RLIMIT_FSIZE, &room) == 0 && is_refused();
    }));
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
    constexpr uid_t nobody = 65534;
    EXPECT_TRUE(in_child([&] { return (geteuid() != 0 || setuid(nobody) == 0) && is_refused(); }));
    fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::add);

    EXPECT_EQ(load().text, record(2));
    fs::remove(file);
    EXPECT_EQ(load().text, record(1));
}

TEST_F(SaveStoreTest, AnEncodedSaveOpensOnlyOnItsOwnDevice) {
    ASSERT_TRUE(SaveStore(folder.path(), true, "device").save("save", record(5)));
    EXPECT_EQ(read_file(file)->find("round"), std::string::npos);
    EXPECT_FALSE(SaveStore(folder.path(), true, "another").peek("save", is_record));
    EXPECT_EQ(load().text, record(5)) << "also after the encoding is switched off";
}

}  // namespace

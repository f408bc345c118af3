/*
 * Launches the game's services on temporary data folders and checks how a launch treats the files
 * it finds there: the settings, the device's key and a save sealed with it. Most tests plant a
 * file, launch through `complaint_about`, compare the one-line complaint, and then check that the
 * file is as it was. `MadeUnreadable` puts one entry of `unreadable_files` into effect for the
 * length of a scope, by a fault in the file layer or by something else in the file's place. A
 * folder takes one launch at a time, so a `Services` has to be gone before the next one starts on
 * the same folder.
 */
#include "platform/services/device.h"
#include "platform/services/files.h"
#include "platform/services/games_service.h"
#include "platform/services/launched.h"
#include "platform/services/save_store.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Launches and shuts down at once, so the folder is free again on return. An empty string means
// that the launch went on. Another kind of exception than `std::runtime_error` is not caught here
// and fails the test.
std::string complaint_about(const ServiceOptions& options) {
    try {
        Services services(options);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(Settings, EachNewFolderIsAnotherDeviceWithAnAccountThatLasts) {
    const TemporaryFolder here, there;
    // The services end with the lambda and the pair is returned by value, so a second call on the
    // same folder is a real second launch that has to find on disk what the first one left.
    const auto identity = [](const TemporaryFolder& folder) {
        Services services({folder.path()});
        EXPECT_EQ(GamesService::refusal(services.settings().account), "");
        EXPECT_NE(services.device().owner_mark, services.device().unique_id);
        return std::pair(services.settings().account, services.device().owner_mark);
    };
    const auto first = identity(here), other = identity(there);
    EXPECT_EQ(identity(here), first);
    EXPECT_NE(first.first, other.first);
    EXPECT_NE(first.second, other.second);
}

TEST(Settings, AreReadFromTheFile) {
    const TemporaryFolder folder;
    // Two codes are given for three places, so the last stays empty. The coupon code is not in the
    // file at all, and its expected value shows that a setting left out still gets one.
    write_file(folder.path() / "settings.toml", "language = 'ko'\n[codes]\npresents = ['a', 'b']", Durability::cached);
    Services services({folder.path()});
    EXPECT_EQ(services.device().language, Device::korean);
    EXPECT_EQ(services.settings().present_codes, (std::array<std::string, 3>{"a", "b", ""}));
    EXPECT_EQ(services.settings().coupon_code, "brackenfoil");
}

/// A key of `depth` dotted parts, as `k.k.k`.
std::string dotted_key(int depth) {
    // `depth` parts take 2 * depth - 1 characters: a depth of 3 gives "k.k.k", five characters.
    std::string key = "k";
    for (int part = 1; part < depth; ++part) key += ".k";
    return key;
}

TEST(Settings, ABrokenFileIsNamedInOneLineAndLeftAlone) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "settings.toml";
    // Some of these are not TOML at all; others parse well and are refused for what they say: an
    // unknown language, a number for a switch, a misspelt key, and four codes where there are
    // three places.
    std::vector<std::string> texts{"\nlanguage = ",
                                   "[[\n",
                                   "\nlanguage = 'fr'",
                                   "\nfull_screen = 1",
                                   "[online]\nacount = 'a@b'",
                                   "[codes]\npresents = ['1', '2', '3', '4']",
                                   "\n\xff"};
    // Keys nested deeper than a stack can follow, all within the size limit.
    for (const std::string& deep : {dotted_key(50000) + " = 1", "\n[" + dotted_key(400000) + "]",
                                    "[[" + dotted_key(400000) + "]]", "a = {" + dotted_key(255) + " = {b = 1}}"})
        texts.push_back(deep);
    // One flat key of 100,000 characters: a complaint that quoted it whole would break the length
    // limit checked below.
    texts.push_back(std::string(100000, 'k') + " = 1");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        write_file(file, text, Durability::cached);
        const std::string complaint = complaint_about({folder.path()});
        EXPECT_TRUE(complaint.starts_with(file.string() + ", line ")) << complaint;
        EXPECT_EQ(complaint.find('\n'), std::string::npos);
        EXPECT_LT(complaint.size(), file.string().size() + 160) << "a line, not the file";
        EXPECT_EQ(read_file(file), text);
    }
}

/// Each way for a file of the data folder to be there and yet not readable now. The file's rights would not stop a test
/// run as root, so a refusal is made by the file layer.
struct Unreadable {
    const char* name;
    // Matters only with an `error` other than 0, since the fault handler answers 0, no fault, for
    // the rest.
    FileCall refused = FileCall::open;
    int error = 0;  ///< The file layer's answer to that call on the file; 0 where something else stands in its place.
    // `lift` has to undo `plant` completely, because the tests compare the file afterwards and use
    // it again for the next way. Both do nothing by default, which suits the ways that the file
    // layer alone makes.
    std::function<void(const fs::path&file)> plant = [](const fs::path&) {}, lift = [](const fs::path&) {};
};

// The suffix is added to a temporary copy of the path, without a separator: "device-id" is kept as
// "device-id.kept".
const auto set_aside = [](const fs::path& file) { fs::rename(file, fs::path(file) += ".kept"); };
// What was planted goes first, as a file cannot be renamed onto a folder. For a link, `fs::remove`
// takes the link itself and not what it points to.
const auto put_back = [](const fs::path& file) {
    fs::remove(file);
    fs::rename(fs::path(file) += ".kept", file);
};

const Unreadable unreadable_files[]{
    {"refused", FileCall::open, EACCES},
    {"failing", FileCall::read, EIO},
    {"a pipe in its place", FileCall::open, 0,
     [](const fs::path& file) {
         set_aside(file);
         // Opening a pipe to read normally waits for a writer, and none comes here: a launch that
         // did so would hang instead of complaining.
         mkfifo(file.c_str(), 0600);
     },
     put_back},
    {"a folder in its place", FileCall::open, 0,
     [](const fs::path& file) {
         set_aside(file);
         fs::create_directory(file);
     },
     put_back},
    {"a link to a disk that is not there", FileCall::open, 0,
     [](const fs::path& file) {
         set_aside(file);
         // A check that follows the link finds nothing, just as if the file had not been made yet,
         // so the launch has to tell a dead link from a missing file.
         fs::create_symlink("/media/unplugged/hearthwall/" + file.filename().string(), file);
     },
     put_back},
};

/// While it lives, a file cannot be read in one of those ways.
class MadeUnreadable {
public:
    // The handler goes on being called after the constructor returns, so it reads the members
    // through `this->` and not the parameters of the same names. It compares the whole path, which
    // leaves the other files of the folder readable.
    MadeUnreadable(const Unreadable& way, fs::path file)
        : way(way), file(std::move(file)), refusal([this](FileCall call, const fs::path& on) {
              return call == this->way.refused && on == this->file ? this->way.error : 0;
          }) {
        way.plant(this->file);
    }
    // The handler holds `this`, and a copy would also lift the same file twice.
    MadeUnreadable(const MadeUnreadable&) = delete;
    ~MadeUnreadable() { way.lift(file); }

private:
    // Held by reference: the entry has to outlive this object.
    const Unreadable& way;
    const fs::path file;
    // Declared last, so that the members its handler reads are made before it and destroyed after
    // it.
    const ScopedFileFaults refusal;
};

TEST(DeviceKey, OneThatCannotBeReadStopsTheLaunchInOneLineAndIsKept) {
    const TemporaryFolder folder;
    const fs::path key = folder.path() / "device-id";
    const ServiceOptions options{.data_folder = folder.path(),
                                 .adjust_settings = [](Settings& settings) { settings.encode_save = true; }};
    // A new launch for each call, so the save is read back with the key then on disk. A key
    // quietly replaced by a new one would show here as a save that no longer opens.
    const auto sealed_save = [&] { return Services(options).saves().peek("Zozire", [](auto&) { return true; }); };
    ASSERT_TRUE(Services(options).saves().save("Zozire", "{\"Sround\": 40}"));
    const std::string kept = read_file(key).value();

    std::vector<Unreadable> unreadable_keys(std::begin(unreadable_files), std::end(unreadable_files));
    // An empty file opens and reads without an error, yet cannot be a key. It joins a copy of the
    // list, so the settings test does not plant it.
    unreadable_keys.push_back({"empty", FileCall::open, 0,
                               [](const fs::path& file) {
                                   set_aside(file);
                                   write_file(file, "", Durability::cached);
                               },
                               put_back});
    for (const Unreadable& file : unreadable_keys) {
        SCOPED_TRACE(file.name);
        {
            // The inner scope ends before the key is compared, since the real file is back in its
            // place only after the destructor.
            const MadeUnreadable unreadable(file, key);
            const std::string complaint = complaint_about(options);
            EXPECT_TRUE(complaint.starts_with("this device's key " + key.string() + " cannot be read")) << complaint;
            EXPECT_EQ(complaint.find('\n'), std::string::npos);
        }
        EXPECT_EQ(read_file(key), kept);
        EXPECT_EQ(sealed_save(), "{\"Sround\": 40}");
    }
}

TEST(DeviceKey, OneThatCannotBeStoredStopsTheLaunchInOneLine) {
    const TemporaryFolder folder;
    const fs::path key = folder.path() / "device-id";
    // Called on the spot, so that the fault ends with the lambda and the launch further down can
    // store its key.
    const std::string complaint = [&] {
        const ScopedFileFaults full_disk([&](FileCall call, const fs::path& file) {
            return call == FileCall::open && file.filename() == "device-id.new" ? ENOSPC : 0;
        });
        return complaint_about({folder.path()});
    }();
    EXPECT_EQ(complaint, "this device's key " + key.string() + " cannot be stored (No space left on device)");
    EXPECT_FALSE(fs::exists(key));

    Services services({folder.path()});
    EXPECT_EQ(read_file(key), services.device().unique_id) << "the next launch makes one";
}

TEST(Settings, AreReadOnlyFromARegularFileAndOneThatCannotBeIsLeftAlone) {
    const TemporaryFolder folder;
    const fs::path file = folder.path() / "settings.toml";
    write_file(file, "language = 'ko'", Durability::cached);
    for (const Unreadable& unreadable : unreadable_files) {
        SCOPED_TRACE(unreadable.name);
        {
            const MadeUnreadable unreadable_now(unreadable, file);
            const std::string complaint = complaint_about({folder.path()});
            EXPECT_TRUE(complaint.starts_with(file.string() + " cannot be read: ")) << complaint;
            EXPECT_EQ(complaint.find('\n'), std::string::npos);
        }
        EXPECT_EQ(read_file(file), "language = 'ko'");
    }
    // 2 << 20 is 2,097,152 bytes. The added bytes are nulls, which are not TOML either, so the
    // complaint also shows that size is judged before the text is parsed.
    fs::resize_file(file, 2 << 20);
    EXPECT_EQ(complaint_about({folder.path()}), file.string() + " cannot be read: it is too large");
}

TEST(DataFolder, TakesOneGameAtATime) {
    const TemporaryFolder folder;
    {
        const Services running({folder.path()});
        EXPECT_TRUE(complaint_about({folder.path()}).starts_with("another game is already running"));
    }
    // The first game ended with its scope, and the same folder can be launched again.
    EXPECT_EQ(complaint_about({folder.path()}), "");
}

TEST(GamesService, RefusesAnAddressThatWouldShareItsKeyOrMakeNone) {
    for (const std::string address :
         {"ann.lee@example.com", "ann", "@example.com", "a/b@example.com", "ann@example.com"}) {
        Launched game([&](Settings& settings) { settings.account = address; });
        const auto result =
            game.ask<GamesAccount>([&](Owner asker, auto answer) { game.services.games().sign_in(asker, answer); });
        EXPECT_EQ(result.ok(), address == "ann@example.com") << address;
        // Three signs of one outcome have to agree: the result, an empty error text, and an
        // account held by the service.
        EXPECT_EQ(result.ok(), result.error.empty());
        EXPECT_EQ(result.ok(), game.services.games().account().has_value());
    }
}

}  // namespace

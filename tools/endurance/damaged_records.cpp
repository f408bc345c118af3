/*
 * Feeds damaged save records to the game in two trials. Both take a sound record and spoil it with
 * random choices drawn from the trial's seed. One trial only reads the records and checks what the
 * reader accepts; the other launches the accepted ones, plays for a while and then demands a save
 * that loads.
 */
#include <fmt/format.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "endurance/checks.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "player/monkey.h"
#include "player/player.h"

namespace {

using Json = nlohmann::json;

// Several values lie at the edges of number types: 2147483647 is the largest 32-bit int and
// 2147483648 one past it, 1e19 is beyond a signed 64-bit integer, 3e38 still fits a float, and
// 1e308 only a double.
constexpr double odd_numbers[]{0,    1,     -1,  2,   3,          4,          7,           13,   14,   100,   0.5,
                               1e-9, 99999, 1e7, 2e9, 2147483647, 2147483648, -2147483649, 1e19, 3e38, 1e308, -1e308};

/// Makes records that a bad disk, an editor or a cheat might.
class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : chance_(seed) {}

    /// Every field keeps its type, so most of these are accepted.
    std::string with_odd_values() {
        Json record = sound_record();
        for (int changes = chance_.range(1, 40); changes > 0; --changes) twist(some_part_of(record));
        return record.dump();
    }

    std::string with_any_damage() {
        // A third of the records keep their types, a third are spoiled as text and a third get
        // parts of another type.
        if (chance_.one_in(3)) return with_odd_values();
        Json record = sound_record();
        if (chance_.one_in(2)) return garbled(record.dump());
        for (int changes = chance_.range(1, 4); changes > 0; --changes) reshape(some_part_of(record));
        return record.dump();
    }

private:
    Json sound_record() {
        PlayerState state = state_at(Stage(chance_.range(0, int(Stage::count))), chance_);
        // Half the records get an alliance, with the same name in both places, so that those
        // fields are there to be damaged too.
        if (chance_.one_in(2)) state.my_aliance.emplace().Name = state.Aliance_me = "Wardens";
        return Json::parse(write_record(state));
    }

    Json& some_part_of(Json& whole) {
        // The upper bound of range() is exclusive, so this stays within the entries. An empty
        // container would have none to pick, hence the test for emptiness before going deeper.
        Json& part = *std::next(whole.begin(), chance_.range(0, int(whole.size())));
        // One time in three a filled container is itself the answer, and the change then strikes
        // it as a whole.
        return part.is_structured() && !part.empty() && !chance_.one_in(3) ? some_part_of(part) : part;
    }

    void twist(Json& value) {
        const std::string odd_texts[]{"",
                                      "a/b.#$[]",
                                      "{}{0}%s",
                                      "9999-99-99-99-99-99",
                                      "9999-12-31-23-59-59",
                                      "0001-01-01-00-00",
                                      std::string(1, '\0'),
                                      std::string(3000, 'W'),
                                      "성벽\n😀"};
        // At most one of these tests applies: each replacement keeps the type, so no later test
        // matches the new value. Containers are kept, and every value inside them is twisted.
        if (value.is_boolean()) value = !value.get<bool>();
        if (value.is_number()) value = chance_.pick(odd_numbers);
        if (value.is_string()) value = chance_.pick(odd_texts);
        if (value.is_structured())
            for (Json& entry : value) twist(entry);
    }

    void reshape(Json& value) {
        // The shapes are built before the value is overwritten, so those that wrap it hold its old
        // content. The doubled braces make an object with the single key "1".
        const Json shapes[]{nullptr,
                            true,
                            "text",
                            7,
                            Json::array(),
                            Json::object(),
                            Json::array({value}),
                            {{"1", value}},
                            Json(std::size_t(100), Json(1))};
        value = chance_.pick(shapes);
    }

    std::string garbled(std::string text) {
        constexpr int deep = 50'000;
        // The position is always inside the text, as substr() and its kin require. The length may
        // reach past the end, where they stop by themselves.
        const std::size_t at = chance_.range(0, int(text.size()));
        const std::size_t length = chance_.range(1, 30);
        // Rarely, an entry of 50,000 nested arrays goes in just behind the opening brace. The text
        // stays well-formed JSON, so it tests depth alone.
        if (chance_.one_in(100)) return text.insert(1, "\"\":" + std::string(deep, '[') + std::string(deep, ']') + ',');
        switch (chance_.range(0, 5)) {
            case 0: return text.substr(0, at);
            case 1: return text.erase(at, length);
            // Doubles a slice: {"a":1} with position 5 and length 1 becomes {"a":11}.
            case 2: return text.insert(at, text.substr(at, length));
            case 3: return text.insert(at, length, chance_.pick("9-e\"\\[{,"));
            // Takes the one remaining number, 4, and overwrites a byte with any value, which can
            // break the UTF-8 as well.
            default: return text.replace(at, 1, 1, char(chance_.range(0, 256)));
        }
    }

    Random chance_;
};

/// Fights a little, tries the menus, and must then find its save again.
void play_briefly(const std::string& record, std::uint64_t seed, bool trace) {
    constexpr int inputs = 150;
    constexpr float fight = 10;
    Player player({.state = record, .seed = seed});
    Monkey monkey(player, seed);
    if (trace) monkey.narrate = [](const std::string& input) { std::cout << input << std::endl; };

    // The launch may leave something open over the main screen, and "start" must be within reach
    // before it is tapped.
    check_way_home(player, monkey, true);
    player.tap("start");
    player.wait(fight);
    check_way_home(player, monkey, true);
    for (int input = 0; input < inputs && !player.scene().quit_requested(); ++input) {
        monkey.act();
        check_purses(player);
    }
    // The game quits first, so that the check sees the save as it was left on the disk.
    player.game().quit();
    check_save_file(player);
}

}  // namespace

std::string read_damaged_records(const Trial& trial) {
    Vandal vandal(trial.seed);
    int accepted = 0;
    for (int tried = 0; tried < trial.count; ++tried) {
        const std::string record = vandal.with_any_damage();
        if (trial.trace) std::cout << record << std::endl;
        const std::optional<PlayerState> state = read_record(record);
        // Refusing a record is a good answer. One that is accepted must come out with sound
        // currencies and survive being written and read again.
        if (!state) continue;
        ++accepted;
        check_purses(*state);
        check_record(*state);
    }
    return fmt::format("{} records, {} accepted", trial.count, accepted);
}

std::string launch_damaged_records(const Trial& trial) {
    Vandal vandal(trial.seed);
    for (int launched = 0; launched < trial.count;) {
        const std::string record = vandal.with_odd_values();
        // Refused records do not count, so the loop goes on until trial.count games have been
        // played.
        if (!read_record(record)) continue;
        if (trial.trace) std::cout << record << std::endl;
        // Each game gets a seed of its own: with a trial seed of 7 the third one plays with 9.
        play_briefly(record, trial.seed + launched++, trial.trace);
    }
    return fmt::format("{} records launched and played", trial.count);
}

/*
 * Plays the game at random on two simulated devices, and throws a Fault when a check fails. Turns
 * go to one Life or the other until the trial's inputs are used up. In a turn a monkey acts on the
 * player, then mishaps such as failing services or a relaunch may follow, and one hash joins the
 * Tally that both lives share. The generators are seeded from the trial, so the order of draws is
 * part of the result.
 */
#include <fmt/format.h>

#include <iostream>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "endurance/checks.h"
#include "endurance/stages.h"
#include "endurance/trials.h"
#include "platform/services/ads.h"
#include "platform/services/database.h"
#include "platform/services/games_service.h"
#include "platform/services/http.h"
#include "platform/services/network_clock.h"
#include "platform/services/purchases.h"
#include "platform/services/settings.h"
#include "player/monkey.h"
#include "player/player.h"
#include "support/temporary_folder.h"

namespace {

constexpr int inputs_per_turn = 100;
constexpr Vec2 screens[]{{1280, 720}, {1024, 768}, {2520, 1080}};

struct Tally {
    int inputs = 0, rounds = 0, launches = 0, days = 0, outages = 0, ways_home = 0;
    std::vector<std::uint64_t> hashes;  ///< After each turn.
};

/// A monkey at one device, and the mishaps that befall that device between its turns.
class Life {
public:
    // Members are built in the order of their declaration: chance_ reads options.seed before
    // options is moved away, and outage_ exists before the player, whose launch may run the
    // callback that reads it. The callbacks hold this, so a Life has to stay where it was built.
    Life(const Trial& trial, PlayerOptions options, Tally& tally)
        : trace_(trial.trace),
          tally_(tally),
          chance_(options.seed),
          player_(with_outage(std::move(options))),
          monkey_(player_, chance_.next()) {
        if (trace_) monkey_.narrate = [this](const std::string& input) { note(input); };
    }

    void take_turn(int inputs, bool is_last) {
        try {
            while (inputs-- > 0) make_input();
            if (player_.scene().name() == scene_names::main) check_record(player_.state());
            is_last ? come_home() : meet_mishaps();
            // Taken after the mishaps, so that their effects count too. std::hash promises equal
            // results only within one run of the program, which is enough for play_twice.
            tally_.hashes.push_back(player_.scene().hash() ^ std::hash<std::string>{}(record()));
        } catch (const Fault& fault) {
            throw Fault(fmt::format("{}\nafter {} inputs, in {}, on this screen:\n{}{}", fault.what(), tally_.inputs,
                                    player_.scene().name(), player_.describe_screen(), record()));
        }
    }

private:
    static constexpr int service_count = 6;

    /// An outage lasts through a relaunch.
    PlayerOptions with_outage(PlayerOptions options) {
        options.prepare_services = [this](Services& services) {
            ++tally_.launches;
            script(services);
        };
        return options;
    }

    // Serves fresh services at a launch and running ones when an outage begins or ends, so both
    // follow outage_.
    void script(Services& services) const {
        const std::array<Service*, service_count> all{&services.network_clock(), &services.http(),
                                                      &services.database(),      &services.games(),
                                                      &services.purchases(),     &services.ads()};
        for (int i = 0; i < service_count; ++i) all[i]->script(outage_[i]);
    }

    void note(const std::string& event) const {
        if (trace_) std::cout << tally_.inputs << ' ' << player_.scene().name() << ": " << event << std::endl;
    }

    std::string record() const { return player_.scene().name() == scene_names::main ? player_.record() : ""; }
    bool in_round() const { return player_.scene().name() == scene_names::main && player_.state().round_running(); }

    void make_input() {
        // Carries out a quit that an earlier input asked for, even one from the turn before. It
        // comes before was_in_round is read, so a round already running after the relaunch is not
        // counted as new.
        if (player_.scene().quit_requested()) relaunch(true);
        const bool was_in_round = in_round();
        monkey_.act();
        ++tally_.inputs;
        tally_.rounds += !was_in_round && in_round();
        check_purses(player_);
    }

    void meet_mishaps() {
        // The order of these rolls matters: the next line can end an outage begun here, and a
        // relaunch further down meets whatever outage is left.
        if (chance_.one_in(6)) begin_outage();
        if (chance_.one_in(3)) end_outage();
        if (chance_.one_in(8)) change_day();
        if (chance_.one_in(10)) put_aside();
        if (chance_.one_in(25)) relaunch(!chance_.one_in(3));
        if (chance_.one_in(in_round() ? 4 : 8)) come_home();
    }

    void begin_outage() {
        note("services begin to fail");
        ++tally_.outages;
        for (Script& service : outage_) {
            // Braced initialisers are evaluated from left to right, which fixes the order of the
            // draws. A new outage overwrites the scripts of one still going on.
            service = {.outcome = Outcome(chance_.range(0, 3)),
                       .delay = chance_.one_in(2) ? chance_.range(0.f, 4.f) : 0,
                       .after = chance_.range(0, 4),
                       .times = chance_.range(1, 30)};
        }
        script(player_.services());
    }

    void end_outage() {
        outage_ = {};
        script(player_.services());
    }

    void change_day() {
        note("a day or a week passes");
        ++tally_.days;
        player_.skip_hours(chance_.one_in(5) ? 24 * 7 : 24);
    }

    /// The window loses the focus, and comes back in another shape.
    void put_aside() {
        note("pause");
        player_.scene().pause(true);
        player_.scene().input.screen = chance_.pick(screens);
        player_.scene().pause(false);
        check_save_file(player_);
    }

    // A quit runs the game's own quit before the save file is read, while a power cut leaves the
    // file as it stands. The state read is kept to be compared with what the next launch loads.
    void relaunch(bool quits) {
        note(quits ? "relaunch" : "power cut");
        if (quits) player_.game().quit();
        const PlayerState saved = check_save_file(player_);
        player_.relaunch_unsaved();
        // Otherwise the monkey has the loading screen to play with.
        if (chance_.one_in(3)) return;
        // The launch began under the old outage, and lifting it here puts the services back on
        // default scripts for the wait below.
        end_outage();
        constexpr float longest_launch = 60;
        demand(player_.wait_for([&] { return player_.scene().name() == scene_names::main; }, longest_launch),
               "the launch does not reach the main scene");
        const PlayerState& loaded = player_.state();
        // The round must match, while gold and gems may grow: after a save with round 12 and 500
        // gold, 650 gold passes but 499 or round 13 fails.
        demand(loaded.round == saved.round && loaded.gold >= saved.gold && loaded.gem >= saved.gem,
               "the launch did not bring back " + write_record(saved));
    }

    void come_home() {
        note("looking for the way home");
        ++tally_.ways_home;
        end_outage();
        check_way_home(player_, monkey_, !chance_.one_in(4));
    }

    bool trace_;
    Tally& tally_;
    Random chance_;
    std::array<Script, service_count> outage_{};
    Player player_;
    Monkey monkey_;
};

/// The seed's remainder names the first player's stage, so that a row of seeds covers them all. The second player is
/// there to be met in the arena and in alliances, or now and then to fight over the first one's account.
Tally play(const Trial& trial) {
    Random chance(trial.seed);
    // Declared before both lives, so it outlasts them and the settings that refer to it. Each call
    // of play makes its own, which keeps the runs of play_twice apart.
    const TemporaryFolder server;
    const auto options_for = [&](Stage stage, const std::string& device, const std::string& account) {
        return PlayerOptions{.state = stage == Stage::new_game ? "" : write_record(state_at(stage, chance)),
                             .language = chance.one_in(2) ? "en" : "ko",
                             .size = chance.pick(screens),
                             .seed = chance.next(),
                             .from_launch = true,
                             .device_id = device,
                             .adjust_settings = [&server, account](Settings& settings) {
                                 settings.database = server.path() / "shared.db";
                                 settings.account = account + "@hearthwall.invalid";
                                 settings.present_codes = {"0", "7", "Bob"};
                             }};
    };

    Tally tally;
    // Seed 6 gives 6 % 4 = 2, the middle stage.
    Life first(trial, options_for(Stage(trial.seed % int(Stage::count)), "first device", "first"), tally);
    Life second(trial, options_for(Stage::middle, "second device", chance.one_in(6) ? "first" : "second"), tally);
    while (tally.inputs < trial.count) {
        // A count of 250 makes turns of 100, 100 and 50 inputs. The last turn goes to the first
        // player without a draw.
        const int inputs = std::min(inputs_per_turn, trial.count - tally.inputs);
        const bool is_last = tally.inputs + inputs == trial.count;
        (is_last || !chance.one_in(5) ? first : second).take_turn(inputs, is_last);
    }
    return tally;
}

}  // namespace

std::string play_at_random(const Trial& trial) {
    const Tally tally = play(trial);
    return fmt::format("{} inputs, {} rounds, {} launches, {} day changes, {} outages, {} ways home", tally.inputs,
                       tally.rounds, tally.launches, tally.days, tally.outages, tally.ways_home);
}

std::string play_twice(const Trial& trial) {
    const std::vector<std::uint64_t> once = play(trial).hashes;
    const std::vector<std::uint64_t> again = play(trial).hashes;
    // The number of turns follows from count alone, so both lists are equally long and reaching
    // the end of once means that all hashes match. A difference at index 0 is reported as turn 1.
    const auto parting = std::ranges::mismatch(once, again).in1;
    demand(parting == once.end(), fmt::format("the two runs part in turn {}", parting - once.begin() + 1));
    return fmt::format("the same {} states, ending in {:016x}", once.size(), once.empty() ? 0 : once.back());
}

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <thread>

#include "core/save_record.h"
#include "online/account/glogin.h"
#include "platform/services/database.h"
#include "platform/services/database/connection.h"
#include "platform/services/services.h"
#include "pvp/player_script.h"
#include "pvp/player_vs.h"
#include "support/played_game.h"

namespace {

using Seconds = std::chrono::duration<double>;
using std::chrono::steady_clock;

constexpr Seconds step_length{1. / 60};
constexpr Seconds longest_fill{3};
constexpr Seconds longest_step{0.05};

/// Gives the player troops whose level is the round's number.
void train(PlayerState& player, int round, int grade) {
    player.round = round;
    player.hero_damage_up = player.unit_damage_up = filled<minimi_kind_count>(round);
    player.hero_util_up = player.unit_population_up = filled<minimi_kind_count>(grade);
    player.weapon_up.fill(grade);
}

void add_rivals(Database& database, int count) {
    database.transact([count](Transaction& nodes) {
        PlayerState rival;
        for (int i = 0; i < count; ++i) {
            train(rival, 100 + i % 200, 2);
            rival.save_email = rival.save_nick = fmt::format("p{:04x}@example", i);
            nodes.set({"Userss", rival.save_email.substr(0, 3), rival.save_email}, DbValue::json(write_record(rival)));
        }
        return true;
    });
}

/// Resident memory, in megabytes.
double resident_mb() {
    long pages = 0, resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// A rival whose record is as long as a record may be, padded with a field that the game does not know.
void add_rival_at_the_cap(Database& database) {
    PlayerState rival;
    train(rival, 200, 2);
    rival.save_email = rival.save_nick = "cap@example";
    std::string record = write_record(rival);
    const std::string padding = R"(,"SPadding":"")";
    record.insert(record.size() - 1, padding);
    record.insert(record.size() - 2, std::string(longest_record - record.size(), 'p'));
    database.set({"Userss", "cap", "cap@example"}, DbValue::json(record));
}

/// What the game refuses to write, an operator may: a rival with a nickname of 100 MB.
void add_rival_of_100_mb(const std::filesystem::path& file) {
    PlayerState rival;
    train(rival, 200, 2);
    rival.save_email = "big@example";
    std::string record = write_record(rival);
    record.insert(record.find(R"("SSave_nick":"")") + 14, std::string(100'000'000, 'n'));
    connect_sqlite(file)->run("INSERT INTO nodes VALUES ('Userss/big/big@example', $1)", {record});
}

/// From the press of the arena's button to the filled rows, at a player's pace. There is one rival at the longest
/// that a record may be, and with the argument 1 also one that is far longer.
void arena_panel_with_5000_saves(benchmark::State& state) {
    constexpr std::size_t saves = 5000;
    PlayedGame game;
    train(game.state(), 200, 2);
    add_rivals(game.services().database(), saves - 1);
    add_rival_at_the_cap(game.services().database());
    game.step();
    game.services().wait_for_answers(false);
    if (state.range(0) == 1) add_rival_of_100_mb(game.services().data_folder() / "online.db");
    game.services().wait_for_answers(false);
    Glogin& lobby = game.sole<Glogin>();

    Seconds slowest{};
    const double resident_before = resident_mb();
    double resident_most = resident_before;
    for (auto _ : state) {
        const auto opened = steady_clock::now();
        lobby.Userss_info();
        while (!lobby.PVPinfos_[0]->shown() && steady_clock::now() - opened < 10 * longest_fill) {
            const auto start = steady_clock::now();
            game.step();
            slowest = std::max<Seconds>(slowest, steady_clock::now() - start);
            resident_most = std::max(resident_most, resident_mb());
            std::this_thread::sleep_until(start + step_length);
        }
        state.counters["slowest_step_ms"] = slowest.count() * 1000;
        state.counters["memory_gained_mb"] = resident_most - resident_before;
        state.counters["fill_ms"] = Seconds(steady_clock::now() - opened).count() * 1000;
        if (lobby.heros.size() < saves) state.SkipWithError("saves are missing");
        const Seconds taken = steady_clock::now() - opened;
        if (taken > longest_fill || slowest > longest_step)
            state.SkipWithError(
                fmt::format("it took {:.2f} s, with a step of {:.0f} ms", taken.count(), slowest.count() * 1000)
                    .c_str());
    }
}

/// A whole match against copies of the player, who casts each skill as soon as it is ready. The arguments are the
/// round and the set-up; `match_s` is how long the player would watch it.
void arena_match(benchmark::State& state) {
    constexpr float longest_match = 1800;
    PlayedGame game;
    train(game.state(), int(state.range(0)), 2);
    Player_vs& match = game.sole<Player_vs>();
    match.Pvp1 = match.Pvp2 = army_of(game.state());

    const double start = game.scene().time.real;
    for (auto _ : state) {
        match.setting_num(int(state.range(1)));
        const auto is_over = [&] {
            for (Player_script* hero : match.armies[0].Heros) hero->cast_skill();
            return !match.running();
        };
        if (!game.wait_for(is_over, longest_match)) state.SkipWithError("the match did not end");
    }
    state.counters["match_s"] = game.scene().time.real - start;
}

BENCHMARK(arena_panel_with_5000_saves)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(arena_match)
    ->ArgsProduct({{100, 1000}, {two_minimi, two_hero, two_hero_minimi, two_hero3, two_minimi3, two_hero_minimi3}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

#include <fmt/format.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <random>

#include "core/scene_names.h"
#include "endurance/trials.h"
#include "online/alliance/alliance_game.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/cuts.h"
#include "platform/services/files.h"
#include "platform/widgets/button.h"
#include "support/counted_connection.h"
#include "support/postgresql_server.h"
#include "support/temporary_folder.h"

namespace {

/// The ways in which a copy of a save, or another device, may ask again for what was settled.
enum class Case { two_devices, cloud_save, older_copy, race, rejoined };
constexpr const char* case_names[]{"two devices", "a restored cloud save", "an older copy of the save",
                                   "another device registering while the game plays",
                                   "an older copy of the save after the record began anew"};

/// The ways in which a member's record of awards begins anew.
enum class Anew { expelled, left, dissolved, deleted };
constexpr const char* anew_names[]{"expelled and taken back", "left and taken back",
                                   "the alliance dissolved and founded again", "the record deleted by an operator"};

constexpr const char* back_end_names[]{"SQLite", "PostgreSQL"};

using Rows = std::map<std::string, std::string>;

/// Every row of the database, as an operator reads them.
Rows all_rows(const std::string& database) {
    Rows rows;
    for (const auto& row : connect_to(database)->run("SELECT path, value FROM nodes"))
        if (row.size() == 2) rows[row[0]] = row[1];
    return rows;
}

/// The first path at which two readings of the database differ.
std::string first_difference(const Rows& before, const Rows& after) {
    for (const auto& [path, value] : after)
        if (auto was = before.find(path); was == before.end() || was->second != value) return path;
    for (const auto& [path, value] : before)
        if (!after.contains(path)) return path;
    return {};
}

const DbPath welcome{"Gift", "ann@example", "welcome"};

/// One run: Ann, the Duke of Oaks and its only member, on a database of her own. Her phone keeps its data folder
/// here, so that an older copy of its save can be put back between two launches.
class OnceRun {
public:
    OnceRun(BackEnd back_end, std::uint64_t seed, const Cut* cut, bool trace)
        : random(seed), cut(cut), trace(trace), database(new_database(back_end, folder.path())) {
        make_ann_duke_of_oaks(database);
        PlayerOptions options = player_of("ann", database);
        options.seed = random();
        options.data_folder = phone_folder.path();
        options.prepare_services = [this](Services& services) { put_back_old_copy(services.data_folder()); };
        ann.emplace(veteran("Ann") + R"(, "SAliance_me": "Oaks")", options);
        settle({&*ann});
    }

    void run(Case which) {
        switch (which) {
            case Case::two_devices: two_devices(); break;
            case Case::cloud_save: cloud_save(); break;
            case Case::older_copy: older_copy(); break;
            case Case::race: race(); break;
            case Case::rejoined: rejoined(); break;
        }
        post_line_under_cut();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    int score() {
        return node_of(*ann, alliance_path("Oaks").child("Members").child("ann@example").child("Score")).as_int();
    }
    int alliance_score() { return node_of(*ann, alliance_path("Oaks").child("Rating_Score")).as_int(); }

    void check_scores(const std::string& when) {
        const int member = score(), alliance = alliance_score();
        demand(member == due - lost_with_the_row,
               fmt::format("{}: the member's score is {} where {} is due", when, member, due - lost_with_the_row));
        demand(alliance == due, fmt::format("{}: the alliance's score is {} where {} is due", when, alliance, due));
    }

    /// While the phone may still owe an award, nothing may have been counted twice.
    void check_no_more(const std::string& when) {
        const int member = score(), alliance = alliance_score();
        demand(member <= due - lost_with_the_row,
               fmt::format("{}: the member's score is {} where {} is due", when, member, due - lost_with_the_row));
        demand(alliance <= due, fmt::format("{}: the alliance's score is {} where {} is due", when, alliance, due));
    }

    void check_gift(const std::string& when) {
        demand(ann->state().gem == gems_due,
               fmt::format("{}: {} gems where {} are due", when, ann->state().gem, gems_due));
        const std::string left = node_of(*ann, welcome).child("Gasu").json();
        demand(left == (gift_claimed ? "0" : "300"), fmt::format("{}: the gift holds {}", when, left));
    }

    /// Wins a wave of 5 and waits until the alliance has answered.
    void win(Player& game, const std::function<void()>& asked = {}) {
        game.sole<Glogin>().Transaction_point(5);
        due += 5;
        if (asked) asked();
        demand(game.wait_for([&] { return game.state().owed_points.empty(); }, 5),
               "a wave's award is unanswered on a database that answers");
    }

    /// Wins a wave of 5 whose ask is cut, if there is a cut, and goes on as the game would: after a kill, a launch.
    /// `asked` runs at once after the award was asked for, while the save owes it.
    void win_under_cut(const std::function<void()>& asked = {}, bool launch_after_kill = true) {
        if (!cut) return win(*ann, asked);
        ann->services().database().script(cut->script);
        ann->sole<Glogin>().Transaction_point(5);
        due += 5;
        if (asked) asked();
        if (!cut->killed) settle({&*ann});
        ann->services().database().script({});
        if (cut->killed && launch_after_kill) {
            ann->relaunch_unsaved();
            ann->dismiss();
            settle({&*ann});
        }
    }

    static void wait_for_restart(Player& game) {
        demand(game.wait_for([&] { return game.scene().name() == scene_names::loading; }, 5),
               "the game does not go on from the cloud save");
        game.until("start", 5);
        settle({&game});
    }

    PlayerOptions tablet() {
        PlayerOptions options = player_of("ann", database);
        options.device_id = "ann-tablet";
        options.seed = random();
        return options;
    }

    void offer_gift() {
        run_as_operator(database,
                        R"(INSERT INTO nodes VALUES ('Gift/ann@example/welcome', '{"Kind": "GEM", "Gasu": 300}'))");
        gift_offered = true;
    }

    /// Claims the gift with every ask of it out of reach, so that the game owes it.
    void claim_gift_out_of_reach() {
        ann->sole<Glogin>().Mail();
        ann->step(3);
        Object* claim = ann->scene().find("gift_box")->find("claim");
        demand(claim && claim->active(), "the gift is not listed");
        ann->services().database().script({.outcome = Outcome::faulted, .times = 2});
        claim->need<Button>().on_click();
        ann->step(3);
        ann->dismiss();
        ann->services().database().script({});
        demand(ann->state().owed_gifts.size() == 1, "the gift claimed out of reach is not owed");
        gift_claimed = true;
        gems_due += 300;
    }

    /// The tablet presses Register, wins `waves` and quits, which uploads its game.
    void tablet_takes_over(int waves) {
        Player other(tablet());
        other.until("device_dialog", 3);
        other.tap("register");
        wait_for_restart(other);
        other.dismiss();
        for (int wave = 0; wave < waves; ++wave) win(other);
        other.relaunch();
    }

    /// Opens the phone `openings` times while the tablet owns the account, each left at the dialog: nothing may be
    /// settled or written, and a line of chat is not posted. Then the phone takes the account back.
    void phone_left_at_dialog_then_registers(int openings, bool first_saved) {
        const int score_then = score();
        const std::string gift_then = gift_offered ? node_of(*ann, welcome).child("Gasu").json() : "";
        const Rows rows = all_rows(database);
        for (int opening = 0; opening < openings; ++opening) {
            const std::string when = fmt::format("opening {} of the phone", opening);
            opening == 0 && first_saved ? ann->relaunch() : ann->relaunch_unsaved();
            settle({&*ann});
            demand(ann->sees("device_dialog"), when + ": no dialog of another device");
            ann->sole<Glogin>().notice_chat("Ann opened the phone");
            settle({&*ann});
            demand(score() == score_then,
                   fmt::format("{}: the score went from {} to {} behind the dialog", when, score_then, score()));
            if (gift_offered) {
                const std::string left = node_of(*ann, welcome).child("Gasu").json();
                demand(left == gift_then, when + ": the gift was taken behind the dialog");
            }
            demand(times_said(*ann, "Ann opened the phone") == 0, when + ": a line was posted behind the dialog");
            // Nor at its quit, though it quit before it knew: an upload by a device that does not own the account is
            // refused.
            const Rows now = all_rows(database);
            if (rows != now)
                throw Fault(fmt::format("{}: the phone wrote {} behind the dialog", when, first_difference(rows, now)));
        }
        ann->tap("register");
        wait_for_restart(*ann);
        ann->dismiss();
        settle({&*ann});
        check_scores("the phone's account taken back");
        if (gift_offered) check_gift("the phone's account taken back");
        ann->sole<Glogin>().notice_chat("Ann took the phone back");
        settle({&*ann});
        demand(times_said(*ann, "Ann took the phone back") == 1, "a line of the owner is not posted once");
    }

    /// The phone owes an award, cut as chosen, and a gift it claimed out of reach, when the tablet takes the account.
    void two_devices() {
        ann->relaunch();  // which uploads the game, for the tablet to go on with
        ann->dismiss();
        settle({&*ann});
        const bool with_gift = pick(0, 1) == 1;
        if (with_gift) {
            offer_gift();
            claim_gift_out_of_reach();
        }
        // A kill here is the next opening of the phone, once the tablet owns the account.
        win_under_cut({}, false);
        tablet_takes_over(pick(1, 3));
        check_no_more("the tablet's waves won");
        phone_left_at_dialog_then_registers(pick(1, 3), !cut || !cut->killed);
        win(*ann);
        check_scores("a wave won after the account was taken back");
    }

    /// Comes back to the phone's save, as long ago as `back`, after `waves` more waves won; then wins one more.
    void check_after_coming_back(const std::function<void()>& back, int waves, const std::string& how) {
        for (int wave = 0; wave < waves; ++wave) win(*ann);
        check_scores(fmt::format("{} more waves won", waves));
        back();
        check_scores(how);
        demand(ann->state().owed_points.empty(), how + ": an award is still owed on a database that answers");
        win(*ann);
        check_scores(how + ", and a wave won after it");
    }

    void open_chat() {
        ann->tap("alliance");
        ann->tap("chat");
    }

    std::string chat_input() const { return ann->sole<Aliance>().chat_message->text(); }

    /// Ends a run: the phone, which owns the account, posts a line whose send is cut as the award was. It must be
    /// stored once, or not at all where a kill came before the database took it, and not be left to send again.
    void post_line_under_cut() {
        const std::string line = "Ann's last line of the run";
        const Cut plain{"", {}, false};
        const Cut& send = cut ? *cut : plain;
        open_chat();
        fill_in(*ann, "entry/message", line);
        ann->services().database().script(send.script);
        ann->tap("entry/send");
        if (!send.killed) settle({&*ann});
        ann->services().database().script({});
        if (send.killed) {
            ann->relaunch_unsaved();
            ann->dismiss();
        } else if (send.script.times == 2) {
            ann->dismiss();
            if (!ann->sees("entry/message")) open_chat();
            demand(chat_input() == line, "a line that was not confirmed is not kept to be sent again");
            ann->tap("entry/send");
            settle({&*ann});
        }
        settle({&*ann});
        const int stored = times_said(*ann, line), due_lines = send.killed && !send.taken ? 0 : 1;
        demand(stored == due_lines,
               fmt::format("the line under the cut is stored {} times where {} is due", stored, due_lines));
        if (!send.killed) demand(chat_input().empty(), "a line that was stored is left to send again");
    }

    int waves_between() { return std::array{0, 1, 2, 70}[pick(0, 3)]; }

    /// The cloud save owes an award, if the cut left it owed, and comes back once the award was counted.
    void cloud_save() {
        win_under_cut();
        ann->state().Local_save(save_and_upload);
        settle({&*ann});
        ann->dismiss();
        ann->relaunch();
        ann->dismiss();
        settle({&*ann});
        check_after_coming_back(
            [this] {
                ann->sole<Glogin>().Fire_Load();
                ann->until("load_panel/frame/body/buttons/confirm", 3);
                ann->tap("load_panel/frame/body/buttons/confirm");
                wait_for_restart(*ann);
                ann->dismiss();
                settle({&*ann});
            },
            waves_between(), "the cloud save loaded");
    }

    /// The save as it was when the award was asked for comes back as the newest copy on the disk.
    void older_copy() {
        std::string copy;
        bool owed = false;
        win_under_cut([&] {
            copy = read_whole_file(phone_folder.path() / "Zozire").bytes.value_or("");
            for (const OwedPoints& award : ann->state().owed_points) owed |= copy.find(award.award) != copy.npos;
        });
        if (trace) std::cout << (owed ? "  the copy owes the award\n" : "  the copy owes nothing\n");
        demand(!copy.empty(), "the save that owes an award cannot be read");
        ann->relaunch();
        ann->dismiss();
        settle({&*ann});
        check_after_coming_back([&] { launch_from(copy); }, waves_between(), "the older copy loaded");
    }

    /// Ann's game launches from `copy`, put back as the newest copy of the save, without saving what it played.
    void launch_from(const std::string& copy) {
        old_copy = copy;
        ann->relaunch_unsaved();
        ann->dismiss();
        settle({&*ann});
    }

    void put_back_old_copy(const std::filesystem::path& data) {
        if (old_copy.empty()) return;
        std::error_code ignored;
        for (const char* name : {"Zozire", "Zozire.1", "Zozire.2", "Zozire.3"})
            std::filesystem::remove(data / name, ignored);
        if (!write_file(data / "Zozire.1", old_copy, Durability::cached))
            throw Fault("the older copy cannot be put back");
        old_copy.clear();
    }

    /// The phone wins a wave of 5, if it is not behind the dialog.
    void phone_wins_if_playing() {
        if (ann->sees("device_dialog")) return;
        ann->sole<Glogin>().Transaction_point(5);
        due += 5;
    }

    /// The phone wins waves, its first under the cut, while the tablet presses Register at a random moment; and the
    /// phone is closed once, at another random moment, at once after a wave, and opened again.
    void race() {
        ann->relaunch();
        ann->dismiss();
        settle({&*ann});
        if (cut) win_under_cut();
        Player other(tablet());
        other.until("device_dialog", 3);
        const int register_at = pick(0, 90), close_at = pick(0, 120);
        int next_wave = pick(1, 15);
        bool registered = false;
        int waves_when_registered = 0, waves_when_closed = 0;
        // The tablet's own game is a new one, on the first wave; the cloud save's is not.
        const int tablet_wave = other.state().round;
        const auto gone_on = [&] {
            return other.scene().name() == scene_names::loading || other.state().round != tablet_wave;
        };
        for (int frame = 0; frame <= close_at || !registered || !gone_on(); ++frame) {
            if (frame >= 60 * 60)
                throw Fault("the tablet does not go on from the cloud save: " + other.describe_screen());
            if (frame == next_wave) {
                phone_wins_if_playing();
                next_wave += pick(1, 15);
            }
            if (frame == close_at) {
                phone_wins_if_playing();
                waves_when_closed = due / 5;
                ann->relaunch();
            }
            ann->step();
            other.step();
            if (frame == register_at) {
                other.tap("register");
                registered = true;
                waves_when_registered = due / 5;
            }
        }
        const int waves_when_restarted = due / 5;
        // The phone plays on until it hears of the tablet.
        const bool told = ann->wait_for(
            [&] {
                if (pick(0, 40) == 0) phone_wins_if_playing();
                return ann->sees("device_dialog");
            },
            30);
        demand(told, "the phone is never told that the tablet took the account");
        if (trace)
            std::cout << fmt::format(
                "  the tablet registered at frame {}, once the phone had won {} waves, and went on "
                "from the cloud save after {}; the phone was closed at frame {} after {}, and "
                "was told after {}\n",
                register_at, waves_when_registered, waves_when_restarted, close_at, waves_when_closed, due / 5);
        other.until("start", 5);
        settle({&other});
        other.dismiss();
        win(other);
        other.relaunch();
        check_no_more("the tablet's wave won");
        phone_left_at_dialog_then_registers(pick(1, 2), true);
        win(*ann);
        check_scores("a wave won after the account was taken back");
    }

    /// Runs `change` on Oaks as the player `key`, from Ann's game as any game could, and waits for it.
    Verdict as(const std::string& key, std::function<Verdict(AllianceNodes&)> change) {
        const auto verdict = std::make_shared<std::optional<Verdict>>();
        const auto answer = [verdict](const Result<Verdict>& result) {
            *verdict = result.ok() ? result.value : Verdict::gone;
        };
        AllianceNodes::transact(ann->services().database(), "Oaks", key, std::move(change), asker, answer);
        demand(ann->wait_for([&] { return verdict->has_value(); }, 5), "a change to the alliance is unanswered");
        return **verdict;
    }

    void demand_done(Verdict verdict, const std::string& what) {
        demand(succeeded(verdict), fmt::format("{}: refused, {}", what, int(verdict)));
    }

    /// With `read` cut, the game has first heard that Ann is no member, and its requests after the accept are cut.
    void take_back(const std::string& key, const std::optional<Script>& read) {
        const Al_User applicant{"Ann", key, rank_applicant, 150};
        demand_done(as(key, [&](AllianceNodes& oaks) { return oaks.apply(applicant); }), "Ann applies again");
        cut_the_next_read(read);
        demand_done(as("bob@example", [&](AllianceNodes& oaks) { return oaks.accept(applicant); }), "Bob takes her");
    }

    /// The ways in which the game's read of the alliance, once it has heard that Ann is a member again, is cut: each
    /// request after the change that made her one is slow, faults for a while, or both.
    std::optional<Script> read_cut() {
        switch (pick(0, 3)) {
            case 1: return Script{.delay = float(pick(1, 3)), .after = 1};
            case 2: return Script{.outcome = Outcome::faulted, .after = 1};
            case 3: return Script{.outcome = Outcome::faulted, .delay = 1, .after = 1, .times = pick(1, 6)};
            default: return std::nullopt;
        }
    }

    /// Once the game has heard that Ann is no member, the requests after the next one, which makes her one again, are
    /// cut as `read` says.
    void cut_the_next_read(const std::optional<Script>& read) {
        if (!read) return;
        demand(ann->wait_for([&] { return ann->state().Aliance_me.empty(); }, 5),
               "the game does not hear that Ann is no member");
        ann->services().database().script(*read);
    }

    /// The game has heard that Ann is a member again, and its read of the alliance is cut: a wave won now is of the new
    /// membership, and counts once the read answers.
    void win_before_the_record_is_read(const Script& read) {
        demand(ann->wait_for([&] { return ann->state().Aliance_me == "Oaks"; }, 5),
               "the game does not hear that Ann is a member again");
        ann->sole<Glogin>().Transaction_point(5);
        due += 5;
        // A database that faults for good is mended a while after the wave.
        if (read.outcome != Outcome::completed && read.times == Script{}.times) {
            ann->wait(float(pick(1, 4)));
            demand(std::ranges::any_of(ann->state().owed_points, &OwedPoints::wait_for_record),
                   "a wave won while the database faults does not wait for the record");
            ann->services().database().script({});
        }
        const bool answered = ann->wait_for([&] { return ann->state().owed_points.empty(); }, 15);
        ann->services().database().script({});
        demand(answered, "a wave won before the game read the new record is unanswered once the database answers");
    }

    /// Ann's record of awards at Oaks begins anew in one of the ways it can, while an older copy of her save, taken
    /// when she won a wave under the cut, still owes the award; a few waves are won before and after it. Where she
    /// becomes a member again, the game may win a wave while its read of the alliance is slow or faults, which counts.
    /// The copy comes back as the newest on the disk: what it owes was counted before, or can no longer be told, and
    /// counts nothing.
    void rejoined() {
        const auto anew = Anew(pick(0, int(std::size(anew_names)) - 1));
        if (trace) std::cout << "  " << anew_names[int(anew)] << "\n";
        if (anew != Anew::dissolved) {
            // Bob joins and takes Oaks over, so that Ann may be expelled, or leave it without dissolving it.
            const Al_User bob{"Bob", "bob@example", rank_applicant, 150};
            demand_done(as("bob@example", [&](AllianceNodes& oaks) { return oaks.apply(bob); }), "Bob applies");
            demand_done(as("ann@example", [&](AllianceNodes& oaks) { return oaks.accept(bob); }), "Ann takes Bob");
            demand_done(as("ann@example", [](AllianceNodes& oaks) { return oaks.hand_over("bob@example"); }),
                        "Ann hands over");
        }
        for (int wave = pick(0, 2); wave > 0; --wave) win(*ann);
        std::string copy;
        win_under_cut([&] { copy = read_whole_file(phone_folder.path() / "Zozire").bytes.value_or(""); });
        demand(!copy.empty(), "the save that owes an award cannot be read");
        for (int wave = pick(0, 2); wave > 0; --wave) win(*ann);
        // Still owed only if its ask was out of reach or its replies lost: counted then only if the database took it.
        if (!ann->state().owed_points.empty() && cut && !cut->taken) due -= 5;
        check_no_more("before the record began anew");

        // Where Ann becomes a member again, the game's read of the alliance after it may be cut.
        const std::optional<Script> read = anew == Anew::deleted ? std::nullopt : read_cut();
        if (trace && read)
            std::cout << fmt::format("  the read after it {}\n",
                                     read->outcome == Outcome::completed ? "slow" : "faulted");
        const Aliance_chat bye{"Ann", "bye"};
        switch (anew) {
            case Anew::expelled:
                demand_done(as("bob@example", [](AllianceNodes& oaks) { return oaks.expel("ann@example"); }),
                            "Bob expels Ann");
                take_back("ann@example", read);
                break;
            case Anew::left:
                demand_done(as("ann@example", [&](AllianceNodes& oaks) { return oaks.leave(bye, bye); }), "Ann leaves");
                take_back("ann@example", read);
                break;
            case Anew::dissolved: {
                demand_done(as("ann@example", [&](AllianceNodes& oaks) { return oaks.leave(bye, bye); }),
                            "Ann dissolves Oaks");
                const My_Aliance oaks{.Name = "Oaks", .My = {"Ann", "ann@example", rank_duke, 150}};
                cut_the_next_read(read);
                demand_done(as("ann@example", [&](AllianceNodes& anew) { return anew.found(oaks); }),
                            "Ann founds Oaks");
                due = 0;
                break;
            }
            case Anew::deleted: {
                bool removed = false;
                ann->services().database().remove(alliance_path("Oaks").child("Awards").child("ann@example"), asker,
                                                  [&removed](const Result<>&) { removed = true; });
                demand(ann->wait_for([&] { return removed; }, 5), "the record is not deleted");
                break;
            }
        }
        if (anew != Anew::deleted) lost_with_the_row = due;
        if (read) win_before_the_record_is_read(*read);
        settle({&*ann});
        check_scores(std::string(anew_names[int(anew)]));
        if (anew == Anew::deleted) {
            // The game knows the record that is gone, as the copy does: its next award cannot be told from the copy's,
            // and is dropped. The record begins anew with it.
            ann->sole<Glogin>().Transaction_point(5);
            demand(ann->wait_for([&] { return ann->state().owed_points.empty(); }, 5),
                   "a wave's award is unanswered on a database that answers");
            check_scores("a wave won after the record was deleted");
        }
        check_after_coming_back([&] { launch_from(copy); }, pick(0, 2), "the older copy loaded");
    }

    std::mt19937_64 random;
    std::shared_ptr<void> asker = std::make_shared<int>();
    const Cut* cut;
    bool trace;
    TemporaryFolder folder, phone_folder;
    std::string database;
    std::string old_copy;  ///< put back as the newest copy of the save at the next launch
    std::optional<PlayedGame> ann;
    int due = 0;
    int lost_with_the_row = 0;  ///< of `due`, when the member's row went and came back with no score
    int gems_due = 1000;
    bool gift_offered = false, gift_claimed = false;
};

}  // namespace

std::string settle_once_across_copies(const Trial& trial) {
    std::mt19937_64 random(trial.seed);
    // Runs and failures of each case, on each back end.
    int runs[2][std::size(case_names)] = {}, failures[2][std::size(case_names)] = {};
    std::string first_failure;
    for (int run = 0; run < trial.count; ++run) {
        const auto back_end = BackEnd(run % 2);
        const auto which = Case(std::uniform_int_distribution(0, int(std::size(case_names)) - 1)(random));
        const int cut_index = std::uniform_int_distribution(-1, int(std::size(cuts)) - 1)(random);
        const Cut* cut = cut_index < 0 ? nullptr : &cuts[cut_index];
        const std::string title = fmt::format("run {} on {}: {}, {}", run, back_end_names[run % 2],
                                              case_names[int(which)], cut ? cut->when : "no cut");
        if (trial.trace) std::cout << title << std::endl;
        ++runs[run % 2][int(which)];
        try {
            OnceRun(back_end, random(), cut, trial.trace).run(which);
        } catch (const std::exception& fault) {
            ++failures[run % 2][int(which)];
            if (trial.trace) std::cout << "  " << fault.what() << std::endl;
            if (first_failure.empty()) first_failure = title + ": " + fault.what();
        }
    }
    std::string summary;
    int failed = 0;
    for (int back_end = 0; back_end < 2; ++back_end) {
        summary += fmt::format("{}{}:", back_end ? "; " : "", back_end_names[back_end]);
        for (size_t which = 0; which < std::size(case_names); ++which) {
            summary += fmt::format("{} {} of {} {} failed", which ? "," : "", failures[back_end][which],
                                   runs[back_end][which], case_names[which]);
            failed += failures[back_end][which];
        }
    }
    if (failed) throw Fault(fmt::format("{}; first, {}", summary, first_failure));
    return summary;
}

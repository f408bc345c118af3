#pragma once

#include <array>
#include <iosfwd>
#include <optional>

class Player;
class GameManger;

/// What a stretch of autoplay came to.
struct PlayRecord {
    int rounds = 0;  ///< Waves and raids fought.
    int lost = 0;
    int longest_losing_run = 0;
    int raids_won = 0;
    double seconds = 0;  ///< Game time at speed 1, menus included.
    bool stalled = false;
};

/// Plays as a sensible player who pays for nothing would, through the same pointer events as a person. Between rounds
/// it claims its awards, spends gems on the castle's grades, on hiring squads and on other grades, and gold on the
/// cheapest level of what fights; it fills every empty slot, and between waves takes on the bosses that are open, each
/// at the first difficulty that it has not beaten yet, again every few waves until it wins. In battle the heroes cast
/// by themselves. It never opens the store, watches no advertisement and stays at speed 1. It writes a line a round.
class Autoplay {
public:
    Autoplay(Player& player, std::ostream& log) : player_(player), log_(log) {}

    /// Plays until the wave counter reaches `round`, or the game time runs out.
    PlayRecord play_until(int round, double most_seconds = 24 * 3600);

private:
    GameManger& game() const;
    void tap_if_shown(const char* target);
    /// Taps a button of the main screen, once the notices are out of the way.
    void open(const char* target);
    void close(const char* window_close_button);
    void leave_the_tutorial();
    void claim_rewards();
    void buy_grades();
    void buy_levels();
    void fill_slots();
    /// A raid that is open and due for a try, or 0.
    int raid_to_try();
    /// The boss's first difficulty not yet won, or its hardest once all that are open are won; 0 while none is open.
    int raid_for(int boss) const;
    /// Sets when the raid's boss is due again.
    void note_raid(int raid, bool won);
    /// The share of health that the raid's bosses on the field have left; nothing while none is.
    std::optional<double> boss_health_left(int raid) const;
    /// Fights one round; false if it did not end in time.
    bool fight(int raid, bool& won);
    void write_line(int raid, bool won, double round_seconds) const;

    Player& player_;
    std::ostream& log_;
    PlayRecord record_;
    int losing_run_ = 0;
    /// The round from which each boss is due for another try.
    std::array<int, 4> retry_round_{};
    /// The boss whose turn comes first, so that the bosses take turns.
    int next_boss_ = 0;
    /// The share of its health that the boss of the round being fought had when last seen.
    double health_left_ = 1;
};

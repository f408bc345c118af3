/*
 * Reads a script line by line and looks up the first word of each in a table of commands, which
 * take their own arguments from the rest of the line and call the player. A command that fails, an
 * unknown one or a failed check ends the script with an error that names the line. What the
 * commands print goes to the given output.
 */
#include "player/script.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>

#include "player/autoplay.h"
#include "player/recording.h"

namespace {

/// The rest of a command's line, taken a word at a time. A caption in quotes is one word, and keeps its quotes.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) { skip_blanks(); }

    // Blanks are skipped beforehand, so the front is where a word would start: a "#" there begins
    // a comment, and one inside a word does not.
    bool empty() const { return rest_.empty() || rest_.front() == '#'; }

    std::string word() {
        if (empty()) throw PlayerError("an argument is missing");
        // The search for the end starts at the closing quote. In `"Close it" 3` that is at 9 and
        // the next space at 10, so the caption comes off whole and `3` is left. With no closing
        // quote the rest of the line is one word.
        const std::size_t closing_quote = rest_.front() == '"' ? rest_.find('"', 1) : 0;
        const std::string taken(rest_.substr(0, rest_.find(' ', closing_quote)));
        rest_.remove_prefix(taken.size());
        skip_blanks();
        return taken;
    }

    float number() {
        const std::string text = word();
        float value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // `end` must be at the string's terminator, so "3s" is refused. Written as a negation, the
        // range refuses NaN too. Its top keeps the steps within an int: 1e7 s at 60 a second is
        // 600 million.
        if (error != std::errc() || *end || !(value >= 0 && value < 1e7f)) throw PlayerError(text + " is not a number");
        return value;
    }

    // Takes spaces, quotes and "#" as they are, for text and JSON that `word` would cut.
    std::string all() { return std::string(std::exchange(rest_, {})); }

private:
    // With nothing but blanks left the search gives `npos`, which the minimum turns into the whole
    // length.
    void skip_blanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r"), rest_.size())); }

    std::string_view rest_;
};

void expect(bool holds, const std::string& otherwise) {
    if (!holds) throw PlayerError(otherwise);
}

using Commands = std::map<std::string, std::function<void(Words&)>>;

// The commands hold references to the arguments, so the table must not outlive them.
Commands commands_of(Player& player, std::ostream& output, const Photographer& photograph) {
    return {
        {"wait", [&](Words& words) { player.wait(words.number()); }},
        {"until",
         [&](Words& words) {
             // Taken in a statement of its own, here and in the commands below, because the words
             // must come off the line in order. Without a limit, `until` uses its default.
             const std::string target = words.word();
             words.empty() ? player.until(target) : player.until(target, words.number());
         }},
        {"tap", [&](Words& words) { player.tap(words.word()); }},
        {"hold",
         [&](Words& words) {
             const std::string target = words.word();
             player.hold(target, words.number());
         }},
        {"drag",
         [&](Words& words) {
             const std::string from = words.word();
             player.drag(from, words.word());
         }},
        {"type", [&](Words& words) { player.type(words.all()); }},
        {"back", [&](Words&) { player.back(); }},
        {"dismiss", [&](Words&) { player.dismiss(); }},
        {"ui", [&](Words&) { output << player.describe_screen(); }},
        {"state", [&](Words&) { output << player.record() << '\n'; }},
        {"hash", [&](Words&) { output << fmt::format("{:016x}\n", player.scene().hash()); }},
        {"shot",
         [&](Words& words) {
             // An empty `photograph` means that the program running the script cannot draw.
             expect(bool(photograph), "nothing can draw here");
             photograph(player.scene(), words.all());
         }},
        {"record",
         [&](Words& words) {
             const std::string file = words.word();
             const Recording recording = record_sound(player, words.number());
             save_wav(recording.samples, file);
             // Decibels below full scale: a peak of 0.5 prints as -6.02, and silence as -inf.
             output << fmt::format("peak {:.2f} dBFS; one-shots heard: {}\n", 20 * std::log10(recording.peak()),
                                   fmt::join(recording.one_shots, " "));
         }},
        {"skip", [&](Words& words) { player.skip_hours(words.number()); }},
        {"relaunch", [&](Words&) { player.relaunch(); }},
        {"monkey", [&](Words& words) { player.monkey(int(words.number())); }},
        {"autoplay",
         [&](Words& words) {
             const PlayRecord record = Autoplay(player, output).play_until(int(words.number()));
             expect(!record.stalled, "a round did not end");
         }},
        {"absent", [&](Words& words) { expect(!player.sees(words.word()), "it is shown"); }},
        {"expect",
         [&](Words& words) { expect(player.record().find(words.all()) != std::string::npos, player.record()); }},
        {"fits",
         [&](Words&) {
             // Names all the clipped texts at once, so one run shows the whole list.
             const std::vector<std::string> clipped = player.clipped_texts();
             expect(clipped.empty(), fmt::format("clipped: {}", fmt::join(clipped, ", ")));
         }},
    };
}

}  // namespace

void play_script(Player& player, std::istream& script, std::ostream& output, const Photographer& photograph,
                 const std::function<void()>& check) {
    const Commands commands = commands_of(player, output, photograph);
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Counted before blank lines and comments are skipped, so that the number in an error is
        // the line's place in the script.
        ++number;
        Words words(line);
        if (words.empty()) continue;
        try {
            const auto command = commands.find(words.word());
            expect(command != commands.end(), "there is no such command");
            command->second(words);
            // What was printed is out before the next command can fail.
            output.flush();
            // Inside the `try`, so a `PlayerError` from the check is also blamed on the line just
            // played.
            if (check) check();
        } catch (const PlayerError& error) {
            throw PlayerError(fmt::format("line {}: {}: {}", number, line, error.what()));
        }
    }
}

/*
 * Checks a game against rules that must hold after any input: sound currencies, a save that loads,
 * a record that survives being read back, and a way back to the start button. The last one plays
 * the game itself, trying the exits of windows first, then the controls of the main screen, then
 * waiting. It checks the currencies after every turn.
 */
#include "endurance/checks.h"

#include <fmt/format.h>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "endurance/battle_watch.h"
#include "endurance/trials.h"
#include "offence/offence_manager.h"
#include "online/account/start_up/loading_scene_manager.h"
#include "platform/services/files.h"
#include "platform/services/save_store.h"
#include "platform/widgets/text.h"
#include "player/monkey.h"
#include "player/player.h"
#include "ui/frame.h"

namespace {

/// Each is a tap or a second's wait.
constexpr int most_tries_outside_battle = 400;

/// The controls that lead out of a window.
float way_out(const std::string& name) {
    return name == "ok" || name == "close" || name == "back" || name == "no" || name == "cancel" || name == "skip" ? 1
                                                                                                                   : 0;
}

float anything_but_quitting(const std::string& name) {
    // "start" is left out as well, because check_way_home() wants to reach that button, not to
    // press it.
    return name == "quit" || name == "start" ? 0 : 1;
}

GameManger* main_state(const Player& player) {
    // Null stands for any scene but the main one, and the callers below rely on that before they
    // touch the state.
    return player.scene().name() == scene_names::main ? &player.state() : nullptr;
}

bool is_home(const Player& player) {
    const GameManger* game = main_state(player);
    return game && !game->round_running() && !game->BGMcontrol->staged() && player.scene().time.scale > 0 &&
           player.can_tap("start");
}

/// The loading screen found no internet, and waits for the player to start the game again.
bool launched_offline(const Player& player) {
    const auto* loading = player.scene().find_sole<LoadingSceneManager>();
    return loading && !loading->Network_check && !loading->Net_Version->text().empty();
}

/// Takes one step towards the start button by a control of the main screen, if one is in reach.
bool head_for_start(Player& player, bool may_give_up) {
    const GameManger* game = main_state(player);
    // Taps only what can be tapped and then yields true, so that calls can be chained: "yes" is
    // tried only once "give_up" has been tapped.
    const auto tapped = [&](std::string_view target) { return player.can_tap(target) && (player.tap(target), true); };
    if (!game) {
        // An expedition whose army holds at home may last for ever; a player who wants to be done orders the attack.
        const auto* offence = player.scene().find_sole<Offence_Manager>();
        return offence && !offence->advance_on && !offence->round_end && tapped("order");
    }
    if (game->BGMcontrol->in_kingdom() && tapped("tools/kingdom")) return true;
    if (game->Auto_start && tapped("auto_wave")) return true;
    const bool endless = game->raid() == infinity_code;
    // An endless round is given up even without leave to do so, as BattleWatch sets no limit on
    // its length.
    return game->round_running() && (may_give_up || endless) && tapped("give_up") && tapped("yes");
}

}  // namespace

void check_purses(const PlayerState& state) {
    const auto check = [](const char* name, double amount) {
        // NaN is not less than 0, so the test for a finite number is needed beside the one for the
        // sign.
        if (!std::isfinite(amount) || amount < 0) throw Fault(fmt::format("the {} came to {}", name, amount));
    };
    check("gold", state.gold);
    check("gems", state.gem);
    check("infinity score", state.infinity_value);
    check("materials", std::ranges::min(state.item_material));
}

void check_purses(const Player& player) {
    if (const GameManger* game = main_state(player)) check_purses(*game);
    if (const auto* offence = player.scene().find_sole<Offence_Manager>(); offence && offence->Gem < 0)
        throw Fault(fmt::format("the offence mode's gems came to {}", offence->Gem));
}

PlayerState check_save_file(const Player& player) {
    const std::optional<std::string> newest = read_file(player.services().data_folder() / save_identifier);
    // No file means that nothing was saved yet, which is no fault.
    if (!newest) return {};
    const std::optional<PlayerState> state = read_record(*newest);
    const auto loaded = player.services().saves().peek(std::string(save_identifier), [](auto&) { return true; });
    // The file read directly and the save offered by the store must give equal states. Both are
    // tested for presence before they are dereferenced.
    demand(state && loaded && read_record(*loaded) == state, "the save does not load: " + *newest);
    return *state;
}

void check_record(const PlayerState& state) {
    const std::string record = write_record(state);
    const std::optional<PlayerState> read = read_record(record);
    demand(read.has_value(), "the reader refuses the game's own record: " + record);
    const std::string again = write_record(*read);
    if (again == record) return;
    // Up to the first difference both texts are equal, so the start of the field found in one fits
    // the other too. For {"Sa":5} and {"Sa":7} they differ at 6, the search backwards finds 1, and
    // the message begins with "Sa" in both.
    const std::size_t differs = std::ranges::mismatch(record, again).in1 - record.begin();
    const std::size_t field = record.rfind("\"S", differs);
    constexpr std::size_t shown = 120;
    throw Fault(fmt::format("{} is read back as {}", record.substr(field, shown), again.substr(field, shown)));
}

void check_way_home(Player& player, Monkey& monkey, bool may_give_up) {
    constexpr int tries_between_whims = 8;
    constexpr float glance = 2;
    BattleWatch battle;
    // The currencies are checked in the loop's last clause, so after each turn whichever branch it
    // took.
    for (int tries = 0; !is_home(player); check_purses(player)) {
        demand(tries < most_tries_outside_battle, "no way leads back to the start button");
        if (player.scene().quit_requested()) {
            player.relaunch();
        } else if (launched_offline(player)) {
            ++tries;
            player.relaunch();
        } else if (monkey.tap_one(way_out) || head_for_start(player, may_give_up)) {
            ++tries;
        } else if (battle.watch(player)) {
            // A glance at a battle uses up no try, since BattleWatch ends one that drags on. Long
            // rounds therefore do not run into the limit of 400.
            player.wait(glance);
        } else if (++tries % tries_between_whims != 0 || !monkey.tap_one(anything_but_quitting)) {
            // When nothing else helps it waits a second, but whenever the count reaches a multiple
            // of 8 it first tries any control except quitting and starting. From 7 tries the count
            // goes to 8 and a tap is attempted; from 8 it goes to 9 and it waits.
            player.wait(1);
        }
    }
}

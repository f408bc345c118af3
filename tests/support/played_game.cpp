/*
 * Starts a player from a save written as JSON, and steps it through rounds or scripts.
 */
#include "support/played_game.h"

#include <iostream>
#include <sstream>

#include "player/script.h"

namespace {

// Fields of `"Sgold": 5` give `{"STutoSkip": true, "Sgold": 5}`. The comma is added only when
// fields follow, as JSON allows none at the end. A state already in the options is replaced.
PlayerOptions with_fields(PlayerOptions options, std::string_view fields) {
    options.state = fmt::format(R"({{"STutoSkip": true{}{}}})", fields.empty() ? "" : ", ", fields);
    return options;
}

}  // namespace

PlayedGame::PlayedGame(std::string_view fields, PlayerOptions options)
    : Player(with_fields(std::move(options), fields)) {
    dismiss();
}

bool PlayedGame::finish_round(float limit) {
    return wait_for([this] { return !state().round_running(); }, limit);
}

void PlayedGame::play(const std::string& script) {
    std::istringstream lines(script);
    play_script(*this, lines, std::cout);
}

#pragma once

#include <gtest/gtest.h>

#include "core/game_manger.h"
#include "player/player.h"

/// A player past the tutorial and on the main screen with no notice open, whose save has these fields besides:
/// `PlayedGame game(R"("Sround": 40, "Sgold": 1e6)");`
class PlayedGame : public Player {
public:
    explicit PlayedGame(std::string_view fields = "", PlayerOptions options = {});

    /// Steps until the running round is over; false when it outlasts the limit, in real seconds.
    bool finish_round(float limit = 600);
    /// Plays lines of the scripted player's language.
    void play(const std::string& script);
};

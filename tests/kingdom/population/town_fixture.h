#pragma once

#include "kingdom/population/citizen_manager.h"
#include "support/played_game.h"

inline const std::string all_developed = R"("SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1])";

inline int shown_count(std::span<Object* const> figures) {
    return int(std::ranges::count_if(figures, &Object::shown));
}

/// A game whose clock can run in long strides, for errands that take minutes.
class TownGame : public PlayedGame {
public:
    using PlayedGame::PlayedGame;

    Citizen_Manager& ledger() const { return sole<Citizen_Manager>(); }

    /// Steps a tenth of a game second at a time until the condition holds. Gives the game seconds that took, or the
    /// limit.
    float run_until(const std::function<bool()>& condition, float limit) {
        const double start = scene().time.game;
        while (!condition() && scene().time.game - start < limit) {
            scene().time.scale = 6;
            step();
        }
        return std::min(float(scene().time.game - start), limit);
    }

    void run_for(float duration) {
        run_until([] { return false; }, duration);
    }

    /// Stops the citizens, so that only the test changes the purse.
    void send_citizens_home() { ledger().CityZens->hide(); }
};

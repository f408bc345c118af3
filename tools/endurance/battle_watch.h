#pragma once

#include <optional>
#include <tuple>

class Player;

/// Notices a battle that goes on for ever, or in which nobody is hurt any more: a round, an expedition or an arena
/// match.
class BattleWatch {
public:
    // Game seconds.
    static constexpr double longest_lull = 180;
    static constexpr double longest_battle = 1800;

    /// Throws a `Fault` when the battle is stuck. False if no battle is being fought just now.
    bool watch(const Player& player);

private:
    using Harm = std::tuple<double, double, float, double>;

    /// The damage dealt to enemies and to the raid bosses, the castle's health and the health left in the arena.
    static Harm harm_done(const Player& player);

    std::optional<double> began_;
    double last_blow_ = 0;
    Harm harm_;
};

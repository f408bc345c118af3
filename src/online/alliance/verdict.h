#pragma once

/// How a change to an alliance ended. A refusal has written nothing.
enum class Verdict {
    done,
    done_with_two_dukes,  ///< A Duke has raised a Marquis to his own rank.
    done_and_deserted,    ///< The last member has left.

    gone,  ///< The alliance, or the row in question, is no longer there.
    not_permitted,
    signed_out,
    name_taken,
    unusable_key,
    belongs_elsewhere,
    full,
    enough_marquises,
    skill_complete,
    too_few_points,
};

constexpr bool succeeded(Verdict verdict) {
    return verdict < Verdict::gone;
}

/// What the player is told of a refusal; nothing for `gone`.
const char* refusal_text(Verdict verdict, bool korean);

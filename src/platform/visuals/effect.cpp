/*
 * Turns lists of emitters into named effects and works out their bounds in space and time. The
 * constructor takes the reach once, from the emitters it has just stored, and enters the effect in
 * a shared list that the destructor takes it out of. `length` is worked out at each call, since it
 * depends on when the births stop.
 */
#include "platform/visuals/effect.h"

namespace {

// Built on first use, so that effects defined as constants in several source files can register in
// whatever order they are constructed.
std::vector<const Effect*>& catalogue() {
    static std::vector<const Effect*> effects;
    return effects;
}

Between times(Between range, float factor) {
    return {range.low * factor, range.high * factor};
}

float greatest(Between range) {
    return std::max(std::abs(range.low), std::abs(range.high));
}

// An upper bound: the worst case of each part is added up as if all pointed the same way.
float reach_of(const Emitter& emitter) {
    const float life = greatest(emitter.life);
    const float flight = (greatest(emitter.speed) + greatest(emitter.outward)) * dragged_distance(life, emitter.drag);
    const float fall = std::abs(emitter.gravity) * life * life / 2;
    const float size = greatest(emitter.size) * std::max(emitter.grow, 1.f);
    const float picture = emitter.sprite == Sprite::pillar ? size * 4 : size;
    return length(emitter.offset) + emitter.radius + length(emitter.box) / 2 + flight + fall + picture;
}

}  // namespace

Emitters operator+(Emitters first, const Emitters& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Lives, drag and `grow` stay as they are, so the effect keeps its timing.
Emitters scaled(Emitters emitters, float factor) {
    for (Emitter& emitter : emitters) {
        emitter.size = times(emitter.size, factor);
        emitter.speed = times(emitter.speed, factor);
        emitter.outward = times(emitter.outward, factor);
        emitter.radius *= factor;
        emitter.box *= factor;
        emitter.offset *= factor;
        emitter.gravity *= factor;
    }
    return emitters;
}

Effect::Effect(std::string name, Emitters emitters) : name_(std::move(name)), emitters_(std::move(emitters)) {
    for (const Emitter& emitter : emitters_) reach_ = std::max(reach_, reach_of(emitter));
    catalogue().push_back(this);
}

Effect::~Effect() {
    std::erase(catalogue(), this);
}

// A stream with a delay of 1, a duration of 3 and lives up to 2 lasts 1 + 3 + 2 = 6; stopped at 2,
// it lasts 2 + 2 = 4.
float Effect::length(float stopped_at) const {
    float longest = 0;
    for (const Emitter& emitter : emitters_) {
        if (emitter.delay > stopped_at) continue;
        // A burst ignores `duration`, which is endless by default and would otherwise make it last
        // for ever.
        const float last_birth = emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
        longest = std::max(longest, std::min(last_birth, stopped_at) + greatest(emitter.life));
    }
    return longest;
}

std::span<const Effect* const> Effect::all() {
    return catalogue();
}

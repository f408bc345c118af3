#include "content/kit/winged.h"

namespace kit {
namespace {

Tracks wings_folded() {
    return both(hold("wing", {-12, 22, 58}, {}, Vec3{0.85f})) + both(hold("wingtip", {0, 38, -24}));
}

/// A beat begins with the wings raised, which is how a still picture shows them.
Tracks wingbeats(int beats, float sweep) {
    constexpr float raised = -0.25f;
    return both(hold("wing", {-10, 0, 12})) + both(swing("wing", {-6, 0, sweep}, beats, raised)) +
           both(hold("wingtip", {0, 0, -8})) + both(swing("wingtip", {0, 0, sweep * 0.7f}, beats, raised + 0.16f)) +
           Tracks{drift("root", {0, -0.07f, 0}, beats, raised + 0.08f)};
}

Tracks tail_wave(Vec3 turn, int cycles = 1) {
    return {swing("tail", turn, cycles, 0.1f), swing("tail_tip", turn * 1.6f, cycles, 0.28f)};
}

}  // namespace

Tracks perching() {
    return wings_folded() + both(swing("wing", {0, 0, 4})) + tail_wave({0, 12, 0}) +
           Tracks{squash("body", 0.015f), swing("neck", {3, 0, 0}), swing("head", {-2, 12, 0}, 1, 0.2f)};
}

Tracks prowling() {
    return wings_folded() + tail_wave({0, 14, 0}) +
           Tracks{swing("foreleg_r", {34, 0, 0}), swing("foreleg_l", {-34, 0, 0}), swing("hindleg_r", {-30, 0, 0}),
                  swing("hindleg_l", {30, 0, 0}), hop("root", 0.04f, 2),           swing("body", {0, 4, 3}),
                  hold("neck", {12, 0, 0}),       swing("neck", {4, -4, 0}, 2),    hold("head", {-10, 0, 0})};
}

Tracks hovering(int beats) {
    return wingbeats(beats, 36) + tail_wave({8, 0, 0}, beats) + both(hold("foreleg", {35, 0, 0})) +
           both(hold("hindleg", {30, 0, 6})) + both(swing("hindleg", {7, 0, 0}, beats, 0.3f)) +
           Tracks{hold("body", {-18, 0, 0}), hold("neck", {10, 0, 0}), hold("head", {14, 0, 0}),
                  swing("neck", {3, 0, 0}, beats, 0.3f)};
}

Tracks flying(int beats) {
    return wingbeats(beats, 30) + tail_wave({6, 4, 0}, beats) + both(hold("foreleg", {62, 0, 0})) +
           both(hold("hindleg", {68, 0, 0})) +
           Tracks{hold("body", {4, 0, 0}), hold("neck", {32, 0, 0}), hold("head", {-30, 0, 0}),
                  hold("tail", {10, 0, 0})};
}

Tracks biting(float at) {
    return {strike("neck", {.wind_up = {-24, 0, 0}, .hit = {48, 0, 0}}, at),
            strike("head", {.wind_up = {-8, 0, 0}, .hit = {-24, 0, 0}}, at), strike("jaw", {.wind_up = {42, 0, 0}}, at),
            strike("body", {{-7, 0, 0}, {8, 0, 0}, {0, 0, -0.08f}, {0, 0, 0.16f}}, at)};
}

Tracks spitting(float at) {
    return {strike("neck", {.wind_up = {-20, 0, 0}, .hit = {26, 0, 0}}, at),
            strike("head", {.wind_up = {6, 0, 0}, .hit = {-22, 0, 0}}, at), strike("jaw", {.hit = {36, 0, 0}}, at)};
}

Tracks breathing(float at, float until) {
    const auto blow = [&](std::string bone, float inhaling, float blowing, float sweep) {
        return Track{
            std::move(bone),
            {{0}, {at * 0.7f, {inhaling, 0, 0}}, {at, {blowing, -sweep, 0}}, {until, {blowing, sweep, 0}}, {1}}};
    };
    return {blow("body", -12, 6, 0), blow("neck", -26, 30, 10), blow("head", -14, -22, 6), blow("jaw", 6, 40, 0)};
}

Tracks clawing(float at) {
    return {strike("body", {{-28, 14, 0}, {6, -14, 0}, {0, 0.12f, 0}, {0, 0, 0.14f}}, at),
            strike("foreleg_r", {.wind_up = {-125, 0, 22}, .hit = {-45, 0, -12}}, at),
            strike("jaw", {.wind_up = {28, 0, 0}, .hit = {12, 0, 0}}, at)};
}

Tracks collapsing() {
    return Tracks{settle("body", {0.6f, {0, 0, 14}, {0, -0.24f, 0}}, 0.15f), settle("neck", {0.8f, {72, 18, 0}}, 0.25f),
                  settle("head", {0.85f, {-55, 0, 18}}, 0.3f), settle("jaw", {0.3f, {24, 0, 0}})} +
           both(settle("wing", {0.9f, {0, 10, -32}})) + both(settle("foreleg", {0.6f, {-65, 0, 25}})) +
           both(settle("hindleg", {0.6f, {60, 0, 30}}));
}

}  // namespace kit

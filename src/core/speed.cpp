#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "platform/text/numbers.h"
#include "ui/frame.h"

namespace {

constexpr float slow_scale = 0.8f;
constexpr float fast_scale = 1.5f;
constexpr float pack_scale = 0.25f;
constexpr float scale_per_alliance_level = 0.025f;

/// What the pack and the alliance add to the fast time scale. The label shows twice as much.
float extra_scale(const PlayerState& state) {
    return (state.Pakage_inapp[pack_speed] ? pack_scale : 0) +
           scale_per_alliance_level * float(state.alliance_skill(alliance_speed));
}

}  // namespace

void GameManger::SpeedControl() {
    Speed = Speed == 1 ? 2 : 1;
    apply_speed();
}

void GameManger::apply_speed() {
    scene().time.scale = Speed == 1 ? slow_scale : fast_scale + (BGMcontrol->in_kingdom() ? 0 : extra_scale(*this));
}

std::string GameManger::speed_label() const {
    return Speed == 1 ? "X1" : "X" + fixed(2 + 2 * extra_scale(*this), 2);
}

/*
 * Leads lightning from the lich through a chain of allies. Each link runs its own routine, strikes
 * its target in every frame and sets the next link on that victim with a lower damage. Launches
 * run down the chain through pass_on() and setChain(), and closing runs down it through
 * Chain_close(). The hops must be wired before the first beam starts.
 */
#include "battle/bosses/dark_lightning.h"

#include "battle/allies/ally_unit.h"
#include "platform/visuals/line_view.h"

namespace {

enum Point { point_Begin, point_Middle_Left, point_Center, point_Middle_Right, point_End, point_count };

constexpr float beam_reach = 30, hop_reach = 10;
// The share applies at each hop, so 100 at the first link becomes 30, then 9.
constexpr float hop_share = 0.3f;
constexpr float randomPosOffset = 0.1f;

}  // namespace

void DarkBolt::begin(float damage, Routine beam) {
    Damage = damage;
    target = nullptr;
    start(beam_, std::move(beam));
}

bool DarkBolt::choose_target(float radius) {
    // The old line is wiped first, so nothing stays drawn if no ally is found.
    lRend->points.clear();
    const auto found = allies_near(scene(), position(), radius);
    // Half the time it is a random ally, otherwise the last in the list. The test for empty must
    // come first, as back() needs an element.
    target = found.empty() ? nullptr : random().one_in(2) ? random().pick(found) : found.back();
    return target;
}

void DarkBolt::pass_on() {
    if (!Child_chain) return;
    // The hop searches around its own position, so it has to be moved before it is started.
    Child_chain->object().set_position(target->position());
    Child_chain->setChain(Damage * hop_share);
}

void DarkBolt::strike() {
    // Repeated in every frame, so that the next link stays on a victim who walks.
    if (Child_chain) Child_chain->object().set_position(target->position());
    const Vec3 chest = axis_y * 0.5f * target->object().scale().y;
    lRend->points.resize(point_count);
    lRend->points[point_Begin] = position() + chest;
    lRend->points[point_End] = target->position() + chest;
    CalculateMiddle();
    target->Damage_unit(Damage);
}

void DarkBolt::CalculateMiddle() {
    std::vector<Vec3>& points = lRend->points;
    // The centre comes first because the other two points are taken from it.
    points[point_Center] = GetMiddleWithRandomness(points[point_Begin], points[point_End]);
    points[point_Middle_Left] = GetMiddleWithRandomness(points[point_Begin], points[point_Center]);
    points[point_Middle_Right] = GetMiddleWithRandomness(points[point_Center], points[point_End]);
}

Vec3 DarkBolt::GetMiddleWithRandomness(Vec3 point1, Vec3 point2) const {
    const auto stray = [this] { return random().range(-randomPosOffset, randomPosOffset); };
    return blend(point1, point2, 0.5f) + Vec3{stray(), stray(), stray()};
}

void black_chain::setChain(float DMG) {
    show();
    begin(DMG, Beam());
}

void black_chain::Chain_close() {
    hide();
    if (Child_chain) Child_chain->Chain_close();
}

Routine black_chain::Beam() {
    for (;; co_await next_frame()) {
        // The hurt is per frame, so a frame without time must not strike.
        if (frame_time() == 0) continue;
        if (in_play(target)) {
            // A next hop that has been hidden is launched again from the same victim.
            if (Child_chain && !Child_chain->shown()) pass_on();
            strike();
        } else if (choose_target(hop_reach)) {
            pass_on();
        }
    }
}

void Black_Ele::on_wire() {
    // A_chaing must hold at least one hop, as front() needs an element. The last hop is given no
    // child here, which is where Chain_close() stops.
    Child_chain = A_chaing.front();
    for (std::size_t hop = 1; hop < A_chaing.size(); ++hop) A_chaing[hop - 1]->setChild(*A_chaing[hop]);
}

void Black_Ele::close_chaing() {
    Child_chain->Chain_close();
    hide();
}

Routine Black_Ele::Beam() {
    for (;; co_await next_frame()) {
        if (frame_time() == 0) continue;
        if (in_play(target)) {
            strike();
            continue;
        }
        // The old hops are closed before the search, or they would go on striking when no new
        // victim is found.
        Child_chain->Chain_close();
        if (choose_target(beam_reach)) pass_on();
    }
}

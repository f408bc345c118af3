/*
 * Moves the figures that enliven the kingdom. The walkers share one cycle: head for a point, test
 * `has_stood` each frame against a rest time, then choose the next point. The fish does without
 * `Walker`, and steps towards its target and times its rest itself.
 */
#include "kingdom/expansion/ambient.h"

#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/model_view.h"

namespace {

constexpr float strolling_speed = 0.5f;
constexpr float stroller_rest = 2;
constexpr float chopping_time = 14;
constexpr float stacking_time = 2;
constexpr float slime_rest = 5;
constexpr float fish_rest = 3;
constexpr float dive_depth = 1;

}  // namespace

void AmbientFigure::turn_to(Vec3 point) {
    object().set_local_rotation(euler(0, GetAngle(position(), point) - 180, 0));
}

void minimi_around::on_create() {
    Random_speed = strolling_speed;
    Step = 1;
    head_for(pos[Step]);
}

void minimi_around::on_frame() {
    animator->set("Run", !arrived());
    if (!has_stood(stroller_rest)) return;
    Step = next_waypoint();
    head_for(pos[Step]);
}

// Row `Step` lists four candidates, and a repeated one weighs more: from 5, two of the four lead
// to 0 and one each to 6 and 7. Rows 2, 4, 6 and 7 lead only back to the loop.
int minimi_around::next_waypoint() const {
    static constexpr int choices[8][4]{{1, 1, 1, 1}, {2, 2, 3, 3}, {1, 1, 1, 1}, {4, 4, 5, 5},
                                       {3, 3, 3, 3}, {0, 0, 6, 7}, {5, 5, 5, 5}, {5, 5, 5, 5}};
    return random().pick(choices[Step]);
}

void Minimi_tree::on_create() {
    Random_speed = strolling_speed;
    set_off_for(at_pile);
}

void Minimi_tree::on_frame() {
    const bool chopping = Step == at_tree && arrived();
    if (chopping) turn_to(exp->position());
    set_chopping(chopping);
    if (has_stood(Step == at_tree ? chopping_time : stacking_time)) set_off_for(Step == at_tree ? at_pile : at_tree);
}

// `Step` is the place it is bound for, so the log shows on the way to the pile and while stacking,
// and the axe is held on the way to the tree and while chopping.
void Minimi_tree::set_off_for(Place place) {
    Step = place;
    head_for(pos[place]);
    tree->set_shown(place == at_pile);
    object().need<ModelView>().attach({"hand_r", place == at_tree ? axe : nullptr});
}

void Minimi_tree::set_chopping(bool chopping) {
    animator->set("Run", !chopping);
    animator->set("tree", chopping);
}

void Minimi_tree::set_Attack() {
    exp->play();
}

// Any value but 0, 1 and 2 gives `tree`.
const Waypoints& Keep_Slime::action(int Behaviours) const {
    return Behaviours == 0 ? water : Behaviours == 1 ? sleep : Behaviours == 2 ? hobac : tree;
}

Vec3 Keep_Slime::draw_spot() const {
    return random().pick(action(random().range(0, 4)));
}

void Keep_Slime::on_enable() {
    Random_speed = 0.35f;
    distance = 0.3f;
    head_for(draw_spot());
}

/// The wait is not begun again, so a slime that draws its own spot draws once more in the next frame.
void Keep_Slime::on_frame() {
    animator->set("Run", !arrived());
    if (has_stood(slime_rest)) sel_target_pos = draw_spot();
}

void Fish_move::choose_destination() {
    Time_t = 0;
    sel_target_pos = around.any_point(random(), pos_y);
    Speed = random().range(0.15f, 0.25f);
}

void Fish_move::on_frame() {
    const Vec3 here = position();
    if (level_distance(here, sel_target_pos) >= 0.1f) {
        // The two values must be in ascending order, or no x lies between them. With 3 and 5, a
        // fish at x 4 makes for one unit below `pos_y`, and at x 6 it heads back up.
        const bool deep = Middle.size() == 2 && here.x > Middle[0] && here.x < Middle[1];
        object().face(sel_target_pos);
        object().move_towards(with_y(sel_target_pos, deep ? pos_y - dive_depth : pos_y), Speed * frame_time());
        return;
    }
    // The target may lie in the deep stretch, so the fish is put back at its own height to rest.
    object().set_position(with_y(here, pos_y));
    if (Time_t += frame_time(); Time_t > fish_rest) choose_destination();
}

/*
 * Plays the scenes in which workers fell trees, lay roads, raise buildings and plant bombs.
 * Showing a worker starts its `script`, a routine that awaits `work_at` for one waypoint after
 * another, so whatever follows an await happens once the work there is done. Apart from the random
 * clearing in `Forest2_develope`, the order of a group's children is the order of the scene. Each
 * script closes with `go_home`.
 */
#include "kingdom/expansion/workers.h"

#include <algorithm>

#include "kingdom/expansion/development.h"
#include "kingdom/expansion/work_sites.h"
#include "platform/animation/animator.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene.h"
#include "platform/visuals/model_view.h"
#include "ui/frame.h"

void DevelopmentWorker::on_enable() {
    // Set before the script starts, so that a script can put its own value in its place, as
    // `Forest_Devel` does.
    distance = 0.25f;
    anim->cross_fade("human_jump");
    start(script());
}

void DevelopmentWorker::hold(const Model* tool) {
    object().need<ModelView>().attach({"hand_r", tool});
}

void DevelopmentWorker::take_up(Job job) {
    // Waiting keeps the current tool and clip, which leaves `Sea_boom` to decide what is in the
    // hand.
    if (job == Job::wait) return;
    hold(job == Job::chop ? axe : job == Job::dig ? pic : Hammer);
    anim->cross_fade(job == Job::chop ? "Smith_hammer" : job == Job::dig ? "pick_pick" : "Hammer_walk");
}

Routine DevelopmentWorker::work_at(Object& waypoint, Job job, float duration) {
    head_for(waypoint.position());
    for (; !arrived(); co_await next_frame()) walk(fly);
    if (waypoint.child_count() > 0) turn_to(waypoint.child(0).position());
    take_up(job);
    while (!has_stood(duration)) co_await next_frame();
    anim->cross_fade("human_jump");
}

void DevelopmentWorker::raise(Object& waypoint) {
    waypoint.show();
    waypoint.child(0).show();
}

void DevelopmentWorker::raise_upper(Object& waypoint) {
    // Shows the waypoint's first child and that child's own first child, so both levels must
    // exist.
    raise(waypoint.child(0));
}

Routine DevelopmentWorker::build(Object& waypoint, bool upper) {
    co_await work_at(waypoint, Job::build);
    upper ? raise_upper(waypoint) : raise(waypoint);
    screen->Sound(Sound_clip::tower_fire);
}

void DevelopmentWorker::go_home(bool is_last) {
    if (is_last) projects->end_scene();
    hide();
}

Routine Forest_Devel::script() {
    /// How many stumps are left once each piece is laid.
    static constexpr int stumps_left[]{8, 6, 4, 3, 2, 0};
    distance = 0.5f;
    hold(axe);
    for (Object* tree : Tree->children()) {
        co_await work_at(*tree, Job::chop);
        tree->need<Forest_tree>().set_Damage();
    }
    hold(pic);
    // The table has six entries, so the road may have no more than six pieces. After the third,
    // `Step` is 2 and four stumps are left.
    for (Step = 0; Step < Road->child_count(); ++Step) {
        Object& piece = Road->child(Step);
        co_await work_at(piece, Job::dig);
        raise(piece);
        piece.need<Road_sound>().Sound();
        show_first(Tree->children(), stumps_left[Step]);
    }
    co_await work_at(*Road->children().back(), Job::dig);
    go_home(true);
}

bool Forest2_develope::is_clear() const {
    return std::ranges::none_of(Tree->children(), [](Object* spot) { return spot->need<Forest_tree>().tree->shown(); });
}

/// The first choice is not marked, so the worker may come back to its stump.
Routine Forest2_develope::clear_the_ground() {
    const auto draw = [this] { return &random().pick(Tree->children())->need<Forest_tree>(); };
    Forest_tree* target = draw();
    while (true) {
        co_await work_at(target->object(), target->is_rock ? Job::dig : Job::chop);
        target->is_rock ? target->set_Rock() : target->set_Damage();
        // Marked targets are drawn too, so it draws again once a frame until it meets an unmarked
        // one or nothing is left standing. A felled tree stays in view for two seconds; with all
        // of them marked, this loop waits for the last to vanish.
        for (target = draw(); target->killme && !is_clear(); target = draw()) co_await next_frame();
        if (is_clear()) co_return;
        target->kill_you();
    }
}

Routine Forest2_develope::script() {
    hold(axe);
    co_await clear_the_ground();
    hold(Hammer);
    Tree->hide();
    for (Step = 0; Step < Walk_2->child_count(); ++Step) {
        co_await build(Walk_2->child(Step), heros && Step == 0);
        if (heros && Step == 1) fly = false;
    }
    if (Walk_3) {
        for (Object* piece : Walk_3->children()) co_await build(*piece);
        if (Citizen.size() == 2) show_first(Citizen, 2);
    }
    go_home(Walk_3 || last);
}

Routine Frest4_develp::fell(int first, int count) {
    for (Object* tree : Tree->children().subspan(first, count)) {
        co_await work_at(*tree, Job::chop);
        tree->need<Forest_tree>().set_Damage();
    }
}

Routine Frest4_develp::put_up(int waypoint, bool upper) {
    Object& piece = Tree->child(waypoint);
    co_await work_at(piece, Job::build);
    upper ? raise_upper(piece) : raise(piece);
}

Routine Frest4_develp::script() {
    co_await fell(0, 3);
    co_await put_up(3);
    // Both calls take three entries, so the list needs at least three, and six if each is to hide
    // different stumps.
    hide_all(std::span(setfalse).first(3));
    co_await put_up(4);
    // Climbing covers the walks to waypoints 5, 6 and 7, and ends before the walk to 8.
    fly = true;
    co_await put_up(5, true);
    co_await put_up(6, true);
    co_await work_at(Tree->child(7), Job::chop);
    fly = false;
    Tree->child(7).child(0).need<Forest_tree>().set_Damage();
    co_await fell(8, 3);
    co_await put_up(11);
    hide_all(std::span(setfalse).last(3));
    co_await put_up(12);
    go_home(true);
}

Routine sea1_devel::script() {
    hold(Hammer);
    for (Step = 0; Step < Walk_2->child_count(); ++Step) {
        co_await build(Walk_2->child(Step), heros && (Step == 2 || Step == 3));
        if (heros) fly = true;
    }
    if (heros) show_first(work, int(work.size()));
    go_home(last);
}

Routine Sea_boom::script() {
    constexpr float planting_time = 1, cover_time = 6;
    // The children go in pairs, bomb then cover: 0 and 1, 2 and 3, and so on. An odd count would
    // ask for a child past the end.
    for (Step = 0; Step < place->child_count(); Step += 2) {
        hold(boom);
        co_await work_at(place->child(Step), Job::wait, planting_time);
        if (be_fly) fly = true;
        hold(nullptr);
        place->child(Step).child(0).show();
        co_await work_at(place->child(Step + 1), Job::wait, cover_time);
    }
    show_first(worker, int(worker.size()));
    Rock->hide();
    place->hide();
    go_home(false);
}

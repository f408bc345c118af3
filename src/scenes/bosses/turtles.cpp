/*
 * Builds the three turtle bosses of one fight: a pair side by side and a big one behind them. A
 * shared routine gives each its parts and attack effects from its kind and a list of strike
 * points. The entry point then ties the turtles together, which it can do only once all three
 * exist.
 */
#include "battle/bosses/turtle_boss.h"
#include "content/bosses/boss_effects.h"
#include "content/bosses/boss_models.h"
#include "content/world/layout.h"
#include "scenes/bosses/boss_builder.h"
#include "scenes/panels/portraits.h"

namespace {

/// `strike_points` are x and z about the turtle. Each costs the wall a blow.
TurtleBoss& add_turtle(Scene& scene, Boss_kind kind, const BossBuilder::Identity& identity,
                       std::initializer_list<Vec2> strike_points) {
    const float size = kind == Boss_kind::big_turtle ? models::big_turtle_scale : models::turtle_scale;
    auto& turtle = BossBuilder::add_object(scene, identity).add<TurtleBoss>(kind);
    BossBuilder builder(turtle, identity);
    // Distances along the ground grow with `size`, while the height of 0.8 stays the same for both
    // kinds.
    builder.add_part({0, 0.8f, 3 * size});
    for (const float side : {-1.f, 1.f}) builder.add_part({2.2f * side * size, 0.8f, 0});
    turtle.BuserKet = &builder.add_effect("rage", effects::boss_rage, {}, 3 * size);
    turtle.Toutle_attack1 = builder.add_effect("blow", effects::boss_slam, {0, 0, 2.5f * size});
    turtle.Toutle_attack3 = {&builder.add_effect("quake", effects::boss_quake)};
    // A point's second number is a depth, not a height: {-4.5, -1} becomes {-4.5, 0, -1}. The
    // points are not multiplied by `size`, so the big turtle's list spells out its longer
    // distances.
    for (const Vec2& point : strike_points)
        turtle.Toutle_attack2.push_back(&builder.add_effect("eruption", effects::boss_eruption, {point.x, 0, point.y}));
    return turtle;
}

}  // namespace

std::array<TurtleBoss*, 3> build_turtles(Scene& scene) {
    const char* title = boss_name(boss_turtles, scene.korean);
    const auto add_one_of_pair = [&](const char* name, const Model& model, float x) {
        return &add_turtle(scene, Boss_kind::turtle, {name, title, model, layout::on_field(x, 17)},
                           {{0, 6}, {-4.5f, -1}, {4.5f, -1}});
    };
    TurtleBoss* moss = add_one_of_pair("moss_turtle", models::moss_turtle, 7.5f);
    TurtleBoss* frost = add_one_of_pair("frost_turtle", models::frost_turtle, 16.5f);
    TurtleBoss* big = &add_turtle(scene, Boss_kind::big_turtle,
                                  {"big_turtle", title, models::big_turtle, layout::on_field(12, 19.5f)},
                                  {{-4, 7.5f}, {4, 7.5f}, {0, 11.5f}, {-5, 14}, {5, 14}});
    // The pair point at each other and both at the big one, which gets no link back here.
    moss->Otehr_Toutle = frost;
    frost->Otehr_Toutle = moss;
    moss->Big_Toutle = frost->Big_Toutle = big;
    return {moss, frost, big};
}

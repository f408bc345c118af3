/*
 * Builds the crab with its lasers, tornadoes, hand strikes and two waves, each wave with a warning
 * and a button for moving the army. All of it goes through one BossBuilder that lives only as long
 * as build_crab(), while the crab and its objects stay in the scene. That is why the button orders
 * capture the crab and not the builder. Lasers and strikes are attached to the crab, whereas
 * waves, tornadoes and bats move by themselves.
 */
#include "battle/battle_layers.h"
#include "battle/bosses/crab_boss.h"
#include "battle/bosses/crab_tornado.h"
#include "battle/bosses/lasor_crab.h"
#include "battle/defences/tower_beam.h"
#include "battle/enemies/slime.h"
#include "content/bosses/boss_effects.h"
#include "content/bosses/boss_models.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/physics/collider.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/line_view.h"
#include "platform/visuals/model_view.h"
#include "scenes/bosses/boss_builder.h"
#include "scenes/panels/portraits.h"

namespace {

// The halves meet at x = 12, where the crab stands: 7.25 with a width of 9.5 covers 2.5 to 12, and
// 16.5 with a width of 9 covers 12 to 21.
constexpr Lane low_half{7.25f, 9.5f}, high_half{16.5f, 9};
constexpr int bats_per_laser = 3;

/// The look of a wave: it swells beside the crab, rushes at the wall and breaks there, fast enough to be seen to throw
/// the soldiers that it hits at once.
class Surge : public Component {
    void on_enable() override { start(rush()); }

    // Steps by a share of the duration, so the rush takes about 0.6 seconds at any frame rate.
    // Only x is kept from the object's position, so add_wave() has to put the wave in its lane
    // beforehand.
    Routine rush() {
        constexpr float duration = 0.6f, far_z = 21, near_z = 1.5f;
        for (float share = 0; share < 1; share += frame_time() / duration) {
            object().set_position(layout::on_field(position().x, blend(far_z, near_z, share)));
            // The wave rises during the first eighth of the way and drops during the last sixth.
            // The 0.05 keeps its height from ever being scaled to nothing.
            object().set_local_scale({1, 0.05f + smooth(8 * share) * smooth(6 * (1 - share)), 1});
            co_await next_frame();
        }
        // Hiding it lets the next showing start the rush afresh.
        hide();
    }
};

Object& add_wave(BossBuilder& builder, Lane lane) {
    // Only x matters here, as Surge sets the rest of the position when the wave is shown.
    Object& wave = builder.add_loose("wave", axis_x * lane.middle_x).set_yaw(180);
    wave.add<ModelView>(models::tidal_wave);
    wave.add<EffectView>(effects::wave_spray);
    wave.add<Surge>();
    return wave;
}

/// Only the pearl itself hurts at a touch, not the beam.
void add_laser(BossBuilder& builder, float side) {
    // Mirrored by side, which is -1 or 1: the part stands at x = -2.2 or 2.2 on the crab.
    const Vec3 foot{2.2f * side, 0.7f, 4.6f};
    Slime& part = builder.add_part(foot);
    // The laser's place is given in the crab's space, but the pearl is a child of the part. Taking
    // away the part's foot puts it back in the right spot, and the factor {side, 1, 1} mirrors it.
    Object& pearl = part.object().add_child("laser", models::crab_laser_place * Vec3{side, 1, 1} - foot);
    pearl.add<ModelView>(models::laser_pearl);
    pearl.add<Collider>(SphereCollider{0.45f}, masks::allies);
    auto& laser = pearl.add<Lasor_Crab>();
    laser.beam = pearl.add<LineView>(palette::ruby, 0.4f);
    laser.beam->local = true;
    laser.bhp = part.object().add_child("laser_hit").add<EffectView>(effects::laser_sparks).on_demand();
    // Loose, so the blast can be seen even when the part and its pearl are hidden.
    laser.Explosion = builder.add_loose("laser_blast");
    laser.Explosion->add<EffectView>(effects::laser_blast);
    // Each laser has its own three bats, so both can burst without sharing any.
    for (int bat = 0; bat < bats_per_laser; ++bat) laser.sel_exp.push_back(&builder.add_bat());
    part.LCrab = &laser;
}

crab_tornado& add_tornado(BossBuilder& builder, float x) {
    Object& tornado = builder.add_loose("tornado", layout::on_field(x, 12));
    tornado.add<ModelView>(models::waterspout).casts_shadow = false;
    tornado.add<EffectView>(effects::tornado_spray);
    return tornado.add<crab_tornado>();
}

}  // namespace

CrabBoss& build_crab(Scene& scene) {
    const BossBuilder::Identity identity{"crab", boss_name(boss_crab, scene.korean), models::crab,
                                         layout::on_field(12, 19.5f)};
    auto& crab = BossBuilder::add_object(scene, identity).add<CrabBoss>();
    BossBuilder builder(crab, identity);
    builder.add_announcement();
    crab.origin_Material = models::crab;
    crab.Buserke_Material = models::berserk_crab;
    crab.BuserKet = &builder.add_effect("rage", effects::boss_rage, {}, 4.5f);
    // Collected once, hidden beams included, so the towers must be built before the crab.
    crab.Tower_ = all_below<TowerBeam>(scene.root());

    // The crab is turned by 180, so side -1 lies at the higher x on the field. Fase2 ends up
    // holding the two laser parts first and the middle one last.
    for (const float side : {-1.f, 1.f}) add_laser(builder, side);
    builder.add_part({0, 1.2f, 3});
    // The inner pair comes first, 4 to either side of the crab's x of 12, and then the outer pair
    // at 7.5.
    for (const float x : {8.f, 16.f, 4.5f, 19.5f}) crab.Crab_Toarnado.push_back(&add_tornado(builder, x));
    crab.one_hand = {&builder.add_effect("slam", effects::boss_slam, {-2.2f, 0, 5}),
                     &builder.add_effect("quake", effects::boss_quake, {0, 0, 9})};
    for (const float x : {-2.2f, 2.2f})
        crab.Two_hand.push_back(&builder.add_effect("quake", effects::boss_quake, {x, 0, 5}, 1.5f));

    const char* caption = scene.tr("파도가 온다! 피하세요!", "A wave! Move away!");
    // Returns the address of an object that the scene keeps, so the pointer stays good after the
    // builder is gone.
    const auto add_warning = [&](const char* name, Lane lane) {
        auto& warning = builder.add_warning<Thnami>(name, lane, caption);
        warning.Shells = crab;
        return &warning.object();
    };
    // The high half's warning goes into Right_wave_Cnavas and its wave into left_wave, and for the
    // low half it is the other way round. Pair them by lane, not by the word in the name.
    crab.Right_wave_Cnavas = add_warning("warning_high", high_half);
    crab.left_wave = add_wave(builder, high_half);
    // The order of these calls sets the order in Button_move: low first, then high. Here false
    // sends the army to low x and true to high x.
    builder.add_move_button(BossBuilder::Side::low_x, [&crab] { crab.move_ally(false); });
    crab.left_wave_Cnavas = add_warning("warning_low", low_half);
    crab.Right_wave = add_wave(builder, low_half);
    builder.add_move_button(BossBuilder::Side::high_x, [&crab] { crab.move_ally(true); });
    return crab;
}

// The lich and the bone dragon.

#include "battle/allies/mateo.h"
#include "battle/bosses/bone_dragon.h"
#include "battle/bosses/dark_lightning.h"
#include "battle/bosses/drake_breath.h"
#include "battle/bosses/lava_attack.h"
#include "battle/bosses/lich_boss.h"
#include "battle/bosses/move_fire.h"
#include "battle/defences/heal_beam.h"
#include "battle/defences/passing_effect.h"
#include "battle/enemies/char_enemy.h"
#include "content/bosses/boss_effects.h"
#include "content/bosses/boss_models.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/line_view.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/bosses/boss_builder.h"
#include "scenes/enemies/enemy_builders.h"
#include "scenes/panels/portraits.h"

namespace {

using Attack = roster::WalkerKind::Attack;
using Side = BossBuilder::Side;

// The pools hold just what the hardest raid calls for. With more giants or drakes their phase would be skipped there
// too.
constexpr int bat_count = 24, mage_count = 33, warrior_count = 16, giant_count = 8;
constexpr int lava_pool_count = 4, explosions_per_drake = 2, hop_count = 3;

// Both bosses stand here, and the roosts of their bats and the ends of the lich's fire lanes are
// worked out from it.
constexpr Vec3 lair = layout::on_field(12, 19);
constexpr float minion_speed = 1.8f;

// The vector starts as `count` null slots, and the loop fills each through a reference to its
// pointer. Minions go under the master's parent, so they are siblings of the boss and not children
// that would move with it. Attack::magic alone gives a magic weapon; a blow or a sweep counts as
// melee.
std::vector<CharEnemy*> add_minions(Summoner& master, int count, const roster::WalkerKind& kind, float range) {
    const std::uint8_t weapon = kind.attack == Attack::magic ? roster::Stats::magic : roster::Stats::melee;
    std::vector<CharEnemy*> pool(count);
    for (CharEnemy*& minion : pool) {
        minion = &add_walker(*master.object().parent(), "minion", kind);
        minion->Raid = true;
        // This assigns the whole struct, so fields not named here take their defaults whatever
        // add_walker put in them. It has to come after that call.
        minion->unit = {.move_Speed = minion_speed, .Damage_Range = range, .Weapons_type = weapon};
    }
    return pool;
}

/// The bats set out from an arch over `roost`, in an order that spreads the few of an easy raid along all of it.
void add_host(BossBuilder& builder, Summoner& master, Vec3 roost) {
    for (int bat = 0; bat < bat_count; ++bat) {
        // As 7 and 24 share no factor, each bat gets a slot of its own: bats 0, 1, 2 and 3 take
        // slots 0, 7, 14 and 21. Dividing by 23 puts slot 0 at angle 0 and slot 23 at pi, the two
        // feet of the arch. A bat_count divisible by 7 would make bats share angles.
        const float angle = pi * float(bat * 7 % bat_count) / (bat_count - 1);
        master.Rich_magic.push_back(
            &builder.add_bat(roost + Vec3{7 * std::cos(angle), 3.5f * std::sin(angle), float(bat % 3)}));
    }
    master.Rich_Skel_Magic = add_minions(master, mage_count, {&models::skeleton_mage, Attack::magic}, 7);
    master.Rich_Skel_warrior = add_minions(master, warrior_count, {&models::bone_knight, Attack::blow, 1.8f}, 1.5f);
}

/// The move buttons leave with the mark on the ground, so that none is left over once the attack has come: nothing else
/// takes them away unless the player taps one.
class TakesTheButtons : public Component {
public:
    // add_relay sets this as soon as it adds the component, so it is there before the warning can
    // end.
    Required<Shell_crab> boss;

private:
    void on_disable() override { boss->Button_false(); }
};

// `index` is counted differently by the two bosses. The lich passes the slot of the fire in its
// list, where slot 0 is already taken, and the dragon passes a count that starts at 1 for the
// blizzard in slot 0.
Rich_wave& add_relay(BossBuilder& builder, Summoner& master, const char* name, Lane lane, int index,
                     const char* caption) {
    auto& relay = builder.add_warning<Rich_wave>(name, lane, caption);
    relay.Rich = master;
    relay.Rich_wa = index;
    relay.object().add<TakesTheButtons>().boss = master;
    return relay;
}

// The lich

template <class Bolt>
Bolt& add_bolt(BossBuilder& builder, Vec3 place, float width) {
    Object& object = builder.add_loose("lightning", place);
    auto& bolt = object.add<Bolt>();
    bolt.lRend = object.add<LineView>(palette::dark, width, LineStyle::lightning);
    return bolt;
}

// The main bolt gets the given place and the wider line. Its hops are separate loose objects, made
// at the default position, and are kept in the order they were made.
Black_Ele& add_lightning(BossBuilder& builder, Vec3 place) {
    auto& beam = add_bolt<Black_Ele>(builder, place, 0.35f);
    for (int hop = 0; hop < hop_count; ++hop) beam.A_chaing.push_back(&add_bolt<black_chain>(builder, {}, 0.2f));
    return beam;
}

// The start and end marks share the fire's x, so its track runs straight down one lane. `lair.z`
// has already been through on_field once and goes through it again here, so the track lines up
// with the boss only while on_field leaves z unchanged.
Move_fire& add_black_fire(BossBuilder& builder, float x, float speed) {
    Object& object = builder.add_loose("black_fire", layout::on_field(x, lair.z));
    object.add<EffectView>(effects::black_fire);
    auto& fire = object.add<Move_fire>();
    fire.Speed = speed;
    fire.start_end = {&builder.add_loose("fire_start", layout::on_field(x, lair.z - 1)),
                      &builder.add_loose("fire_end", layout::on_field(x, 1))};
    return fire;
}

Mateo_shot& add_dark_meteor(BossBuilder& builder, Vec3 place) {
    Object& object = builder.add_loose("meteor", place);
    object.add<ModelView>(models::boss_skull).scaled(0.6f).tint = palette::dark_light;
    object.add<TrailView>(effects::dark_meteor_trail);
    auto& meteor = object.add<Mateo_shot>();
    // The blast and the mark are loose objects of their own, not children of the meteor, so
    // neither is carried along as it falls. The mark lies 0.04 above the field, just over the
    // hazards at 0.03.
    meteor.Explosion = builder.add_loose("meteor_blast");
    meteor.Explosion->add<EffectView>(effects::dark_meteor_blast);
    meteor.Explosion->add<PassingEffect>();
    meteor.Mateo_warring = &builder.add_loose("meteor_mark", axis_y * (layout::field_y + 0.04f));
    meteor.Mateo_warring->add<GroundMark>(MarkShape::target, palette::red, 7.f).pulse = 2;
    return meteor;
}

/// The army holds a lane for only two seconds, so the warning is short and the fire is fast.
void add_lane_fires(BossBuilder& builder, LichBoss& lich) {
    // Six wide about these centres, the lanes cover 2.2 to 8.2, 8.9 to 14.9 and 15.5 to 21.5,
    // which leaves narrow gaps between them.
    constexpr float low_x = 5.2f, middle_x = 11.9f, high_x = 18.5f, width = 6;
    // Slot 0 is a slower fire in the middle lane that has no warning. It must be in the list
    // before the lanes are added, because they take their numbers from the size of the list.
    lich.Rich_BlackFire = {&add_black_fire(builder, middle_x, 2.5f)};
    const auto add_lane = [&](const char* name, float x) {
        // The size is read before the push below, so it equals the slot that the new fire will
        // take: 1 for high, 2 for low and 3 for middle.
        Rich_wave& relay = add_relay(builder, lich, name, {x, width}, int(lich.Rich_BlackFire.size()),
                                     lich.tr("검은 불꽃! 피하세요!", "Black fire! Move away!"));
        relay.duration = 2.8f;
        lich.Rich_BlackFire.push_back(&add_black_fire(builder, x, 5));
        return &relay.object();
    };
    lich.Right_wave_Cnavas = add_lane("warning_high", high_x);
    lich.left_wave_Cnavas = add_lane("warning_low", low_x);
    lich.Middle_wave_Cnavas = add_lane("warning_middle", middle_x);
    // move_allys has its own numbering, with 1 for low, 2 for high and 3 for middle. Sides 1 and 2
    // are therefore the reverse of the fire slots above, and the two must not be mixed.
    builder.add_move_button(Side::low_x, [&lich] { lich.move_allys(1); });
    builder.add_move_button(Side::middle, [&lich] { lich.move_allys(3); });
    builder.add_move_button(Side::high_x, [&lich] { lich.move_allys(2); });
}

// The bone dragon

/// Carries a drake in from behind its master, twice round the field, and away.
class BombingRun : public Component {
public:
    explicit BombingRun(float side) : side_(side) {}

private:
    // At 24 seconds for two laps, a lap takes 12 seconds. The coming share of 0.1 gives 2.4
    // seconds to fly in and as much to leave.
    static constexpr float duration = 24, laps = 2, coming_share = 0.1f;

    // The share of the run is a local of the routine, so a drake that is enabled again starts from
    // the beginning with nothing left over.
    void on_enable() override { start(fly()); }

    Vec3 place_at(float share) const {
        // `away` is 1 at both ends of the run and 0 between shares 0.1 and 0.9. At share 0 the
        // drake is at x 12 and z 39, that is 12 + 7 + 20. The argument of smooth reaches 5 halfway
        // and dips below 0 when fly looks ahead near the end, so this counts on smooth clamping
        // it. `side_` mirrors the loop and sets the two drakes 1.6 apart in height, which keeps
        // them clear of each other where their paths cross.
        const float angle = 2 * pi * laps * share, away = 1 - smooth(std::min(share, 1 - share) / coming_share);
        return {12 + side_ * 7 * std::sin(angle), 6.5f + side_ * 0.8f + 4 * away, 12 + 7 * std::cos(angle) + 20 * away};
    }

    Routine fly() {
        for (float share = 0; share < 1; share += frame_time() / duration) {
            // Looking at the place a hundredth of the run ahead turns the drake along its path
            // without working out a direction.
            object().set_position(place_at(share)).look_at(place_at(share + 0.01f));
            co_await next_frame();
        }
        hide();
    }

    float side_;
};

// Serves both the drakes' blasts and the lava pools. Each hazard is made at x and z 0, just above
// the field, and the caller keeps its address.
Lava_Attack& add_hazard(BossBuilder& builder, std::string name, const Effect& effect) {
    Object& object = builder.add_loose(std::move(name), axis_y * (layout::field_y + 0.03f));
    object.add<EffectView>(effect);
    return object.add<Lava_Attack>();
}

Thank& add_drake(BossBuilder& builder, float side) {
    Object& object = builder.add_loose("drake");
    object.add<ModelView>(models::bone_drake);
    object.add<BombingRun>(side);
    auto& drake = object.add<Thank>();
    // The animation sets the moment of the bombs: its "EXPs" event calls the drake. The handler
    // holds a reference, so the component must live as long as the animator on the same object.
    object.add<Animator>(models::bone_drake).on("EXPs", [&drake] { drake.EXPs(); });
    for (int count = 0; count < explosions_per_drake; ++count)
        drake.EXP.push_back(&add_hazard(builder, "drake_blast", effects::drake_blast));
    return drake;
}

// Unlike the hazards, the breath is a child of the dragon's body and follows it. `dragon.body`
// must therefore be set already. The flying breath starts 0.6 higher, tilts by 20 in place of 9,
// and has each of its three reach values 2 longer.
Drake_Breath& add_breath(BoneDragon& dragon, bool flying) {
    Object& object =
        dragon.body->object().add_hidden_child("breath", models::bone_dragon_mouth + axis_y * (flying ? 0.6f : 0));
    object.set_local_rotation(euler(flying ? 20 : 9, 0, 0)).add<EffectView>(effects::frost_breath);
    auto& breath = object.add<Drake_Breath>();
    breath.Bones = true;
    breath.Bones_fly = flying;
    breath.reach(flying ? std::array{4.f, 8.f, 12.f} : std::array{2.f, 6.f, 10.f});
    return breath;
}

void add_blizzards(BossBuilder& builder, BoneDragon& dragon) {
    const auto add_half = [&](const char* name, float x) {
        auto& blizzard = builder.add_loose("blizzard").add<Lava_Attack>();
        // Three areas, 7.5 apart along z, make up one half of the storm.
        for (const float z : {4.5f, 12.f, 19.5f}) {
            blizzard.lava.push_back(&blizzard.object().add_child("area", layout::on_field(x, z)));
            blizzard.lava.back()->add<EffectView>(effects::blizzard);
        }
        dragon.Blizzards.push_back(&blizzard);
        // The width comes from the radius of the blizzard itself, so the marked lane keeps up if
        // that radius changes. The blizzard is already in the list when its size is read, which
        // makes the numbers 1 and 2.
        Rich_wave& relay =
            add_relay(builder, dragon, name, {x, 2 * Lava_Attack::blizzard_radius}, int(dragon.Blizzards.size()),
                      dragon.tr("눈보라! 피하세요!", "Blizzard! Move away!"));
        relay.Breath = relay.Blizzard = true;
        relay.duration = 4;
        return &relay.object();
    };
    dragon.left_wave_Cnavas = add_half("warning_low", 6);
    dragon.Right_wave_Cnavas = add_half("warning_high", 18);
    for (const Side side : {Side::low_x, Side::high_x}) {
        // `side` is copied because the loop variable is gone by the time of a tap. The tap puts
        // the buttons away itself, and TakesTheButtons covers the attack that comes with no tap.
        builder.add_move_button(side, [&dragon, side] {
            dragon.move_ally(side == Side::high_x);
            dragon.Button_false();
        });
    }
}

}  // namespace

LichBoss& build_lich(Scene& scene) {
    const BossBuilder::Identity identity{"lich", boss_name(boss_lich, scene.korean), models::lich, lair};
    auto& lich = BossBuilder::add_object(scene, identity).add<LichBoss>();
    BossBuilder builder(lich, identity);
    builder.add_announcement();
    builder.add_effect("aura", effects::lich_aura).show();
    lich.ward = &lich.object().add_child("ward");
    lich.ward->add<ModelView>(models::lich_ward).scaled(3.9f).casts_shadow = false;
    for (const float x : {-0.9f, 0.9f}) builder.add_part({x, 1.4f, 1.6f}, 1.5f);
    // Gathers the LowPolyHear that stand under the root at this moment, so those the lich is to
    // know of must be built before it.
    lich.Tower_ = all_below<LowPolyHear>(scene.root());

    add_host(builder, lich, lair + axis_y * 2.5f);
    lich.Rich_buha = add_minions(lich, giant_count, {&models::bone_giant, Attack::sweep, 2.8f}, 2.2f);
    // From its free hand and from the stone of its staff.
    for (const Vec3& source : {Vec3{-2.05f, 3.1f, 1.8f}, Vec3{2.05f, 6, 1.65f}})
        lich.Rich_ele.push_back(&add_lightning(builder, lich.object().to_world(source)));
    // These are world coordinates and do not go through on_field, unlike most places here.
    for (const float x : {5.f, 10.f, 14.f, 19.f}) lich.Rich_Mateo.push_back(&add_dark_meteor(builder, {x, 13, 24}));
    add_lane_fires(builder, lich);
    return lich;
}

// The dragon shares its bats, mages and warriors with the lich through add_host, but has no
// giants. Its blasts, pools and blizzards are all made here in advance and reached later through
// the dragon's lists.
BoneDragon& build_bone_dragon(Scene& scene) {
    const BossBuilder::Identity identity{"bone_dragon", boss_name(boss_bone_dragon, scene.korean), models::bone_dragon,
                                         lair};
    auto& dragon = BossBuilder::add_object(scene, identity).add<BoneDragon>();
    BossBuilder builder(dragon, identity);
    builder.add_announcement();
    dragon.dockack = builder.add_loose("landing", lair + axis_y * 0.1f);
    dragon.trans_two = &builder.add_loose("search_centre", layout::on_field(12, 14));
    for (const float x : {-1.4f, 1.4f}) {
        builder.add_part({x, 1, 2.6f}, 1.5f);
        dragon.one_hand.push_back(
            &builder.add_effect("slam", x < 0 ? effects::boss_slam : effects::boss_quake, {x, 0.3f, 4}));
    }

    add_host(builder, dragon, lair + Vec3{0, 4, 2});
    // Two separate breaths, one for the ground and one for the air, each with its own tilt and
    // reach fixed when it is made.
    dragon.Breath = add_breath(dragon, false);
    dragon.FlyBreath = add_breath(dragon, true);
    for (const float side : {-1.f, 1.f}) dragon.drakes.push_back(&add_drake(builder, side));
    for (int pool = 0; pool < lava_pool_count; ++pool) {
        // Only the model is raised, by 0.015 for the last of the four pools; the hazards
        // themselves share one height.
        dragon.lava_pools.push_back(&add_hazard(builder, "lava", effects::lava_bubbles));
        // Each lies a little higher than the last, so that pools which overlap do not flicker.
        dragon.lava_pools.back()->object().add<ModelView>(models::lava_pool).scaled(Lava_Attack::lava_radius).offset.y =
            0.005f * float(pool);
    }
    add_blizzards(builder, dragon);
    return dragon;
}

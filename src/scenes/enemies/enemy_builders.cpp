/*
 * Assembles single enemies from roster kinds: slimes, walkers, flyers, siege engines and the hit
 * zones of bosses. Except for boss parts, each goes through make_enemy, which sets scale, layer
 * and tag, then adds collider, model, health bar and effects; the calling builder then adds
 * weapons or passengers. Sizes are given in world units and divided by the object's scale where
 * they are attached to it. The object must therefore have its scale before anything is fitted, and
 * its position before passengers are seated. Death effects, splashes and hexes go under
 * loose_parts, so that hiding an enemy does not cut them short.
 */
#include "scenes/enemies/enemy_builders.h"

#include "battle/bosses/bat_attack.h"
#include "battle/defences/electric.h"
#include "battle/enemies/char_enemy.h"
#include "battle/enemies/enemy_hp.h"
#include "battle/enemies/enemy_missiles.h"
#include "battle/enemies/siege_engines.h"
#include "battle/enemies/slime.h"
#include "battle/enemies/slime_splatter.h"
#include "content/defences/effects.h"
#include "content/effects/common.h"
#include "content/enemies/enemy_effects.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"
#include "scenes/enemies/enemies.h"

namespace {

using Attack = roster::WalkerKind::Attack;
using Role = roster::EngineKind::Role;

constexpr float ghost_hover = 0.25f;
constexpr float catapult_scale = 0.2f;  // puts the rock's resting place in the cup
constexpr int bolts_per_ballista = 5;
constexpr float ram_bump_damage = 2;

/// An enemy's look and bulk. Lengths are in the world, whatever its object's scale.
struct Body {
    const Model& model;
    int tag;
    float scale;
    float height;
    float radius;
    const Effect& death;
    Colour dye{};
};

/// A hidden child whose own scale in the world is 1.
Object& add_fitting(Object& enemy, std::string name, Vec3 offset = {}) {
    // Dividing both offset and scale cancels the enemy's own scale. For a drake of 1.6, a height
    // of 1.05 becomes 0.656 locally, which is 1.05 again in the world. Reads x alone, so the scale
    // must be uniform and already set.
    const float scale = enemy.scale().x;
    return enemy.add_hidden_child(std::move(name), offset / scale).set_local_scale(1 / scale);
}

Object& add_effect(Object& object, const Effect& effect, float scale, Colour dye = {}) {
    object.add<EffectView>(effect, dye).scaled(scale);
    return object;
}

EnemyHP& add_canvas(Object& enemy, const Body& body) {
    // The canvas sits 1 below the top and the bar 1.3 above the canvas, so the bar floats 0.3 over
    // the enemy's head: for a height of 1.1, at 0.1 + 1.3 = 1.4.
    Object& canvas = add_fitting(enemy, "canvas", axis_y * (body.height - 1));
    EnemyHP& health = canvas.add<EnemyHP>();
    health.bar = canvas.add_child("bar", axis_y * 1.3f).add<HealthBar>(HealthBar::foe, 0.3f + body.radius);
    return health;
}

template <class Enemy>
Enemy& make_enemy(Object& object, const Body& body) {
    // The scale comes first, because add_fitting reads it for the canvas and the poison effect
    // below.
    object.set_local_scale(body.scale).set_layer(Battle_layer::enemy).tag = body.tag;
    Enemy& enemy = object.add<Enemy>();
    object.add<Lighting>();
    // The collider scales with the object, hence the division. A walker of size 2 has radius 0.84,
    // stored as 0.42. The centre lies 0.7 of the radius up, so the sphere reaches a little below
    // the object's origin.
    object.add<Collider>(SphereCollider{body.radius / body.scale, axis_y * (0.7f * body.radius / body.scale)});
    object.add<Animator>(body.model);
    // The object stands at unit height, so the model is lowered by the gap to meet the field.
    object.add<ModelView>(body.model, body.dye)
        .lowered((layout::unit_y - layout::field_y) / body.scale)
        .turned(body.tag == Battle_tag::Orc ? 0 : 180);

    const float bulk = 2 * body.radius;
    enemy.trans_canvas = &add_canvas(object, body);
    enemy.particle_Poison = &add_effect(add_fitting(object, "poison"), effects::poisoned, bulk);
    // The square root tempers the growth: a bulk of 4 gives a death effect of scale 2. The dye is
    // passed on for slimes alone; others keep the effect's own colours.
    enemy.particle_Death = &add_effect(loose_parts(object.scene()).add_hidden_child("death"), body.death,
                                       std::sqrt(bulk), body.tag == Battle_tag::Slime ? body.dye : Colour{});
    return enemy;
}

void arm_with_bow(CharEnemy& archer) {
    // A plain child, so the bow's place grows with the archer, while the arrow is a fitting and
    // keeps its world size.
    archer.Bow_pos = &archer.object().add_child("bow", {0, 0.5f, 0.35f});
    Object& arrow = add_fitting(archer.object(), "arrow");
    arrow.add<ModelView>(models::enemy_arrow);
    arrow.add<TrailView>(palette::foe_red.with_alpha(0.5f), 0.06f, 0.15f);
    arrow.add<Collider>(SphereCollider{0.15f}, masks::allies);
    archer.notreal_arrow = &arrow.add<Arrow_shoot>();
}

void arm_with_magic(CharEnemy& mage, float size) {
    // Both hang outside the mage, so a hex in flight and its burst go on when the mage is hidden.
    // Since they do not inherit the mage's scale, `size` is passed to them.
    Object& loose = loose_parts(mage.scene());
    Object& ball = add_effect(loose.add_hidden_child("hex"), effects::hex_ball, size);
    ball.add<TrailView>(palette::dark.with_alpha(0.7f), 0.2f * size);
    mage.Magic_item = &ball.add<flyMagic>();
    mage.Magic_item->Explosion = add_effect(loose.add_hidden_child("hex burst"), effects::dark_burst, size);
}

void load_rock(AttackWall_gongsung& catapult, bool burning) {
    Object& rock = add_fitting(catapult.object(), "rock");
    rock.add<ModelView>(models::enemy_rock, burning ? palette::lava : palette::rock_dark).glow = burning ? 0.7f : 0;
    rock.add<Collider>(SphereCollider{0.3f}, masks::wall);
    catapult.realRock = rock.add<AttackWall_rock>();
    catapult.realRock->dust = rock.add_hidden_child("dust");
    catapult.realRock->dust->add<TrailView>(burning ? effects::fire : effects::dust_trail, 0.6f);
}

void load_bolts(Anemy_Balista& ballista) {
    // The loaded bolt is for show and has no collider; the five hidden ones are those that fly.
    // They can be plain children because a ballista's scale is 1.
    ballista.notBolt = ballista.object().add_child("loaded bolt", {0, 0.74f, -0.2f}).set_yaw(180);
    ballista.notBolt->add<ModelView>(models::enemy_bolt);
    for (int i = 0; i < bolts_per_ballista; ++i) {
        Object& bolt = ballista.object().add_hidden_child("bolt");
        bolt.add<ModelView>(models::enemy_bolt);
        bolt.add<Collider>(SphereCollider{0.15f});
        ballista.realBolt.push_back(&bolt.add<flyBolt>());
    }
}

void fit_ram_head(AttackWall_gongsung2& ram) {
    Object& head = ram.object().add_child("head", {0, 0.55f, -1.3f});
    head.add<Collider>(SphereCollider{0.4f}, masks::wall);
    head.add<Ram_ppole>(ram_bump_damage);
}

void board_slimes(AttackWall_gongsung2& carrier, int count) {
    carrier.Gate = true;
    for (int i = 0; i < count; ++i) {
        // Seats form an even ring that widens with the count: four passengers sit at 0, 90, 180
        // and 270 degrees, 0.9 from the middle. With no passengers the loop does not run, so
        // nothing is divided by 0.
        const Vec3 seat = euler(0, 360.f * float(i) / float(count), 0) * axis_z * (0.5f + 0.1f * float(count));
        const roster::SlimeKind kind{&models::horned_slime, Slime_colour(i % 8 + 1)};
        carrier.gate_enemy.push_back(&add_slime(carrier.object(), "passenger", kind, carrier.position() + seat));
    }
}

}  // namespace

Slime& add_slime(Object& parent, std::string name, const roster::SlimeKind& kind, Vec3 home) {
    // A slime without a colour is a ghost: it hovers 0.25 above its home and gets no splash, so
    // code that uses `Decal` must allow for that.
    const bool ghost = kind.colour == Slime_colour::none;
    Object& object = parent.add_hidden_child(std::move(name)).set_position(home + axis_y * (ghost ? ghost_hover : 0));
    Slime& slime = make_enemy<Slime>(object, {*kind.model, Battle_tag::Slime, kind.size, kind.size, kind.size / 2,
                                              effects::slime_burst, slime_dye(kind.colour)});
    slime.ghoast = ghost;
    if (!ghost) slime.Decal = &add_splatter(loose_parts(parent.scene()), kind.colour, kind.size);
    return slime;
}

slime_Splatter& add_splatter(Object& parent, Slime_colour colour, float size) {
    Object& splash = parent.add_hidden_child("splash");
    splash.add<GroundMark>(MarkShape::splat, slime_dye(colour), 1.4f * size);
    return splash.add<slime_Splatter>(colour);
}

CharEnemy& add_walker(Object& parent, std::string name, const roster::WalkerKind& kind) {
    Object& object = parent.add_hidden_child(std::move(name)).set_position(layout::enemy_gate);
    CharEnemy& walker =
        make_enemy<CharEnemy>(object, {*kind.model, Battle_tag::Orc, kind.size, 1.1f * kind.size,
                                       std::max(0.5f, 0.42f * kind.size), effects::walker_death, kind.dye});
    walker.Giant = kind.attack == Attack::sweep;
    if (kind.attack == Attack::arrow) arm_with_bow(walker);
    if (kind.attack == Attack::magic) arm_with_magic(walker, kind.size);
    return walker;
}

CharEnemy& add_flyer(Object& island, bool drake) {
    CharEnemy& flyer = drake ? add_walker(island, "drake", {.model = &models::sky_drake, .size = 1.6f})
                             : add_walker(island, "bat", {.model = &models::vampire_bat, .size = 1.4f});
    // Replaces the layer that make_enemy set, so this must come after add_walker.
    flyer.object().set_layer(Battle_layer::flyer);
    flyer.gate = true;
    flyer.drake = drake;
    if (drake) {
        flyer.Breath_Particle = &add_fitting(flyer.object(), "breath", {0, 1.05f, 1.3f});
        add_effect(flyer.Breath_Particle->set_local_rotation(euler(30, 0, 0)), effects::drake_fire, 0.7f);
    } else {
        flyer.Breath_Particle = &add_fitting(flyer.object(), "swarm");
        flyer.Breath_Particle->add<ModelView>(models::bat_swarm);
        flyer.Breath_Particle->add<bat_attack>();
    }
    return flyer;
}

SiegeEngine& add_engine(Object& pool, std::string name, const roster::EngineKind& kind) {
    // Holder and engine share a name and both start hidden, so both must be shown for the engine
    // to appear. The position goes to the engine, not the holder.
    Object& object = pool.add_hidden_child(name).add_hidden_child(name).set_position(layout::enemy_gate);
    Body body{*kind.model, Battle_tag::veh, 1, kind.height, 0.6f + 0.15f * kind.height, effects::engine_wreck};
    if (kind.role == Role::catapult) {
        body.scale = catapult_scale;
        auto& catapult = make_enemy<AttackWall_gongsung>(object, body);
        // The object is shrunk to 0.2, so the model is enlarged 5 times to look its full size.
        object.need<ModelView>().scaled(1 / catapult_scale);
        load_rock(catapult, kind.burning);
        return catapult;
    }
    if (kind.role == Role::ballista) {
        auto& ballista = make_enemy<Anemy_Balista>(object, body);
        load_bolts(ballista);
        return ballista;
    }
    auto& engine = make_enemy<AttackWall_gongsung2>(object, body);
    // Any role that is not a catapult, ballista or carrier gets a ram head.
    kind.role == Role::carrier ? board_slimes(engine, kind.passengers) : fit_ram_head(engine);
    return engine;
}

// Skips make_enemy, so a part has no health bar, model or effects of its own, and its object keeps
// the layer it came with.
Slime& make_boss_part(Object& object, const SphereCollider& zone) {
    object.tag = Battle_tag::Slime;
    object.add<Collider>(zone);
    object.add<Lighting>();
    Slime& part = object.add<Slime>();
    part.Raid = true;
    part.unit.scale_type = Unit::boss_part;
    return part;
}

Unit unit_of(const roster::Stats& stats) {
    // Filled in by position, so the values must stay in the order of the fields in Unit.
    return {stats.health, stats.damage, 0, stats.range, stats.weapon, stats.size_class};
}

/*
 * Builds the wave gate and what it sends out: pools of enemies by size, sky islands with flyers,
 * the enemy island with its slime catapults, stumps that hold smaller stumps, the gold monster and
 * the damage numbers. Everything that fights is made once, up front and hidden, and the gate keeps
 * pointers to it. The enemies come from the builders in enemy_builders; this code decides how many
 * there are, where they hang and which gate field holds them. Stats go to the gate apart from the
 * enemies, as the pool builders do not set them.
 */
#include "scenes/enemies/enemies.h"

#include "battle/enemies/char_enemy.h"
#include "battle/enemies/damage_number.h"
#include "battle/enemies/enemy_gate.h"
#include "battle/enemies/grandel_island.h"
#include "battle/enemies/island_attack.h"
#include "battle/enemies/slime.h"
#include "battle/enemies/slime_gongsung.h"
#include "content/effects/common.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/animation/animator.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/health_bar.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/floating_text.h"
#include "scenes/enemies/enemy_builders.h"

namespace {

constexpr int sky_island_count = 6;
constexpr int flyers_per_island = 4;
constexpr int catapult_count = 30;
constexpr int slimes_per_catapult = 15;
constexpr int stump_count = 6;
constexpr int stump_generations = 2;
constexpr int children_per_stump = 2;
constexpr int plain_number_count = 150;
constexpr int critical_number_count = 20;
constexpr Vec3 gold_monster_place{12, layout::unit_y, 11};

/// Marks the object that `loose_parts` returns.
class LooseParts : public Component {};

/// Slimes are not placed at spawn, so each has a home of its own on the spawning ground.
Object* add_pool(Object& gate, const roster::Pool& entry, Random& scatter) {
    // The kind held by the entry's variant picks the builder, so a pool holds one sort of enemy. A
    // new alternative in the variant needs a branch here, or std::get throws. A count of 0 gives
    // an empty pool.
    Object& pool = gate.add_child(fmt::format("{} pool", entry.name));
    for (int i = 0; i < entry.count; ++i) {
        if (const auto* slime = std::get_if<roster::SlimeKind>(&entry.kind))
            add_slime(pool, entry.name, *slime,
                      gate.position() + Vec3{scatter.range(-7.5f, 7.5f), 0, scatter.range(-2.f, 2.f)});
        else if (const auto* walker = std::get_if<roster::WalkerKind>(&entry.kind))
            add_walker(pool, entry.name, *walker);
        else
            add_engine(pool, entry.name, std::get<roster::EngineKind>(entry.kind));
    }
    return &pool;
}

void add_pools(Enemy_Gate& gate) {
    // One generator serves the pools in turn, so slimes of different pools do not repeat the same
    // scatter.
    Random scatter;
    const auto pool_of = [&](const roster::Pool& entry) { return add_pool(gate.object(), entry, scatter); };
    for (int kind = 0; Enemy_pool * &pool : gate.scale_1) pool = pool_of(roster::small_pool(kind++));
    // These copies write over existing slots and do not grow the target, so each gate array needs
    // at least as many slots as its roster table has rows. The row's place in the table becomes
    // its index in the gate.
    std::ranges::transform(roster::middle_pools, gate.scale_2.begin(), pool_of);
    std::ranges::transform(roster::large_pools, gate.scale_3.begin(), pool_of);
    std::ranges::transform(roster::siege_pools, gate.scale_4.begin(), pool_of);
    std::ranges::transform(roster::tower_pools, gate.SigeTower_info.begin(), pool_of);

    std::ranges::transform(roster::small_stats, gate.scale1_unit.begin(), unit_of);
    std::ranges::transform(roster::middle_stats, gate.scale2_unit.begin(), unit_of);
    std::ranges::transform(roster::large_stats, gate.scale3_unit.begin(), unit_of);
    std::ranges::transform(roster::siege_stats, gate.scale4_unit.begin(), unit_of);
    gate.gate_unit = unit_of(roster::carried_slime_stats);
}

// Builds a stump and, by recursion, those it holds. With 2 generations the sizes are 2.2, 1.65 and
// 1.1, and one call makes 1 + 2 + 4 = 7 stumps. They are siblings in `pack`, not children of each
// other, so a small stump does not inherit a big one's scale or visibility. `leaves` is indexed by
// bark and needs an entry for each value used.
CharEnemy& add_stump(Object& pack, CharEnemy::Bark bark, int generations) {
    constexpr Colour leaves[] = {palette::laser, palette::leaf_dark, palette::fire};
    const float size = 1.1f + 0.55f * float(generations);
    CharEnemy& stump = add_walker(pack, "stump", {.model = &models::stump, .size = size, .dye = leaves[int(bark)]});
    stump.stump = true;
    stump.color_stump = bark;
    for (int i = 0; generations > 0 && i < children_per_stump; ++i)
        stump.stump_s.push_back(&add_stump(pack, bark, generations - 1));
    return stump;
}

Grandel_Island& add_sky_island(Object& parent) {
    Object& object = parent.add_hidden_child("sky island").set_position(layout::sky_island_start.centre);
    object.add<ModelView>(models::sky_island).casts_shadow = false;
    auto& island = object.add<Grandel_Island>();
    island.gate_unit = unit_of(roster::flyer_stats);
    // Lies straight below the island at unit height, but as its child, so it moves along with it.
    island.shadow = object.add_hidden_child("shadow").set_position(with_y(object.position(), layout::unit_y));
    island.shadow->add<GroundMark>(MarkShape::shadow, palette::black.with_alpha(0.4f), 4.5f);
    // Even numbers are drakes and odd ones bats: two of each per island.
    for (int i = 0; i < flyers_per_island; ++i) island.Enemys_1.push_back(&add_flyer(object, i % 2 == 0));
    return island;
}

Slime_Gongsung& add_slime_catapult(Object& island, Object& ammunition, int index) {
    // The index modulo 3 gives x offsets of -1.7, 0 and 1.7, so the 30 catapults share three
    // places, ten to each.
    Object& object = island.add_hidden_child("slime catapult", {1.7f * float(index % 3 - 1), 0, -1.7f}).set_yaw(180);
    object.add<Animator>(models::slime_catapult);
    object.add<ModelView>(models::slime_catapult);
    auto& catapult = object.add<Slime_Gongsung>();
    catapult.trans = island;
    catapult.Slime_pos = object.add_child("cup", {0, 2.2f, 0});
    catapult.gate_unit = unit_of(roster::flung_slime_stats);
    for (int i = 0; i < slimes_per_catapult; ++i) {
        // Colours run from 1 to 8 and start one further for each catapult: catapult 7 begins with
        // 8, then goes on with 1.
        const roster::SlimeKind kind{.colour = Slime_colour((index + i) % 8 + 1), .size = 0.9f};
        catapult.realRock.push_back(&add_slime(ammunition, "flung slime", kind, layout::enemy_gate));
    }
    return catapult;
}

void add_enemy_island(Enemy_Gate& gate) {
    Object& island = gate.scene().add("Move_Island", layout::enemy_island);
    island.add<ModelView>(models::enemy_island);
    gate.Move_Island = island;

    gate.Attack_island = &island.add<Island_attack>();
    gate.Attack_island->Explos = gate.object().add_hidden_child("island blast");
    gate.Attack_island->Explos->add<EffectView>(effects::explosion).scaled(3);

    // The slimes hang under the gate, not the island, so they do not move with the island once
    // flung.
    Object& ammunition = gate.object().add_child("flung slimes");
    for (int i = 0; i < catapult_count; ++i) gate.islance_veh.push_back(&add_slime_catapult(island, ammunition, i));
}

CharEnemy& add_gold_monster(Object& parent) {
    CharEnemy& monster = add_walker(parent, "gold monster", {.model = &models::gold_monster, .size = 3});
    // Replaces the gate position that add_walker gave it.
    monster.object().set_position(gold_monster_place).set_yaw(135);
    monster.object().add_child("glitter").add<EffectView>(effects::sparkle);
    monster.Gold_enemy = true;
    monster.unit = {.HP = 1e11f, .scale_type = Unit::large};
    // Undoes what make_enemy set, so this monster has no poison effect to show. Code that uses the
    // pointer must allow for null.
    monster.particle_Poison = nullptr;
    monster.Gage_bar = &monster.object().add_child("gauge", axis_y * 1.4f).add<HealthBar>(palette::gold, 3.5f);
    monster.Gage_bar->drawn_when_full = true;
    return monster;
}

std::vector<DamageNumber*> add_numbers(Object& gate, int count, Colour colour) {
    std::vector<DamageNumber*> numbers;
    for (int i = 0; i < count; ++i) {
        Object& number = gate.add_hidden_child("damage number");
        auto& text = number.add<FloatingText>();
        text.style.colour = colour;
        text.gives_way = true;
        numbers.push_back(&number.add<DamageNumber>());
    }
    return numbers;
}

}  // namespace

Object& loose_parts(Scene& scene) {
    // Made on first use and found again by its marker, so callers share one parent whichever of
    // them comes first.
    if (const auto* parts = scene.find_sole<LooseParts>()) return parts->object();
    return scene.add("loose enemy parts").add<LooseParts>().object();
}

void build_enemies(Scene& scene) {
    // The gate gets its place here, before add_pools, because slime homes are worked out from the
    // gate's position.
    Object& object = scene.add("Enemy_Gate", layout::enemy_gate);
    auto& gate = object.add<Enemy_Gate>();
    add_pools(gate);
    add_enemy_island(gate);
    for (int i = 0; i < sky_island_count; ++i) gate.Sky_Island.push_back(&add_sky_island(object));
    Object& stumps = object.add_child("stump pack");
    for (int i = 0; i < stump_count; ++i)
        gate.stump_s.push_back(&add_stump(stumps, CharEnemy::Bark(i % 3), stump_generations));
    gate.Gold_monster = add_gold_monster(object);
    // The number of texts is fixed: 150 plain and 20 critical, in separate lists because their
    // colours differ.
    gate.Damage_T = add_numbers(object, plain_number_count, palette::white);
    gate.cri_Damage_T = add_numbers(object, critical_number_count, palette::fire_light);
    build_wave_screen(scene, gate);
}

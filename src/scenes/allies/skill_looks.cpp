/*
 * Builds the visible side of shots and skills: effects, models and trails are put together here,
 * while the class that drives each object is added by the caller or by the header's templates.
 * Almost everything starts from effect_on(), which makes a hidden child, so nothing is seen until
 * the object is shown. Whatever must move with a unit is made under that unit, and the rest goes
 * under loose_. For swords, dress() also fills the fields through which the sword finds its impact
 * effects and marker.
 */
#include "scenes/allies/skill_looks.h"

#include "battle/allies/mateo.h"
#include "content/allies/skill_effects.h"
#include "content/allies/skill_models.h"
#include "content/kit/palette.h"
#include "content/world/layout.h"
#include "platform/visuals/effect_view.h"
#include "platform/visuals/ground_mark.h"
#include "platform/visuals/model_view.h"
#include "platform/visuals/trail_view.h"

namespace {

/// The first five fall at grade 2.
constexpr Vec3 sword_markers[]{{0, 0, 0},    {2.6f, 0, -2.4f}, {-2.8f, 0, 2.8f}, {2.4f, 0, 2.2f}, {-3, 0, -2.2f},
                               {0, 0, 4.6f}, {4.8f, 0, -0.4f}, {-5.4f, 0, 0.6f}, {0.4f, 0, -4.6f}};
// Added to a marker to give the place where that sword starts: the marker {2.6, 0, -2.4} gives
// {2.6, 7, -2.4}.
constexpr Vec3 sword_start{0, 7, 0};

constexpr Vec3 tornado_places[]{{3.6f, 0, -3.6f}, {-3.6f, 0, -3}, {3.2f, 0, 2.4f}, {-3.8f, 0, 4}, {0, 0, 0}};

}  // namespace

Object& SkillLooks::effect_on(Object& parent, const Effect& effect, Vec3 offset, float scale) {
    // The object is called by what follows the first slash, so "a/b" gives "b". Without a slash,
    // find() gives npos, npos + 1 wraps round to 0, and the whole name is kept.
    Object& object = parent.add_hidden_child(effect.name().substr(effect.name().find('/') + 1), offset);
    object.add<EffectView>(effect).scaled(scale);
    return object;
}

Object& SkillLooks::spell(float size) const {
    Object& orb = effect(effects::spell_orb, size);
    // The trail's 0.22 grows with the orb, to 0.33 at size 1.5, while the last value stays the
    // same at every size.
    orb.add<TrailView>(palette::arcane.with_alpha(0.8f), 0.22f * size, 0.3f);
    return orb;
}

Object& SkillLooks::spell_burst(float size) const {
    return effect(effects::spell_burst, size);
}

Object& SkillLooks::healing_spell() const {
    Object& orb = effect(effects::healing_orb);
    orb.add<TrailView>(palette::heal.with_alpha(0.8f), 0.18f, 0.35f);
    return orb;
}

Object& SkillLooks::bullet(float size) const {
    Object& shot = loose_.add_hidden_child("bullet");
    shot.add<ModelView>(models::bullet, palette::fire_light).scaled(size).casts_shadow = false;
    shot.add<TrailView>(palette::lightning.with_alpha(0.8f), 0.1f * size, 0.14f);
    return shot;
}

Object& SkillLooks::bullet_lightning() const {
    return effect(effects::bullet_lightning);
}

Object& SkillLooks::burning_rock(Object& parent, float size) const {
    Object& rock = parent.add_hidden_child("meteor");
    rock.add<ModelView>(models::meteor).scaled(size);
    rock.add<TrailView>(effects::meteor_tail, size);
    return rock;
}

Object& SkillLooks::meteor_blast(float size) const {
    return effect(effects::meteor_blast, size);
}

// Both effects go under loose_ and not under the sword, so they neither move with it nor vanish
// when it is hidden. Each sword has its own pair, so two impacts can overlap.
void SkillLooks::give_impact(FallingSword& sword, float size) const {
    sword.Particle = effect(effects::sword_flash, size).need<EffectView>();
    sword.Particle2 = effect(effects::sword_dust, size).need<EffectView>();
}

void SkillLooks::dress(SmallSword& sword) const {
    sword.object().add<ModelView>(models::small_sword);
    sword.object().add<TrailView>(palette::friend_light.with_alpha(0.7f), 0.3f);
    give_impact(sword, 1);
}

// The index must lie within sword_markers. giant_swords() counts by GiantSword::timings, so the
// two arrays have to stay equally long. The sword also needs a parent, because its marker becomes
// its sibling and stays put while the sword falls.
void SkillLooks::dress(GiantSword& sword, int index) const {
    Object& object = sword.object();
    object.set_local_position(sword_markers[index] + sword_start);
    // It stops half a unit short of its marker.
    object.add<ModelView>(models::giant_sword).lowered(0.45f).turn = {5.f * float(index % 3 - 1),
                                                                      25.f * float(index % 2), 0};
    object.add<TrailView>(palette::sapphire.with_alpha(0.6f), 0.9f, 0.5f);
    sword.cube = object.parent()->add_hidden_child("marker", sword_markers[index]);
    sword.cube->add<GroundMark>(MarkShape::rune, palette::sapphire, 3).spin = 90;
    give_impact(sword, 2.6f);
}

// The ring is shown and its tornadoes are hidden. tornadoes() adds the wind class to every child
// of the ring, so nothing else may be put under it.
Object& SkillLooks::tornado_ring() const {
    Object& ring = pool("tornadoes");
    for (const Vec3& place : tornado_places)
        effect_on(ring, effects::tornado_dust, place).add<ModelView>(models::tornado).casts_shadow = false;
    return ring;
}

// A count of zero or less gives an empty pool.
Object& SkillLooks::burst_pool(int weapon, int count) const {
    Object& bursts = pool("weapon_bursts");
    while (count-- > 0) effect_on(bursts, effects::weapon_burst(weapon), layout::field.centre);
    return bursts;
}

// Grade 2 has its own look, and any other value gets the greater one at 1.4 times the size.
Object& SkillLooks::shield_ward(Object& hero, int grade) {
    Object& ward = effect_on(hero, effects::ward_light, {}, grade == 2 ? 1 : 1.4f);
    ward.add<ModelView>(grade == 2 ? models::shield_ward : models::great_shield_ward);
    return ward;
}

// Unlike the ward this goes under loose_, so it does not follow the hero.
Object& SkillLooks::burning_field(int grade) const {
    return effect(grade == 2 ? effects::burning_field : effects::great_burning_field);
}

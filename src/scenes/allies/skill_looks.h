#pragma once

#include "battle/allies/skill_motions.h"

class Effect;
class Mateo_shot;

/// Makes the troops' shots and skills, hidden and fully dressed, for whichever class a game mode derives from those of
/// battle/allies/skill_motions.h:
///
///     const SkillLooks looks(scene.add("shots"));
///     auto& meteor = looks.meteor<Mateo_shot>(SkillLooks::hero_meteor);
///
/// Whatever has no parent named goes under `loose`, which stays at the world's origin.
class SkillLooks {
public:
    static constexpr float small_meteor = 0.7f, hero_meteor = 1.5f;

    explicit SkillLooks(Object& loose) : loose_(loose) {}

    /// A shown object for a pool's members.
    Object& pool(std::string name) const { return loose_.add_child(std::move(name)); }
    Object& effect(const Effect& effect, float scale = 1) const { return effect_on(loose_, effect, {}, scale); }
    static Object& effect_on(Object& parent, const Effect& effect, Vec3 offset = {}, float scale = 1);

    // Add the shot's own class to these.
    Object& spell(float size = 1) const;
    Object& spell_burst(float size = 1) const;
    Object& healing_spell() const;
    Object& bullet(float size = 1) const;
    Object& bullet_lightning() const;
    Object& burning_rock(Object& parent, float size) const;

    template <class Shot>
    Shot& meteor(float size, Object* parent = nullptr) const {
        return with_blast(burning_rock(parent ? *parent : loose_, size).template add<Shot>(), size);
    }

    template <class Sword>
    Sword& small_sword(Object& parent) const {
        Sword& sword = parent.add_hidden_child("sword").add<Sword>();
        dress(sword);
        return sword;
    }

    /// All nine, over their markers around one new parent. Put that on the ground where they are to fall.
    template <class Sword>
    std::vector<Sword*> giant_swords() const {
        Object& ring = pool("giant_swords");
        std::vector<Sword*> swords;
        for (int i = 0; i < std::ssize(GiantSword::timings); ++i)
            dress(*swords.emplace_back(&ring.add_hidden_child("sword").add<Sword>()), i);
        return swords;
    }

    /// The parent of five, of which the last stands in the middle. Put it on the ground where they are to rise.
    template <class Wind>
    Object& tornadoes() const {
        Object& ring = tornado_ring();
        for (Object* tornado : ring.children()) tornado->add<Wind>();
        return ring;
    }

    /// A pool for a `Weapon_kind`, waiting in the middle of the field.
    template <class Burst>
    Object& weapon_bursts(int weapon, int count) const {
        Object& bursts = burst_pool(weapon, count);
        for (Object* burst : bursts.children()) burst->add<Burst>().What_weapon = weapon;
        return bursts;
    }

    /// The shield hero's extra effect at grade 2 or 3, which goes about with him.
    static Object& shield_ward(Object& hero, int grade);
    /// The magic hero's, likewise by grade.
    Object& burning_field(int grade) const;

private:
    template <class Shot>
    Shot& with_blast(Shot& meteor, float size) const {
        meteor.Explosion = meteor_blast(size);
        return meteor;
    }
    Object& meteor_blast(float size) const;
    void dress(SmallSword& sword) const;
    void dress(GiantSword& sword, int index) const;
    void give_impact(FallingSword& sword, float size) const;
    Object& tornado_ring() const;
    Object& burst_pool(int weapon, int count) const;

    Object& loose_;
};

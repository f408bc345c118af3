#pragma once

#include <climits>

#include "battle/enemies/parabola.h"
#include "core/rules.h"
#include "core/unit.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

class Animator;
class GameManger;
class HealthBar;
class Image;
class Player_vs;
class Riders;
class frame;

/// A hero or a minimi of the arena. It picks a foe at random, runs at it and attacks until one of them falls. The
/// opponents' heroes cast their skills by themselves; the player's have buttons.
class Player_script : public Component {
public:
    // Set by the builder.

    bool Giant = false;      ///< a hero
    int what_setAttack = 0;  ///< its `Minimi_kind`
    Unit unit;
    /// Puts on the look of a hero grade and a weapon grade.
    std::function<void(int grade, int weapon_grade)> dress;

    Required<Animator> animator;
    Required<Object> center;
    Required<HealthBar> HP_bar;
    Required<Object> Weapon_Awake;  ///< the pool of its bursts
    Required<Object> particle_Death;
    Riders* horse = nullptr;
    Object* SPlash = nullptr;  ///< a gun's muzzle flash
    Object* Spear_buff_item = nullptr;
    std::vector<Object*> Hero_Shooter;  ///< its bolts or bullets; a minimi has one
    /// A hero's skill. Sword: the roar and nine swords. Shield, magic: the cast and the extras of grades 2 and 3.
    /// Spear: five tornadoes. Gun: his aura. A sword minimi has the pool of its falling swords here.
    std::vector<Object*> Hero_Magic;
    /// A minimi's skill: an effect, but a mage's pool of meteors and a gunner's lightning bullet.
    Object* Mini_skill = nullptr;
    Object* Spears = nullptr;  ///< the parent of the spear hero's squad
    Object* Gunmans = nullptr;
    // On the buttons of the player's heroes.
    Image* Skill_image = nullptr;
    Image* skill_HP_bar = nullptr;

    // In a match.

    int what_me = 0;  ///< its `Side_code`
    int Hero_up = 0;
    Player_script* sel_target = nullptr;
    float ori_SP = 0;  ///< its running speed, with the spear rush
    bool slow = false;
    bool fly = false;
    bool Skill_Cool = false;
    int Gun_manbuff = 0;
    // These are recorded, but hurt nobody.
    float fly_damage = 0;
    float Poison_damage = 0;
    int Poison_chain = 0;

    // Life and movement (player_script.cpp).

    void init_unit(float HP, float Damage, int hero_s, int ps, const ByMinimi<int>& awakenings, Player_vs& plays);
    /// It falls only at the first hit after its health has run out.
    void Damage_unit(float dmage);
    void Slow(float slow_rate, float damage, int time_s);
    /// Throws a minimi away from a point.
    void fly_death(Vec3 Attack_Point, float Damage);
    void poison_start(float damage, int chain);
    void Death();

    // The attack clips' events (unit_attacks.cpp).

    void set_Attack();
    void set_Magic();
    void Fire_gun();

    // Skills (unit_skills.cpp). A cast does nothing while the hero is fallen or cooling down.

    void cast_skill();
    void Roar();
    void Shelid();
    void Mateo();
    void Spear_Skill();
    void Gun_Skill();
    void buff(float up);
    void buff_end();

private:
    void on_wire() override;
    void on_disable() override;

    Routine Run();
    void fly_on();
    void fly_OK();
    void engage();
    void search();
    void move_as(bool running, bool attacking);
    void show_health(float share);
    Routine SlowStart(float delay);

    bool rolls_minimi_skill();
    void use_melee_skill();
    void call_meteor();
    void shoot(Object& bullet, float factor, bool lightning);

    void try_auto_skill();
    void try_awakening();
    bool begin_cast();
    Routine Colltime();
    void end_what_has_run_out(float since_cast);
    void show_extra();
    Object& buff_effect() const;
    void Spear_buff(int hero_up);
    void Spear_buff_end();
    void Hero_spear_off();
    void Gunman_skill();
    void Gunman_Skill_off();
    void set_gun_buff(int level);

    Sole<GameManger> GAMM;
    Sole<frame> Sound;
    Player_vs* player_vs = nullptr;
    LayerMask layerMask = 0;
    Vec3 My_pos{};
    Quat first_rotation_{};
    float oriori_SP = 0;
    float ori_DM = 0;
    float Origin_Health = 0;  ///< 1 over its full health
    Parabola flight_;
    float fly_time = 0;
    int awakening_ = 0;
    float Awake_Weapon = 0;  ///< seconds since the last chance of a burst...
    float Max_Weapon = 0;    ///< ...and between two chances
    float Auto_skill = 0;    ///< seconds since the last chance of a cast
};

/// The `Weapon_kind` of a field troop's weapon.
constexpr int weapon_of_troop(int minimi_kind) {
    return minimi_kind > minimi_archer ? minimi_kind - 1 : minimi_kind;
}

/// Up to `most` of the units in a sphere: of those who entered the arena first, or last.
Found<Player_script> first_units(Scene& scene, Vec3 centre, float radius, LayerMask mask, int most = INT_MAX);
Found<Player_script> last_units(Scene& scene, Vec3 centre, float radius, LayerMask mask, int most = INT_MAX);
/// One of them at random, or null.
Player_script* any_unit(Scene& scene, Vec3 centre, float radius, LayerMask mask);

/// Hides an effect or a shot; of a pool, which has no components, it hides the members.
void put_away(Object& effects);

#pragma once

#include "battle/allies/ally_unit.h"
#include "battle/enemies/parabola.h"
#include "content/sounds/sounds.h"

class Animator;
class frame;
class GameManger;
class Gun_Boulet;
class HealthBar;
class Image;
class MiniMagic;
class ModelView;
class Riders;
class Swroid_Skill;

/// The values of `CharAlly::heros_what`.
enum Hero_kind : int { no_hero, sword_hero, shield_hero, magic_hero, spear_hero, gun_hero };

/// The values of `CharAlly::Golem_kind`.
enum Golem_element : int { golem_of_stone = 1, golem_of_fire, golem_of_ice };

/// Every allied soldier, hero, golem, healer and undead pet. What a unit is follows from the marks and the equipment
/// that scenes/allies gives it. It is readied while hidden, fights from the moment that it is shown, and is hidden by
/// its death or by the round's end. Its blows land on the events of its attack clip.
///
/// Whatever flies or stays behind lies outside its object, so that nothing is left in use when the unit falls.
class CharAlly : public AllyUnit {
public:
    // Readying, health and death (char_ally.cpp).

    /// A hero or a minimi; `item` multiplies health and speed.
    void SetUp(float tHP, float tDMG, float item);
    /// A golem, by its tower's damage and `Wakeup_level`.
    void setDamage(float Damage, int wake_up);
    void Setup_heall(float tHP, float tDMG);
    /// Raises an undead pet where an enemy fell.
    void initunit_undead(float hp, float damage, const Object& init_tran);

    void Damage_unit(float Damage) override;
    void DDeath();
    float get_speed() const { return unit.move_Speed; }
    /// Has the camera follow this hero, or gives it back.
    void joystic_set();

    // The attack clips' events (ally_attacks.cpp).

    void set_Attack();
    void set_Magic();
    void Fire_gun();

    // The heroes' skills (hero_skills.cpp). A cast does nothing during the cooldown or off the field.

    /// The one of the five that is this hero's.
    void cast_skill();
    void Roar();
    void Shelid();
    void Mateo();
    void Spear_Skill();
    void Gun_Skill();
    void end_cooldown();

    void buff(float up);
    void buff_end();
    void Spear_buff(int hero_up);
    void Spear_buff_end() { ori_SP = oriori_SP; }

    // Golems (golems.cpp).

    void Golem_Attack();
    void Golem_Death() { hide(); }
    void Golem_skill_on(int num);
    void Golem_skill_off();

    // Raids (ally_raid.cpp). A unit stays in raid mode until it is next shown.

    /// Stops the normal loop.
    void stop_ham();
    void Boss_raid();
    /// Sends it to a lane: 1 is low x, 3 the middle and 2 high x.
    void Move_unit(int num);
    /// `Left` is high x.
    void Move_R(bool Left);
    /// Hurts it, and throws a survivor back to the wall.
    void fly_death(float Damage);

    // What it is.

    bool Giant = false;  ///< a hero or a golem
    bool Golem = false;
    bool heal_unit = false;
    bool Undead = false;
    bool letro = false;  ///< it enters with 1 HP
    int heros_what = no_hero;
    int Heros_up = 1;        ///< a hero's grade
    int what_setAttack = 0;  ///< its `Damage_source`
    int Golem_kind = 0;
    int golem_what = 0;  ///< a golem's `Tower_kind`
    int Golem_up = 3;    ///< a golem's strength
    bool Sound_ok = true;
    Vec3 post{};  ///< where a hero or a healer starts, and the height at which any unit walks

    // Its state.

    float ori_HP = 0;  ///< the round's figures, before wounds and buffs
    float ori_DM = 0;
    float oriori_SP = 0;
    float ori_SP = 0;  ///< the walking speed, with buffs
    int Golem_wake_up = 0;
    int Gun_manbuff = 0;
    bool Heal = false;  ///< in a heal beam
    bool Joystic = false;
    bool setting_auto = false;
    bool Skill_Cool = false;
    bool fly = false;  ///< thrown, or getting up
    bool Move_Raid = false;
    float Max_Weapon = 0;  ///< seconds between an awakened weapon's chances

    // Equipment; a unit has only what its role needs. With `Magic` it casts, with `Shooter` it shoots.

    Riders* horse = nullptr;
    HealthBar* HP_bar = nullptr;
    Object* Weapone_pos = nullptr;  ///< the middle of a hero's sweep
    Object* SPlash = nullptr;       ///< a hero's sweep, or the flash at a gun's muzzle
    Object* lighting_shot = nullptr;
    Object* Magic = nullptr;
    std::vector<MiniMagic*> Hero_Magic;
    Gun_Boulet* Shooter = nullptr;
    std::vector<Gun_Boulet*> Hero_Shooter;
    Object* Weapon_Awake = nullptr;  ///< a pool of bursts
    Object* Mesh_effect = nullptr;   ///< the glow of an awakened weapon

    // The squads' skills.
    Object* Mini_Sword_skill = nullptr;  ///< a pool
    Object* Mini_Axe_skill = nullptr;
    Object* Mini_Mateo = nullptr;  ///< a pool
    Object* Mini_Spear_skill = nullptr;
    Gun_Boulet* Mini_Gunman_skill = nullptr;

    // The heroes' skills.
    Object* Skill = nullptr;  ///< a hero's cast, or what a minimi shows while his hero's buff lasts
    std::vector<Swroid_Skill*> Sword_Skillitem;
    std::vector<Object*> Shield_SkillItem;    ///< for grades 2 and 3
    std::vector<Object*> Magition_SkillItem;  ///< the burning fields of grades 2 and 3
    Object* Spear_Skill_item = nullptr;       ///< its children are the tornadoes
    Object* Spear_buff_item = nullptr;
    Object* Spears = nullptr;  ///< the parent of the spear hero's squad
    Object* Gunmans = nullptr;
    Image* Skill_image = nullptr;  ///< its fill is the cooldown
    Image* skill_hp = nullptr;

    // Golems.
    Object* Golem_skill = nullptr;
    Object* Golem_buff = nullptr;
    std::vector<Object*> Golem_Inifinit;  ///< the spikes or the auras of its awakening

private:
    enum class Gait { stand, run, attack };

    static constexpr float sight = 30;

    void on_wire() override;
    void on_enable() override;
    void on_trigger_stay(Object& other) override;
    void on_trigger_exit(Object& other) override;

    // char_ally.cpp
    void set_figures(float health, float damage, float speed);
    void put_away_effects();
    void set_attack_speed();
    void show_health();
    /// Gives whether it survived.
    bool lose_health(float amount);
    int awakening_level() const;
    void set_gait(Gait gait);
    void touch_ground() { object().set_position(with_y(position(), post.y)); }

    // ally_loop.cpp
    Routine Run();
    void run_timers();
    void fire_awakened_weapon();
    void fight();
    void tend();
    void tumble();
    void search();
    void prefer_large_enemy();
    void walk_towards(Vec3 point);
    void attack_pose();

    // ally_attacks.cpp
    void end_attack();
    Sound_clip melee_sound() const;
    bool squad_skill_fires(int minimi_kind) const;
    void use_melee_skill();
    void cast_at(EnemyUnit& enemy);

    // hero_skills.cpp
    bool begin_cast();
    void place_ahead(Object& effects, float distance) const;
    void try_auto_skill();
    Routine Colltime();
    void run_skill();
    void burn_field();
    void Hero_spear_off();
    void Gunman_skill() { set_gun_buff(Heros_up); }
    void Gunman_Skill_off() { set_gun_buff(0); }
    void set_gun_buff(int level);

    // golems.cpp
    void wake_golem();
    void raise_spikes(Vec3 point);

    // ally_raid.cpp
    Routine boss_Raid();
    void act_in_raid();
    void order_move(float x);
    void walk_to_lane();
    void fly_and_get_up();
    void raid_tend();
    void raid_fight();

    Sole<GameManger> GAMM;
    Sole<frame> Sound;
    Animator* animator = nullptr;
    ModelView* body = nullptr;

    RoutineHandle Run_s;
    RoutineHandle raid_loop_;
    RoutineHandle Colltime_s;
    float Skill_MaxTime = 0;  ///< seconds since the cast
    float Auto_skill = 0;
    float Awake_Weapon = 0;
    float heal_time = 0;
    Parabola throw_;
    float fly_time = 0;
    Vec3 MoveMove{};
    float Move_Time = 0;
};

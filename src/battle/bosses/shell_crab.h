#pragma once

#include <array>
#include <vector>

#include "battle/bosses/boss_strength.h"
#include "platform/scene/component.h"

class Animator;
class CharAlly;
class Enemy_Gate;
class frame;
class GameManger;
class Image;
class ModelView;
class Slime;
class TestWall;
class Text;

/// The driver of a raid boss, and all that the five bosses share: strength, the health bar, taking hits, ordering the
/// player's army about, and leaving the field. Each boss derives from it and adds its phases and attacks.
///
/// A boss is hidden between raids. It is hurt through its parts, which are slimes, and its blows land on clip events.
/// Any blow at the wall may end the raid, and hide the boss, inside the call.
class Shell_crab : public Component {
public:
    void Damage_boss(float damage);

    // The move buttons.
    /// `left` is high x.
    void move_ally(bool left);
    /// Lane 1 is low x, 3 the middle and 2 high x. Hides the buttons.
    void move_allys(int left);
    void Button_false();

    /// Whether its parts can be aimed at.
    void Layer_on() { expose_parts(true); }
    void Layer_off() { expose_parts(false); }

    float get_HP(int round) const;
    static float get_Damge(int round) { return float(round) * 0.8f + 30; }

    const Boss_kind what_boss;
    int boss_difficulty = 0;
    int Current_round = 0;
    int Fase = 0;
    double Boss_HP = 0;
    double orgin_health = 0;
    float Damage = 0;          ///< every attack is a multiple of it
    bool Busset = false;       ///< berserk
    bool Attack_time = false;  ///< hits count 1.5 to 2 times; most bosses also use it as a cue of their own
    bool Death = true;         ///< out of the fight, be it slain, ended or never started

    // Set by the builder.
    Required<Animator> aim_s;
    Required<ModelView> body;
    std::vector<Slime*> Fase2;  ///< its parts
    Required<Object> HP_bar;
    Required<Image> HP_;
    Required<Text> HP__text;
    Required<Object> Scull;           ///< marks its fall, and so is not its child
    Object* BuserKet = nullptr;       ///< the look of its rage
    Object* ward = nullptr;           ///< shown while it cannot be hit
    Object* Canvas_waring = nullptr;  ///< announces it
    std::vector<Object*> disable_UI;
    std::vector<Object*> Button_move;
    // The warnings of its attacks across the field.
    Object* left_wave_Cnavas = nullptr;
    Object* Right_wave_Cnavas = nullptr;
    Object* Middle_wave_Cnavas = nullptr;
    // The crab's and the dragon's slam.
    Object* trans_two = nullptr;  ///< the middle of its searches, where that is not its own place
    std::vector<Object*> one_hand;

protected:
    static constexpr float reach = 30;

    explicit Shell_crab(Boss_kind kind);

    // Coming and going.
    void start_raid(int difficulty, int round);
    void start_infinity(int infinity);
    /// The boss's own part of every start; it must start the raid routine.
    virtual void enter() = 0;
    /// Takes away whatever it has put on the field.
    virtual void clear_field() {}
    virtual void Boss_Death();
    /// Out of the fight, with its parts and its widgets gone, but still to be seen.
    void stand_down();
    void leave();

    // Fighting.
    /// Switches the player's army to its raid behaviour.
    void Raid_reset();
    /// Whether `Time_Attack` has passed the period; if so it starts afresh.
    bool due_after(float period);
    /// Counts towards the rage, which doubles the damage. True in the frame in which it breaks out.
    bool enrage_after(float delay);
    void OneHand_Attack();
    /// A roll between multiples of the difficulty.
    float roll(float low, float high) const;
    void slam_allies(float low, float high);
    Vec3 search_centre() const { return trans_two ? trans_two->position() : position(); }
    float health_share() const;

    Sole<Enemy_Gate> Em_gate;
    Sole<TestWall> Wall;
    Sole<frame> Sound;
    float Time_Attack = 0;
    float Dmage_attackTime = 0;

private:
    void begin(std::optional<BossStrength> strength, int difficulty);
    void expose_parts(bool exposed);
    void show_health();
    void flinch();
    std::vector<CharAlly*> army() const;

    Sole<GameManger> GAMM;
    double rate_health = 0;
    float Busset_Time = 0;
    double next_flinch_ = 0;
    /// The health bar's "left/whole", written over at every hit into room made with the boss.
    std::string health_text_, whole_text_;
};

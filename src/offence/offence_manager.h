#pragma once

#include "content/sounds/sounds.h"
#include "core/unit.h"
#include "platform/scene/scene.h"

class Ally_Build;
class AudioSource;
class Enemy_Manager;
class Image;
class Offence_Caltle;
class Text;

/// The number of a production button: the six unit types from the first barrack, the same from the second, the miner.
struct Offence_unit_kind {
    static constexpr int types = 6;
    static constexpr int barracks = 2;
    static constexpr int units = types * barracks;
    static constexpr int miner = units;

    static constexpr int of(int barrack, int type) { return barrack * types + type; }
    static constexpr int barrack(int kind) { return kind / types; }
    static constexpr int type(int kind) { return kind % types; }
};

/// The spine of the offence scene: it starts the battle, plays its sounds, carries the player's order and ends it. It
/// also keeps the battle's own purse and what that buys (`offence_economy.cpp`). Only `Data_Secen` outlives the scene.
class Offence_Manager : public Component {
public:
    enum class Fallen { enemy_building, own_castle };

    static constexpr int MAX_Miner = 8, MAX_unit_pop = 60;
    static constexpr int miner_price = 30, unit_price = 40, barrack_price = 70;

    // The field.
    Required<AudioSource> BGM, Effect_catles, Effect, Effect_shot;
    std::array<Required<Ally_Build>, Offence_unit_kind::barracks> Barracks;
    std::array<Required<Object>, Offence_unit_kind::types> unit_what;  ///< pools, each as large as the cap
    Required<Object> Mine_worker;                                      ///< likewise

    // The screen. The longer lists go by `Offence_unit_kind`.
    Required<Text> GEM_text, Miner_text, Unit_text, Attack_text, round_text;
    std::array<Required<Object>, Offence_unit_kind::units> unit_image;  ///< the production buttons
    std::array<Required<Image>, Offence_unit_kind::units + 1> unit_creat_image;
    std::array<Required<Text>, Offence_unit_kind::units + 1> unit_creat_Text;
    std::array<Required<Object>, Offence_unit_kind::barracks> Barrack_Area;
    std::array<Required<Object>, Offence_unit_kind::units> barrack_choices;
    std::array<Required<Object>, 2> Attack_img;  ///< the order button's faces: while holding, while advancing
    Required<Object> Victory_img, Defeat_img;

    int Gem = 100;
    int Miner = 0;      ///< alive or queued
    int unit_pop = 0;   ///< likewise
    int Tower_pop = 0;  ///< the player has no towers
    int offence_round = 1;
    bool advance_on = false;
    bool round_end = false;

    void sound(OffenceClip index);
    void ca_sound(Fallen cal);
    /// Switches between attack and defence.
    void advance();
    void Victory();
    void Feat();
    void set_img(Object& img) { img.hide(); }

    // The economy.

    /// Spends gems, or with a negative value adds them.
    void Gems_chage(int value);
    void unit_create(int num);
    void miner_Potal();
    void unit_Potal(int type);
    void Miner_sub();
    void Ally_sub();

    void Barrack_Build_open();
    void Barrack_Build_off();
    void Barrack_setting(int num);
    /// Takes away the production button of a fallen barrack.
    void Build_Detroy(int barrack);
    /// Takes away the barrack too.
    void Barrack_destroy(int barrack);

private:
    /// What is paid for and waits to come out, one to a cooldown.
    struct Queue {
        int waiting = 0;
        RoutineHandle cooldown;
    };

    static constexpr int never_built = -1;

    void on_first_frame() override;

    void show_order();
    void finish(Object& banner, bool won);
    Routine RoundEnd(Object* game);
    void Defence_Scene();

    Queue& queue_of(int kind);
    void set_waiting(int kind, int count);
    Routine Cooltime(int kind);
    Unit unit_set();
    void show_counts();
    void init_build(int barrack);

    Sole<Offence_Caltle> Caltle;
    Sole<Enemy_Manager> opponent_;
    bool music_on_ = true, effects_on_ = true;
    bool Barrack_on = false;                                                           ///< the choice areas are open
    std::array<int, Offence_unit_kind::barracks> what_unit{never_built, never_built};  ///< each barrack's type
    Queue Miner_Cooltime, unit1_Cooltime, unit2_Cooltime;
};

#pragma once

#include "battle/allies/dragons/dragon_rules.h"

class Citizen_Manager;
class GameManger;
class Select_Dragon;
class Text;
class frame;

/// The ranch's evolution window: three paid steps from the small dragon to the full-grown fire dragon, and from there
/// free changes of element.
class Dragon_Evolution : public Component {
public:
    std::vector<Object*> Dragons_;        ///< the buttons of the other elements
    ByElement<Object*> Draongs_Button{};  ///< each dragon's mode switch
    Required<Object> No_condition;
    Required<Text> No_condition_text;
    Required<Object> Condition;  ///< the step panel
    Required<Text> Title, condition_text, Context, Damage_text;
    int described = element_fire;  ///< the element that the step panel is about
    int index = element_fire;      ///< the element of the last confirm
    int drgon_s = stage_no_dragon;

    void Open();
    /// Shows the next step of an element's dragon. A grown dragon goes back to fire at once.
    void Evolution(int num);
    void condition_OK(int num);

private:
    void on_enable() override { Open(); }

    /// Reads the stage, and refuses a player who has no dragon.
    bool has_dragon();
    void refuse(const char* reason);
    void evolve();
    void change_element(int element);
    void offer_elements();

    Sole<GameManger> GAMM;
    Sole<Citizen_Manager> citys;
    Sole<Select_Dragon> sel_dragon;
    Sole<frame> Sound;
};

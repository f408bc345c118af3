#include "battle/allies/dragons/dragon_attack.h"
#include "battle/allies/dragons/flight_controls.h"
#include "battle/allies/dragons/middle_dragon.h"
#include "battle/allies/dragons/select_dragon.h"
#include "kingdom/population/citizen_manager.h"
#include "scenes/dragons/dragons.h"
#include "scenes/hud/hud.h"

using namespace theme;

namespace {

constexpr Vec2 small_button{148, 148};

Skin rounded(Skin skin, float diameter) {
    skin.radius = diameter / 2;
    return skin;
}

JoyStick& add_stick(Widget& area) {
    constexpr float pad_size = 280, knob_size = 112;
    Image& pad = area.add<Image>("stick", at(Anchor::bottom_left, {}, Vec2{pad_size}));
    pad.skin = rounded(skins::glass, pad_size);
    pad.hide();
    for (const auto& [icon, side] : {std::pair{&icons::up, Anchor::top}, std::pair{&icons::down, Anchor::bottom},
                                     std::pair{&icons::left, Anchor::left}, std::pair{&icons::right, Anchor::right}})
        add_icon(pad, "arrow", icon, sized(72, 72, side)).opacity = 0.7f;
    Image& knob = add_icon(pad, "knob", icons::dragon, sized(knob_size, knob_size));
    knob.skin = rounded(skins::button(Tone::gold), knob_size);
    knob.padding = {16, 12, 16, 20};
    add_label(pad, "hint", area.tr("화면을 끌어서 방향 전환", "Drag the view to turn"), styles::outlined.sized(30),
              at(Anchor::top_left, {0, -56}, {420, 44}));

    auto& stick = pad.object().add<JoyStick>();
    stick.Stick = knob;
    for (const Gesture touch : {Gesture::press, Gesture::drag}) pad.on(touch, [&stick](Vec2 at) { stick.Drag(at); });
    for (const Gesture lift : {Gesture::release, Gesture::end_drag}) pad.on(lift, [&stick](Vec2) { stick.DragEnd(); });
    return stick;
}

/// A button that acts for as long as it is held.
Button& while_held(Button& button, Action press, Action release) {
    button.on_press = std::move(press);
    button.on_release = std::move(release);
    return button;
}

joy_fly& add_altitude_buttons(Widget& area) {
    Widget& column = add_column(area, "altitude", sized(124, 280, Anchor::bottom_right));
    column.hide();
    auto& altitude = column.object().add<joy_fly>();
    const Action let_go = [&altitude] { altitude.DragEnd(); };
    while_held(
        add_menu_button(column, "climb", icons::up, area.tr("상승", "Up"), Tone::blue, {}, Spot{}),
        [&altitude] { altitude.Up_dragon(); }, let_go);
    while_held(
        add_menu_button(column, "descend", icons::down, area.tr("하강", "Down"), Tone::blue, {}, Spot{}),
        [&altitude] { altitude.Down_dragon(); }, let_go);
    return altitude;
}

Object& add_attack_buttons(Widget& area, Middle_dragon& dragon, const Icon& icon) {
    Widget& group = add_group(area, "attacks");
    group.hide();
    auto& trigger = group.object().add<BoltTrigger>();
    trigger.dragon = dragon;
    while_held(
        add_menu_button(group, "bolt", icon, area.tr("발사", "Fire"), Tone::red, {},
                        sized(220, 196, Anchor::bottom_right)),
        [&trigger] { trigger.press(); }, [&trigger] { trigger.release(); });

    Button& lock = add_button(
        group, "keep_firing", area.tr("연속 발사", "Keep firing"), Tone::grey,
        [&trigger] { trigger.locked = !trigger.locked; }, sized(220, 104, Anchor::top_right));
    watch(
        lock, [&trigger] { return trigger.locked; },
        [&lock](bool on) { set_tone(lock, on ? Tone::green : Tone::wood); });

    Button& bite = while_held(
        add_menu_button(group, "bite", icons::dragon, area.tr("물기", "Bite"), Tone::red, {},
                        at(Anchor::bottom_right, {236, 0}, small_button)),
        [&dragon] { dragon.Bite(); }, [&dragon] { dragon.Bite_cancel(); });
    watch(
        bite, [&dragon] { return dragon.can_bite(); }, [&bite](bool can) { bite.enabled = can; });
    return group.object();
}

Button& add_skill_button(Widget& area, Middle_dragon& dragon, const Icon& icon, Spot spot) {
    Button& button = add_menu_button(
        area, "dragon_skill", icon, area.tr("궁극기", "Ultimate"), Tone::purple, [&dragon] { dragon.Lather_On(); },
        spot);
    button.hide();
    return button;
}

Object& add_mode_switch(Select_Dragon& selection, int element) {
    Button& button = add_button(
        hud_place(selection.scene(), HudPlace::round_actions), "dragon_mode", "", Tone::gold,
        [&selection] { selection.Auto_set(); }, sized(200, touch_size));
    button.caption->icon = dragon_breed(element).icon;
    button.hide();
    watch(
        button, [&selection] { return selection.Auto; },
        [&button](bool flown) {
            button.caption->set(flown ? button.tr("내리기", "Get off") : button.tr("탑승", "Ride"));
        });
    return button.object();
}

}  // namespace

void build_breath_button(dragon_attack& dragon) {
    Button& button = add_menu_button(
        hud_place(dragon.scene(), HudPlace::dragon_buttons), "dragon_breath", icons::fire,
        dragon.tr("브레스", "Breath"), Tone::red, [&dragon] { dragon.Breath_on(); },
        at(Anchor::bottom_right, {}, small_button));
    button.hide();
    dragon.Breath = button.object();
    dragon.Breat_charging = add_badge(button, "charges", "0", Tone::wood, at(Anchor::top_left, {-20, -20}, {52, 48}));
    watch(
        button, [&dragon] { return dragon.Breath_count > 0; }, [&button](bool charged) { button.enabled = charged; });
}

void build_flight_controls(Select_Dragon& selection) {
    Scene& scene = selection.scene();
    Widget& left = hud_place(scene, HudPlace::dragon_stick);
    Widget& right = hud_place(scene, HudPlace::dragon_buttons);
    selection.joy = add_stick(left);
    selection.joy_fly = add_altitude_buttons(left);

    for (int element = 0; element < element_count; ++element) {
        Middle_dragon& dragon = *selection.Dragons_[element];
        const Icon& icon = dragon_breed(element).icon;
        selection.joy->Dragons[element] = selection.joy_fly->Dragons[element] = &dragon.object();
        selection.Attack[element] = &add_attack_buttons(right, dragon, icon);
        dragon.Lathers = add_skill_button(right, dragon, icon, at(Anchor::top_right, {236, 0}, small_button));
        dragon.Lathers_Min = add_skill_button(right, dragon, icon, at(Anchor::bottom_right, {}, small_button));
        selection.Latehr[element] = &dragon.Lathers->object();
        selection.Lather_main[element] = &dragon.Lathers_Min->object();
        scene.sole<Citizen_Manager>().Middle_Dragon_Button.push_back(&add_mode_switch(selection, element));
    }
}

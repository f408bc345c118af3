/*
 * Lends the scene to an arena match and takes it back. `setting_num` stores the set-up, clears the
 * screen, then dresses and starts each unit with the levels of its army. From then on the match
 * advances through `Death`, which lowers one of two counters; the one that reaches zero leads to
 * `Win` or `Defeat`, and both go through `end`. `running_` and `hidden_` carry over from the start
 * to the end, so a match is paid for once and only what it hid comes back.
 */
#include "pvp/player_vs.h"

#include "battle/allies/dragons/select_dragon.h"
#include "battle/enemies/enemy_gate.h"
#include "core/game_manger.h"
#include "platform/scene/scene.h"
#include "pvp/player_script.h"
#include "ui/camera_rig.h"
#include "ui/frame.h"
#include "ui/str_info.h"

// `Win` and `Defeat` fill this by position, so the order of the members matters.
struct Player_vs::Reward {
    int gems;
    int points;
    Sound_clip fanfare;
    Message text;  ///< follows the number of plays that are left
};

namespace {

constexpr layout::CameraPose two_sided_camera{{15.59f, 12.17f, 26.15f}, {23.91f, -161.19f, 0}, 60};
constexpr layout::CameraPose three_sided_camera{{34, 8.2f, 12.6f}, {16, -90, 0}, 60};

constexpr float match_time_scale = 1.2f;
constexpr float two_sided_ending_delay = 3;
constexpr float banner_time = 3;
/// The notice covers the banner, so it waits until that has been seen.
constexpr float notice_delay = 1.5f;

}  // namespace

int Player_vs::Army::standing() const {
    return int(std::ranges::count_if(Heros, &Component::active) + std::ranges::count_if(Minimi, &Component::active));
}

bool Player_vs::can_begin() const {
    return !running_ && !GAMM->round_running();
}

void Player_vs::setting_num(int num) {
    if (!can_begin()) return;
    // An empty first army is the sign that the units have not been raised yet; later matches reuse
    // them.
    if (armies.front().Heros.empty()) {
        raise_armies();
        scene().wire();
    }
    running_ = true;
    // Set before anything below, as `set_up()` reads it.
    what_setting = num;
    // Counted at the start, so a match counts however it ends.
    ++GAMM->PVP_num[set_up().Pvp_kind];
    take_the_screen();

    field(0, army_of(*GAMM));
    field(1, Pvp1);
    if (set_up().sides > 2) field(2, Pvp2);
    // Counted after fielding, as `standing` sees active units only. The third army is added even
    // in a duel, so its units must be inactive then. A duel takes the opponent's losses from
    // `pvp_1num`, which relies on both armies starting equal in number.
    pvp_1num = armies[0].standing();
    pvp_2num = armies[1].standing() + armies[2].standing();
}

void Player_vs::take_the_screen() {
    Camera_s->interface_shown = false;
    // First the camera, as a dragon may be carrying it.
    scene().sole<CameraRig>().jump_to(set_up().sides == 2 ? two_sided_camera : three_sided_camera, {});
    Camera_s->play_music(Sound_clip::battle_music);
    scene().time.scale = match_time_scale;

    hidden_.clear();
    // Remembers only what is shown now, so that whatever was hidden before the match stays hidden
    // after it.
    std::ranges::copy_if(Area, std::back_inserter(hidden_), &Object::shown);
    hide_all(hidden_);
    // The banner of the last match may still be up: its timer is dropped and it is taken down now.
    banner_down_.cancel();
    Enemys->Result_down();
    PVP_GUI->hide();
    put_away(*shots);
    PVP_Area->show();
}

void Player_vs::field(int army, const User_pvp& levels) {
    const auto enter = [&](Player_script* unit) {
        const int kind = unit->what_setAttack;
        const int grade = unit->Giant ? levels.Shero_util_up[kind] : 0;
        unit->dress(grade, levels.Sweapon_up[kind]);
        unit->init_unit(Cal_HP(levels, unit->Giant, kind), Cal_DM(levels, unit->Giant, kind), grade,
                        side_code(army, set_up().sides), levels.SWeapon_Awake, *this);
    };
    if (set_up().heroes) std::ranges::for_each(armies[army].Heros, enter);
    if (set_up().minimi) std::ranges::for_each(armies[army].Minimi, enter);
}

void Player_vs::Death(int lays) {
    // While a duel's ending is pending, further deaths are ignored: if the last opponent falls and
    // the player's last unit follows a second later, it is still a win.
    if (!running_ || ending_.pending()) return;
    switch (lays) {
        case duel_opponent:
            if (--pvp_1num == 0) ending_ = after(two_sided_ending_delay, [this] { Win(); });
            break;
        case duel_player:
            if (--pvp_2num == 0) ending_ = after(two_sided_ending_delay, [this] { Defeat(); });
            break;
        case first_opponent:
        case second_opponent:
            if (--pvp_2num == 0) Win();
            break;
        case three_way_player:
            if (--pvp_1num == 0) Defeat();
            break;
    }
}

void Player_vs::Win() {
    end(*Enemys->Victory, {10, 5, Sound_clip::victory, Message::arena_victory});
}

void Player_vs::Defeat() {
    end(*Enemys->Defeat, {6, 2, Sound_clip::defeat, Message::arena_defeat});
}

void Player_vs::end(Object& banner, const Reward& reward) {
    if (!running_) return;
    // Cleared before the units are hidden, so that a `Death` arriving from here on changes
    // nothing.
    running_ = false;
    ending_.cancel();
    give_the_screen_back();

    banner.show();
    banner_down_ = after(banner_time, [this] { Enemys->Result_down(); });
    Camera_s->Sound(reward.fanfare);
    // With 2 plays a day, the first play has raised the count to 1, so the text begins with "1".
    const std::string result =
        std::to_string(plays_a_day - GAMM->PVP_num[set_up().Pvp_kind]) + StrInfo::message(reward.text, GAMM->Language);
    after(notice_delay, [this, result] { GAMM->notify(result); });
    GAMM->Stay_gem(reward.gems);
    GAMM->Pvp_reward += reward.points;
    ++GAMM->item_material[material_coupon];
}

void Player_vs::give_the_screen_back() {
    for (const Army& army : armies) {
        hide_all(army.Heros);
        hide_all(army.Minimi);
    }
    put_away(*shots);
    PVP_Area->hide();
    for (Object* object : hidden_) object->show();

    scene().time.scale = 1;
    Camera_s->play_music(Sound_clip::calm_music);
    // Returns to the side view, and sets the dragon firing again.
    scene().sole<Select_Dragon>().Sel_change();
    Camera_s->interface_shown = true;
}

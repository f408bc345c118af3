/*
 * Puts the allied troops on the field, takes them off again, and passes the player's camera and
 * control settings on to them. The figures belong to the scene's Troops and are used again, so
 * fielding one sets its health, damage and place anew before showing it.
 */
#include "battle/allies/char_ally.h"
#include "battle/allies/troops.h"
#include "core/game_manger.h"
#include "ui/frame.h"

namespace {

void field_hero(const GameManger& state, CharAlly& hero, int troop) {
    hero.SetUp(state.hero_health(troop), state.hero_damage(troop), state.iteminfo[item_troop_health]);
    hero.Heros_up = state.hero_util_up[troop];
    // An earlier cooldown may still be running, as it does not stop when the hero dies.
    hero.end_cooldown();
    hero.object().set_position(hero.post).set_yaw(0).restart();
}

void field_minimi(const GameManger& state, CharAlly& minimi, int troop) {
    Random& random = state.random();
    minimi.SetUp(state.squad_health(troop), state.squad_damage(troop), state.iteminfo[item_troop_health]);
    minimi.object().set_position({random.range(3.f, 20.f), minimi.post.y, random.range(3.f, 6.f)}).set_yaw(0).restart();
}

}  // namespace

void GameManger::ready_allies() {
    const Troops& troops = scene().sole<Troops>();
    troops.dress(*this);
    for (int slot = 0; slot < unit_slot_count; ++slot) {
        const int troop = troop_on(slot);
        // Empty slots are passed over before troop serves as an index. The bonus slot sends its
        // squad without a hero.
        if (troop == empty_slot || troop == minimi_archer) continue;
        if (slot != bonus_unit_slot) field_hero(*this, *troops.Hero[troop], troop);
        for (CharAlly* minimi : troops.squads[troop] | std::views::take(squad_size(slot)))
            field_minimi(*this, *minimi, troop);
    }
}

void GameManger::rest_allies() {
    const Troops& troops = scene().sole<Troops>();
    // Goes by the troops and not by the slots, so it clears the field whatever the slots hold by
    // now.
    for (const int troop : field_troops) {
        troops.Hero[troop]->hide();
        hide_all(troops.squads[troop]);
    }
}

void GameManger::camera_change(int view) {
    BGMcontrol->SoundUi(Sound_clip::window_close);
    for (CharAlly* unit : scene().sole<Troops>().raid_party()) unit->Camera_chang(view);
}

void GameManger::clear_joystics() {
    for (const int troop : field_troops) scene().sole<Troops>().Hero[troop]->Joystic = false;
}

void GameManger::Auto_setup() {
    // Flipped once and then copied, so the heroes agree with the stored setting whether or not
    // they are fielded.
    auto_skill = !auto_skill;
    for (const int troop : field_troops) scene().sole<Troops>().Hero[troop]->setting_auto = auto_skill;
}

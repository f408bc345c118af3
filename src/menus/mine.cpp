/*
 * Sells the mine's places for gems and draws their cards. With `dress_only`, `PickGemClick` skips
 * the sale and only redraws, which is how other menus refresh the mine.
 */
#include "menus/mine.h"

#include "content/theme/theme.h"
#include "core/game_manger.h"
#include "menus/subject.h"
#include "ui/frame.h"

namespace {

void show_places(GameManger& game) {
    // Fetched anew on each redraw, so bought places follow the weapon's current picture.
    const Artwork pickaxe = Subject(game, tab_weapons, pickaxe_weapon).picture();
    for (std::size_t place = 0; place < game.pick_up.size(); ++place) {
        const Mine::Place& card = game.scene().sole<Mine>().Townmine[place];
        const bool bought = game.pick_up[place] == 1;
        card.pickaxe->artwork = bought ? pickaxe : Artwork(icons::lock);
        card.pickaxe->skin = theme::skins::frame(bought ? theme::Tone::gold : theme::Tone::grey);
        card.buy->set_shown(!bought);
        card.bought->set_shown(bought);
    }
}

}  // namespace

void GameManger::PickGemClick(int place) {
    if (place != Mine::dress_only) {
        // Ownership is tested first, so a bought place is never charged again.
        if (pick_up[place] == 1 || !spend_gems(MineGem[place])) return;
        BGMcontrol->SoundUi(Sound_clip::upgrade);
        pick_up[place] = 1;
    }
    show_places(*this);
}

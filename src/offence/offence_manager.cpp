/*
 * Starts the battle, plays its sounds, passes on the order to attack or defend, and ends it.
 * `on_first_frame` reads the round and the sound settings before the music needs them, then sets
 * up the opponent, the castle and the first miner. From there on the object acts when called.
 * `Victory` and `Feat` meet in `finish`, which writes the result to the record, shows a banner and
 * later leaves the scene.
 */
#include "offence/offence_manager.h"

#include <fmt/format.h>

#include "core/data_secen.h"
#include "core/scene_names.h"
#include "offence/enemy_manager.h"
#include "offence/offence_ally.h"
#include "offence/offence_caltle.h"
#include "platform/sound/audio_source.h"
#include "platform/widgets/text.h"

namespace {

constexpr float MAX_HP = 100, MAX_MP = 100;
constexpr float banner_seconds = 3, leaving_seconds = 5;

}  // namespace

void Offence_Manager::on_first_frame() {
    scene().time.scale = 1;
    // Without a record the defaults hold: round 1, with music and effects on.
    if (const Data_Secen* record = Data_Secen::datasc(scene())) {
        offence_round = record->Offence_round;
        music_on_ = record->bgm[0];
        effects_on_ = record->bgm[1];
    }
    opponent_->init_Enemy_M();
    if (music_on_) {
        BGM->clip = &sounds::clip(OffenceClip::music);
        BGM->play();
    }
    Caltle->init_Catles(MAX_HP, MAX_MP);
    // `miner_Potal` doesn't count the miner, as `unit_create` does so when one is ordered. This
    // first one is free and skips the queue, so it is counted here.
    ++Miner;
    miner_Potal();
    show_counts();
    show_order();
}

void Offence_Manager::sound(OffenceClip index) {
    if (effects_on_) (index == OffenceClip::gun ? Effect_shot : Effect)->play_one_shot(sounds::clip(index));
}

void Offence_Manager::ca_sound(Fallen cal) {
    const OffenceClip clip = cal == Fallen::own_castle ? OffenceClip::castle_falls : OffenceClip::building_falls;
    if (effects_on_) Effect_catles->play_one_shot(sounds::clip(clip));
}

void Offence_Manager::advance() {
    advance_on = !advance_on;
    show_order();
    // Hidden units in the pools get the order too; one that comes out later is given the current
    // order by `Init_mini`.
    for (const Object* pool : unit_what)
        for (const Object* unit : pool->children()) unit->need<Offence_Ally>().advanceOn(advance_on);
}

/// The button names the order that its next press gives.
void Offence_Manager::show_order() {
    Attack_img[0]->set_shown(!advance_on);
    Attack_img[1]->set_shown(advance_on);
    Attack_text->set(advance_on ? scene().tr("방어", "DEFENCE") : scene().tr("공격", "ATTACK"));
}

void Offence_Manager::Victory() {
    round_text->set(fmt::format("{} 1-{}", scene().tr("미니 섬", "Mini island"), offence_round));
    finish(*Victory_img, true);
}

void Offence_Manager::Feat() {
    finish(*Defeat_img, false);
}

void Offence_Manager::finish(Object& banner, bool won) {
    // The exchange sets the flag and returns its old value, so the first outcome stands and a win
    // raises the round just once.
    if (std::exchange(round_end, true)) return;
    if (Data_Secen* record = Data_Secen::datasc(scene())) {
        record->victory = won;
        if (won) ++record->Offence_round;
    }
    start(RoundEnd(&banner));
    // The banner goes after 3 seconds, which leaves 2 without it before the scene changes.
    after(leaving_seconds, [this] { Defence_Scene(); });
}

Routine Offence_Manager::RoundEnd(Object* game) {
    game->show();
    co_await seconds(banner_seconds);
    game->hide();
}

void Offence_Manager::Defence_Scene() {
    scene().load(scene_names::loading);
}

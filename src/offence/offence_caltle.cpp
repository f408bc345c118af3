/*
 * Keeps the castle's health and mana and shows them in bars and texts. `init_Catles` sets both
 * maxima and starts the mana routine; later changes of mana go through `set_mana`, so that number,
 * text and bar agree. When the health runs out, `Death` merely starts the fall. The events of that
 * animation, tied to methods in `on_wire`, play the bursts, and the last burst reports the defeat.
 */
#include "offence/offence_caltle.h"

#include <fmt/format.h>

#include "content/theme/look.h"
#include "offence/offence_manager.h"
#include "platform/animation/animator.h"
#include "platform/visuals/model_view.h"
#include "platform/widgets/floating_text.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace {

constexpr float mana_gain_seconds = 1;
constexpr float mana_gain_share = 0.01f;
constexpr Colour hurt_flash{1, 0.6f, 0.5f};

}  // namespace

void Offence_Caltle::on_wire() {
    // The events count from 1 and the bursts from 0, so `Death_particle5` plays burst 4, the one
    // that ends the battle.
    for (int burst = 0; burst < burst_count; ++burst)
        animator->on(fmt::format("Death_particle{}", burst + 1), [this, burst] { Death_particle(burst); });
    animator->on("Death_act", [this] { Death_act(); });
}

void Offence_Caltle::init_Catles(float HP, float MP) {
    Build_HP = Origin_HP = HP;
    Build_MP = Origin_MP = MP;
    HP_text->set(fmt::format("{0}/{0}", int(HP)));
    MP_text->set(fmt::format("{0}/{0}", int(MP)));
    start(mana_, Run_mana());
}

void Offence_Caltle::unit_damage(float Damage) {
    if (Death_b) return;
    // The clamp is what lets the test for exactly 0 below work: with 10 left, a hit of 15 gives 0
    // and not -5.
    Build_HP = std::max(0.f, Build_HP - Damage);
    HP_text->set(std::to_string(int(Build_HP)));
    HP_bar->set_fill(Build_HP / Origin_HP);
    figure->flash(hurt_flash);
    if (Build_HP == 0) Death();
}

void Offence_Caltle::Death() {
    Death_b = true;
    OFM->ca_sound(Offence_Manager::Fallen::own_castle);
    animator->set("Fall", true);
}

void Offence_Caltle::Death_particle(int burst) {
    Deaths_par[burst]->restart();
    if (burst == burst_count - 1) OFM->Feat();
}

Routine Offence_Caltle::Run_mana() {
    for (float MP_time = 0;; co_await next_frame()) {
        MP_time += frame_time();
        // The clock runs on while the mana is full, so the first gain after spending can come at
        // once. With a maximum of 100, each gain is 1.
        if (MP_time < mana_gain_seconds || Build_MP >= Origin_MP) continue;
        set_mana(std::min(Origin_MP, Build_MP + Origin_MP * mana_gain_share));
        MP_time = 0;
    }
}

void Offence_Caltle::Mana_cep(float de_Mana) {
    if (de_Mana <= Build_MP) set_mana(Build_MP - de_Mana);
}

void Offence_Caltle::set_mana(float mana) {
    Build_MP = mana;
    MP_text->set(std::to_string(int(mana)));
    MP_bar->set_fill(mana / Origin_MP);
}

void Offence_Caltle::start_anim(int value) {
    FloatingText* label = first_hidden(text);
    if (!label) return;
    label->set(fmt::format("{:+}", value));
    label->style.colour = value < 0 ? theme::colours::loss : theme::colours::gain;
    label->show();
}

/*
 * Shows the alliance's skills and points, and buys skill levels. A purchase goes from
 * `Skill_skill`, which checks the local copy and opens the question, to `sure_skill`, which runs
 * the transaction and then reads the alliance again. What is drawn comes from `GAMM->my_aliance`.
 */
#include "content/theme/window.h"
#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/alliance/aliance.h"
#include "online/alliance/alliance_nodes.h"
#include "online/alliance/stored_records.h"
#include "platform/scene/scene.h"
#include "ui/frame.h"

void Aliance::Skill_window() {
    GAMM->Aliance_score = 0;
    GAMM->Local_save();
    glogin->Quit_Firebase();
    reload_skills();
}

void Aliance::reload_skills() {
    // Drawn at once from the local copy and again when the read has answered, even with a failure.
    skill_context_up();
    glogin->Setting_Aliance([this](const Result<AllianceOverview>& read) {
        if (read.outcome == Outcome::faulted) tell(network_text());
        skill_context_up();
    });
}

void Aliance::skill_context_up() {
    // Without an alliance a default record is drawn, so the widgets do not keep an earlier
    // alliance's figures.
    const My_Aliance alliance = GAMM->my_aliance.value_or(My_Aliance{});
    for (int slot = 0; slot < alliance_skills::on_offer; ++slot) {
        skill_Context[slot]->set(alliance_skills::effect(slot, alliance.Skill[slot], scene().korean));
        skill_count[slot]->set(fmt::format("{}/{}", alliance.Skill[slot], alliance_skills::cap(slot)));
    }
    Point->set(std::to_string(alliance.Point_num));
    Exp->set(fmt::format("{}/{}", alliance.exp, My_Aliance::exp_per_level));
    exp_bar->set_fill(float(alliance.exp) / My_Aliance::exp_per_level);
}

void Aliance::Skill_skill(int num) {
    if (!require_rank(rank_marquis)) return;
    // This level may be old and serves only for the question; `buy_skill` reads level and points
    // afresh.
    const int level = GAMM->my_aliance->Skill[num];
    if (level >= alliance_skills::cap(num)) return tell(Verdict::skill_complete);
    what_skill = num;
    sure_skill_window->title().set(Skill_con(num));
    sure_skill_window->open(alliance_skills::offer(num, level, scene().korean));
}

void Aliance::sure_skill(int num) {
    const auto on_bought = [this, num](Verdict) {
        GAMM->BGMcontrol->Sound(Sound_clip::upgrade);
        glogin->notice_chat(Skill_con(num) + tr(" 특성이 향상됩니다.", " Characteristics are improved."));
        reload_skills();
    };
    act([num](AllianceNodes& alliance) { return alliance.buy_skill(num); }, on_bought);
}

std::string Aliance::Skill_con(int num) const {
    return alliance_skills::name(num, scene().korean);
}

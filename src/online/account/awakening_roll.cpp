/*
 * Rolls one attempt at awakening a weapon, charges for it and reports the result once the cloud
 * has answered. The whole change sits in a `Roll` that is applied and saved locally before the
 * upload, and that the answer's callback takes back if the upload fails. A game that may not
 * upload unasked is turned away before anything is rolled or paid.
 */
#include <algorithm>

#include "core/game_manger.h"
#include "online/account/awakening_cost.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "platform/scene/scene.h"
#include "platform/widgets/text.h"

namespace {

constexpr int draws = 1000;
constexpr int failing_draws = 400;

/// All that one roll changes, so that it can be undone.
struct Roll {
    int weapon;
    int level_before;
    AwakeningCost cost;
    bool succeeded;

    /// A success never passes the top level, even from an odd level that an old record may hold.
    void apply(PlayerState& state) const {
        take(state, cost.gems, cost.materials);
        if (succeeded)
            state.Awake_Weapon[weapon] = std::min(level_before + AwakeningCost::level_step, AwakeningCost::top_level);
    }
    void undo(PlayerState& state) const {
        // Hands the cost back as amounts instead of restoring old totals, so gems earned while the
        // upload was out are kept.
        take(state, cost.gems, cost.materials, -1);
        state.Awake_Weapon[weapon] = level_before;
    }
};

}  // namespace

void Glogin::Weap_confirm(int num) {
    const auto tell = [this](Awakening_result result) {
        if (weapons_wake) weapons_wake(result);
    };
    const int level = GAMM->Awake_Weapon[num];
    const AwakeningCost cost = AwakeningCost::at_level(level);
    if (player_key().empty() || awakening_ || level >= AwakeningCost::top_level || !cost.is_within_means_of(*GAMM)) {
        return tell(awakening_refused);
    }
    if (!may_upload_unasked()) return tell(awakening_not_saved);

    // A draw of 399 fails and 400 succeeds; the cost is paid either way.
    const Roll roll{num, level, cost, random().range(0, draws) >= failing_draws};
    roll.apply(*GAMM);
    GAMM->Local_save();
    // Refuses further attempts until the answer comes, so no second roll can make `level_before`
    // stale.
    awakening_ = true;
    cloud::upload(scene().services(), player_key(), GAMM->savefile, lifetime(),
                  [this, roll, tell](const Result<>& saved) {
                      awakening_ = false;
                      if (!saved.ok()) {
                          roll.undo(*GAMM);
                          GAMM->Local_save();
                          return tell(awakening_not_saved);
                      }
                      tell(roll.succeeded ? awakening_succeeded : awakening_failed);
                      Cloud_Date->set(GAMM->savefile.LogOutTime);
                  });
}

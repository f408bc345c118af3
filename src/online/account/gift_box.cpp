#include <spdlog/spdlog.h>

#include <climits>
#include <sstream>

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/account/mail_data.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr int tool_gems = 300;

std::vector<User_bosang> unclaimed_in(const Snapshot& box) {
    std::vector<User_bosang> gifts;
    for (const Snapshot& node : box.children()) {
        const User_bosang gift{node.key(), node.child("Kind").as_text(), node.child("Gasu").as_int()};
        if (gift.Gasu != 0) gifts.push_back(gift);
    }
    return gifts;
}

/// An operator may write any count.
void add_within_range(int& stock, int count) {
    stock = static_cast<int>(std::clamp<long>(static_cast<long>(stock) + count, 0, INT_MAX));
}

}  // namespace

void Glogin::Mail() {
    Mail_ham->show();
    const std::string key = player_key();
    if (key.empty()) return list_gifts({});
    const auto on_read = [this](const Result<std::vector<User_bosang>>& gifts) {
        if (gifts.ok()) list_gifts(gifts.value);
    };
    database().get<std::vector<User_bosang>>({"Gift", key}, unclaimed_in, lifetime(), on_read);
}

void Glogin::list_gifts(std::vector<User_bosang> gifts) {
    My_Gift = std::move(gifts);
    for (Object* row : Gift_panner->children()) row->destroy();
    for (const User_bosang& gift : My_Gift) {
        Mail_Data& row = Gift_Image(gift.Kind);
        row.key = gift.Key;
        row.Kind->set(gift.Kind);
        row.Gasu->set(std::to_string(gift.Gasu));
    }
    no_gifts->set_shown(My_Gift.empty());
}

void Mail_Data::get_s() {
    if (active()) glogin->Mail_get(Kind->text(), key, object());
}

void Glogin::Mail_get(const std::string& kind, const std::string& key, Object& row) {
    row.destroy();
    std::erase_if(My_Gift, [&](const User_bosang& gift) { return gift.Key == key; });
    no_gifts->set_shown(My_Gift.empty());
    const std::string player = player_key();
    if (player.empty()) return;

    const auto take_all = [](int count) { return count == 0 ? std::nullopt : std::optional(0); };
    database().transact({"Gift", player, key, "Gasu"}, take_all, lifetime(),
                        [this, kind](const Result<Counted>& claim) {
                            if (!claim.ok())
                                return GAMM->notify(tr("네트워크 상태를 확인해주세요.", "Please check your network."));
                            if (!claim.value.committed) return;
                            if (kind == User_bosang::gems) add_within_range(GAMM->gem, claim.value.before);
                            if (kind == User_bosang::coupons)
                                add_within_range(GAMM->item_material[material_coupon], claim.value.before);
                            GAMM->BGMcontrol->Sound(Sound_clip::upgrade);
                            GAMM->Local_save();
                        });
}

void Glogin::reading(const std::string& nodang_context) {
    std::istringstream string_read(nodang_context);
    int count = 0;
    for (std::string key; string_read >> key; ++count) {
        database().set({"Gift", key, "gift"}, DbValue::record({{"Kind", User_bosang::gems}, {"Gasu", tool_gems}}));
    }
    spdlog::debug("Gifts were sent to {} players", count);
}

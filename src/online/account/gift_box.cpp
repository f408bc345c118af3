#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <climits>
#include <sstream>

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/account/mail_data.h"
#include "platform/scene/scene.h"
#include "platform/services/crypto.h"
#include "platform/services/database.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr int tool_gems = 300;

using Claimed = ClaimedGift;

std::vector<User_bosang> unclaimed_in(const Snapshot& box) {
    std::vector<User_bosang> gifts;
    for (const Snapshot& node : box.children()) {
        const User_bosang gift{node.key(), node.child("Kind").as_text(), node.child("Gasu").as_int()};
        if (gift.Gasu != 0) gifts.push_back(gift);
    }
    return gifts;
}

DbPath path_of(const Owed_gift& owed) {
    return {"Gift", owed.player, owed.gift};
}

/// Takes the gift for the claim `mark`, inside a transaction. Once the gift bears the mark, asking again (after a lost
/// reply, a kill or a relaunch) finds what the first ask took and takes nothing more. Only a whole number above 0 is
/// a gift: an operator's slip must not take gems away.
Claimed claim(Transaction& nodes, const DbPath& path, const std::string& mark) {
    const Snapshot gift = nodes.get(path);
    const Snapshot taken_by = gift.child("Claim");
    const std::string kind = gift.child("Kind").as_text();
    if (taken_by.child("By").as_text() == mark) {
        const int count = taken_by.child("Gasu").as_int();
        return count > 0 ? Claimed{Claimed::paid, kind, count} : Claimed{};
    }
    const std::optional<int> count = gift.child("Gasu").integer();
    if (count == 0 && taken_by.exists()) return {Claimed::taken};
    if (!count || *count <= 0) return {Claimed::worthless};
    nodes.set(path.child("Gasu"), 0);
    nodes.set(path.child("Claim"), DbValue::record({{"By", mark}, {"Gasu", *count}}));
    return {Claimed::paid, kind, *count};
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
    settle_gifts();
    const auto on_read = [this](const Result<std::vector<User_bosang>>& gifts) {
        if (gifts.ok()) list_gifts(gifts.value);
    };
    database().get<std::vector<User_bosang>>({"Gift", key}, unclaimed_in, lifetime(), on_read);
}

void Glogin::list_gifts(std::vector<User_bosang> gifts) {
    // A gift on its way is not offered again.
    std::erase_if(gifts, [this](const User_bosang& gift) {
        return std::ranges::any_of(GAMM->owed_gifts, [&](const Owed_gift& owed) { return owed.gift == gift.Key; });
    });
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
    if (active()) glogin->Mail_get(key, object());
}

void Glogin::Mail_get(const std::string& key, Object& row) {
    const auto listed = std::ranges::find(My_Gift, key, &User_bosang::Key);
    if (listed == My_Gift.end()) return;
    const std::string player = player_key();
    if (!player.empty() && listed->Gasu <= 0) return tell_of_gift(Claimed::worthless);
    if (!player.empty()) {
        // Written down first: whatever becomes of the answer, the next launch asks again and pays once.
        GAMM->owed_gifts.push_back({player, key, random_token()});
        if (!GAMM->Local_save()) {
            GAMM->owed_gifts.pop_back();
            return GAMM->notify(tr("게임을 저장할 수 없어 선물을 받지 않았습니다.",
                                   "The gift was left in the box, since the game cannot be saved."));
        }
    }
    row.destroy();
    My_Gift.erase(listed);
    no_gifts->set_shown(My_Gift.empty());
    if (!player.empty()) ask_for_gift(GAMM->owed_gifts.back(), GiftAsk::claimed);
}

void Glogin::settle_gifts() {
    const std::string key = player_key();
    if (key.empty()) return;
    // A record from outside may owe what no path can reach; it would be asked for at every launch.
    std::erase_if(GAMM->owed_gifts, [](const Owed_gift& owed) { return !path_of(owed).is_valid(); });
    for (const Owed_gift& owed : std::vector(GAMM->owed_gifts))
        if (owed.player == key) ask_for_gift(owed, GiftAsk::settled);
}

void Glogin::ask_for_gift(const Owed_gift& owed, GiftAsk ask) {
    if (std::ranges::find(gifts_asked_, owed.claim) != gifts_asked_.end()) return;
    gifts_asked_.push_back(owed.claim);
    const auto claimed = std::make_shared<Claimed>();
    const auto change = [claimed, path = path_of(owed), mark = owed.claim](Transaction& nodes) {
        *claimed = claim(nodes, path, mark);
        return claimed->verdict == Claimed::paid;
    };
    database().transact(change, lifetime(), [this, owed, ask, claimed](const Result<bool>& result) {
        std::erase(gifts_asked_, owed.claim);
        if (result.outcome == Outcome::faulted) {
            spdlog::info("A claimed gift is not confirmed yet: {}", result.error);
            // A lost reply is the likeliest fault, and asking once more tells the player what really happened.
            if (ask == GiftAsk::claimed) return ask_for_gift(owed, GiftAsk::checked);
            if (ask == GiftAsk::checked)
                GAMM->notify(tr("네트워크 상태를 확인해주세요.\n연결되면 선물을 받습니다.",
                                "Please check your network.\nThe gift will be received once the connection is back."));
            return;
        }
        if (result.ok()) settle_gift(owed, *claimed, ask);
    });
}

void Glogin::settle_gift(const Owed_gift& owed, const ClaimedGift& claimed, GiftAsk ask) {
    if (std::ranges::find(GAMM->owed_gifts, owed) == GAMM->owed_gifts.end()) return;
    std::erase(GAMM->owed_gifts, owed);
    if (claimed.verdict == Claimed::paid) {
        if (claimed.kind == User_bosang::gems) add_within_range(GAMM->gem, claimed.count);
        if (claimed.kind == User_bosang::coupons) add_within_range(GAMM->item_material[material_coupon], claimed.count);
        GAMM->BGMcontrol->Sound(Sound_clip::upgrade);
        if (ask == GiftAsk::settled)
            GAMM->notify(tr("전송 중이던 선물을 받았습니다.", "The gift that was on its way has been received.") +
                         what_came(claimed));
    } else {
        tell_of_gift(claimed.verdict);
        if (Mail_ham->shown()) Mail();
    }
    GAMM->Local_save();
}

std::string Glogin::what_came(const ClaimedGift& claimed) const {
    if (claimed.kind == User_bosang::gems)
        return fmt::format(fmt::runtime(tr("\n보석 {}개", "\n{} gems")), claimed.count);
    if (claimed.kind == User_bosang::coupons)
        return fmt::format(fmt::runtime(tr("\n쿠폰 {}장", "\n{} coupons")), claimed.count);
    return "";
}

void Glogin::tell_of_gift(ClaimedGift::Verdict refusal) {
    GAMM->notify(refusal == Claimed::taken ? tr("이미 받은 선물입니다.", "This gift has already been received.")
                                           : tr("받을 수 없는 선물입니다.", "This gift cannot be received."));
}

void Glogin::reading(const std::string& nodang_context) {
    std::istringstream string_read(nodang_context);
    int count = 0;
    for (std::string key; string_read >> key; ++count) {
        database().set({"Gift", key, "gift"}, DbValue::record({{"Kind", User_bosang::gems}, {"Gasu", tool_gems}}));
    }
    spdlog::debug("Gifts were sent to {} players", count);
}

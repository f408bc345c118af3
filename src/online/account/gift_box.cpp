#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <climits>
#include <sstream>

#include "core/game_manger.h"
#include "core/row_limits.h"
#include "online/account/glogin.h"
#include "online/account/mail_data.h"
#include "online/failed_read.h"
#include "online/once.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr int tool_gems = 300;

using Claimed = ClaimedGift;

/// The kind of a gift that the game pays, or null. The kind is anyone's writing, so it is compared and not copied.
const char* paid_kind(const Snapshot& gift) {
    const std::string_view kind = gift.child("Kind").text_view();
    for (const char* paid : {User_bosang::gems, User_bosang::coupons})
        if (kind == paid) return paid;
    return nullptr;
}

/// A count is a whole number above 0 written as a number: "300" in quotes may be a slip as well as 300.
std::optional<int> paid_count(const Snapshot& gift) {
    const Snapshot count = gift.child("Gasu");
    const std::optional<int> number = count.is_text() ? std::nullopt : count.integer();
    return number > 0 ? number : std::nullopt;
}

/// The gifts that can be claimed. One of no worth, of a kind or count that the game does not pay, is not offered, and
/// stays in the database as it was.
std::vector<User_bosang> unclaimed_in(const Snapshot& box) {
    std::vector<User_bosang> gifts;
    for (const Snapshot& node : box.children()) {
        const char* kind = paid_kind(node);
        const std::optional<int> count = paid_count(node);
        if (kind && count) gifts.push_back({node.key(), kind, *count});
    }
    return gifts;
}

DbPath path_of(const OwedGift& owed) {
    return {"Gift", owed.player, owed.gift};
}

/// Takes the gift for the claim `mark`, inside a transaction. The claim's id is kept on the gift, so asking again
/// (after a lost reply, a kill or a relaunch) finds what the first ask took and takes nothing more. Only a gift of
/// worth is taken: an operator's slip must neither take gems away nor be used up for nothing.
Claimed claim(Transaction& nodes, const DbPath& path, const std::string& mark) {
    const Snapshot gift = nodes.get(path, row_limits::gifts);
    const Snapshot taken_by = gift.child("Claim");
    const char* kind = paid_kind(gift);
    const once::TakenIds taken(taken_by.child("By"));
    if (taken.has(mark)) {
        const int count = taken_by.child("Gasu").as_int();
        return kind && count > 0 ? Claimed{Claimed::paid, kind, count} : Claimed{};
    }
    const std::optional<int> count = paid_count(gift);
    if (gift.child("Gasu").integer() == 0 && taken_by.exists()) return {Claimed::taken};
    if (!kind || !count) return {Claimed::worthless};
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
        if (gifts.ok()) return list_gifts(gifts.value);
        if (gifts.outcome == Outcome::faulted) show_gifts_unread(gifts.error);
    };
    database().get<std::vector<User_bosang>>({"Gift", key}, row_limits::gifts, unclaimed_in, lifetime(), on_read);
}

void Glogin::show_gifts_unread(const std::string& error) {
    My_Gift.clear();
    for (Object* row : Gift_panner->children()) row->destroy();
    no_gifts->show();
    gifts_note->set(failed_read_text(database(), scene().korean, error));
}

void Glogin::list_gifts(std::vector<User_bosang> gifts) {
    // A gift on its way is not offered again.
    std::erase_if(gifts, [this, key = player_key()](const User_bosang& gift) {
        return std::ranges::any_of(GAMM->owed_gifts,
                                   [&](const OwedGift& owed) { return owed.player == key && owed.gift == gift.Key; });
    });
    My_Gift = std::move(gifts);
    for (Object* row : Gift_panner->children()) row->destroy();
    for (const User_bosang& gift : My_Gift) {
        Mail_Data& row = Gift_Image(gift.Kind);
        row.key = gift.Key;
        row.Kind->set(gift.Kind == User_bosang::gems ? tr("보석", "Gems") : tr("쿠폰", "Coupons"));
        row.Gasu->set(std::to_string(gift.Gasu));
    }
    no_gifts->set_shown(My_Gift.empty());
    gifts_note->set(tr("받을 선물이 없습니다.", "No gifts are waiting."));
}

void Mail_Data::get_s() {
    if (active()) glogin->Mail_get(key, object());
}

void Glogin::Mail_get(const std::string& key, Object& row) {
    const auto listed = std::ranges::find(My_Gift, key, &User_bosang::Key);
    if (listed == My_Gift.end()) return;
    const std::string player = player_key();
    if (!player.empty()) {
        // Written down first: whatever becomes of the answer, the next launch asks again and pays once.
        GAMM->owed_gifts.push_back({player, key, once::new_id()});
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
    if (key.empty() || !owns_account()) return;
    // A record from outside may owe what no path can reach; it would be asked for at every launch.
    std::erase_if(GAMM->owed_gifts,
                  [](const OwedGift& owed) { return !path_of(owed).is_valid() || !once::is_id(owed.claim); });
    for (const OwedGift& owed : std::vector(GAMM->owed_gifts))
        if (owed.player == key) ask_for_gift(owed, GiftAsk::settled);
}

void Glogin::ask_for_gift(const OwedGift& owed, GiftAsk ask) {
    // Owed, it is asked for once this device owns the account again.
    if (!owns_account() || std::ranges::find(gifts_asked_, owed.claim) != gifts_asked_.end()) return;
    gifts_asked_.push_back(owed.claim);
    const auto claimed = std::make_shared<Claimed>();
    const auto send = [this, claimed, path = path_of(owed), mark = owed.claim](Answer<bool> answer) {
        const auto change = [claimed, path, mark](Transaction& nodes) {
            *claimed = claim(nodes, path, mark);
            return claimed->verdict == Claimed::paid;
        };
        database().transact(change, lifetime(), std::move(answer));
    };
    once::ask<bool>(send, [this, owed, ask, claimed](const Result<bool>& result) {
        std::erase(gifts_asked_, owed.claim);
        if (result.outcome == Outcome::faulted) {
            spdlog::info("A claimed gift is not confirmed yet: {}", result.error);
            if (ask == GiftAsk::claimed)
                GAMM->notify(tr("네트워크 상태를 확인해주세요.\n연결되면 선물을 받습니다.",
                                "Please check your network.\nThe gift will be received once the connection is back."));
            return;
        }
        if (result.ok()) settle_gift(owed, *claimed, ask);
    });
}

void Glogin::settle_gift(const OwedGift& owed, const ClaimedGift& claimed, GiftAsk ask) {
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

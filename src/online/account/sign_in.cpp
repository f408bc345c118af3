/*
 * Signs the player in to the games service and tells the rest of the game when the key for the
 * per-player paths has changed. The silent and the asked-for sign-in meet in `sign_in`, whose
 * answer may store a new key in `GAMM->save_email`. `announce_key` then compares the current key
 * with the last one announced, and passes a new one to the device watch and the observers. The
 * database sign-in is a separate path that stores a user id and announces no key.
 */
#include <spdlog/spdlog.h>

#include "core/game_manger.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"
#include "platform/widgets/text.h"

Database& Glogin::database() const {
    return scene().services().database();
}

std::string Glogin::player_key() const {
    return cloud::verified_key(scene().services(), GAMM->save_email);
}

bool Glogin::holds_key(const std::string& key) const {
    return cloud::still_verified(scene().services(), GAMM->save_email, key);
}

void Glogin::observe_key(std::function<void(const std::string&)> observer) {
    key_observers_.push_back(std::move(observer));
}

// Without a key nothing is announced here, since `announced_key_` starts out empty; a later
// sign-in does it.
void Glogin::on_first_frame() {
    announce_key();
}

// The exchange stores the new key before anyone is told, so an observer that leads back here with
// the same key stops at the comparison.
void Glogin::announce_key() {
    const std::string key = player_key();
    if (key == std::exchange(announced_key_, key)) return;
    // What the save owes is settled once the database says that this device owns the account.
    watch_device(key);
    // An observer must not call `observe_key`: growing the vector would invalidate this loop.
    for (const auto& observer : key_observers_) observer(key);
}

void Glogin::InitiatePlayGames() {
    sign_in(GAMM->save_email.empty());
}

void Glogin::Login() {
    sign_in(true);
}

// `then` runs after `on_signed_in`, even if the account came without an email, and is dropped when
// the sign-in fails.
void Glogin::sign_in(bool adopt_key, std::function<void()> then) {
    games().sign_in(lifetime(), [this, adopt_key, then = std::move(then)](const Result<GamesAccount>& result) {
        if (result.ok()) {
            on_signed_in(result.value, adopt_key);
            if (then) then();
            return;
        }
        Login_text->set(tr("로그인 실패", "Login Failed"));
        if (!result.error.empty()) spdlog::warn("The sign-in failed: {}", result.error);
        Cloud_Date->set(result.error);
    });
}

// The date comes first because a failed sign-in may have left its error in that label. An account
// without an email gives no key, so nothing is stored or announced.
void Glogin::on_signed_in(const GamesAccount& account, bool adopt_key) {
    show_last_save();
    if (account.email.empty()) {
        if (!scene().korean) Login_text->set("Getting email information...");
        return;
    }
    if (const std::string key = cloud::key_of(account.email); adopt_key && key != GAMM->save_email) {
        // Nothing says that this game comes from whatever the cloud holds under its new key.
        unlink_cloud();
        GAMM->save_email = key;
    }
    Login_text->set(account.display_name + tr("\n로그인 성공", "\nLogin"));
    announce_key();
}

// The key is announced last, after the sign-out and the clearing, so that the observers hear of
// the empty key and not of the old one.
void Glogin::Logout() {
    if (!isAuthenticated()) return;
    games().sign_out();
    GAMM->save_email.clear();
    Login_text->set(tr("로그아웃", "Logout"));
    show_last_save();
    announce_key();
}

void Glogin::Login_confirm() {
    if (GAMM->save_email.empty()) return Login_text->set(tr("로그인 실패", "Login Failed"));
    Login_text->set("\n" + GAMM->save_email + ".com");
    show_last_save();
}

void Glogin::open_account_panel() {
    Login_confirm();
    // The note needs a key as well: with none there is no cloud record to hold uploads back for.
    uploads_held->set_shown(!player_key().empty() && !may_upload_unasked());
    account_panel->show();
}

void Glogin::show_last_save() {
    Cloud_Date->set(tr("            최종 저장 날짜\n", "            Last Save\n") + GAMM->LogOutTime);
}

// The check must come before `account()` is dereferenced, since that optional is empty while
// signed out.
void Glogin::coLogin() {
    if (!isAuthenticated()) return spdlog::debug("The player is not signed in");
    const GamesAccount& account = *games().account();
    sign_in_to_database({account.id_token, account.display_name, account.email});
}

void Glogin::OnClickLoginAnonymous() {
    sign_in_to_database({});
}

// After a failure `m_firebaseUer` keeps the id of the last success.
void Glogin::sign_in_to_database(const DatabaseAccount& credential) {
    database().sign_in(credential, lifetime(), [this](const Result<DatabaseAccount>& result) {
        if (!result.ok()) return spdlog::error("The database sign-in failed: {}", result.error);
        m_firebaseUer = result.value.user_id;
        spdlog::debug("Signed in to the database as {} ({})", result.value.display_name, m_firebaseUer);
    });
}

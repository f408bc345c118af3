/*
 * Moves the game between this device and the cloud, and drives the save and load panels while it
 * does. A save uploads `savefile` and, once written, links the key, which is what later allows
 * uploads without asking. `Fire_Load` reads the cloud record first and falls back on the games
 * service's slot when there is none; `fire_cloud` remembers which of the two `Load_OK` restarts
 * from. Database answers come through callbacks tied to `lifetime()`, so state such as the player
 * key is read again when they arrive.
 */
#include <fmt/format.h>

#include "core/game_manger.h"
#include "core/save_record.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/widgets/text.h"
#include "ui/frame.h"

namespace {

constexpr float status_size = 50;
constexpr float date_size = 35;

constexpr const char* no_key_in_korean = "로그인 오류\n로그아웃 -> 로그인후\n 시도해보세요.";
constexpr const char* save_failed_in_english = " Failed to save the cloud.\nLogout -> Login\nTry";
constexpr const char* load_failed_in_english = "Failed to read data.\nLogout -> Login\nTry";

DbValue json_of(const UserItem& item) {
    return DbValue::json(fmt::format(R"({{"Gold":{},"Gem":{},"Material":[{}],"server":{}}})", item.Gold, item.Gem,
                                     fmt::join(item.Material, ","), item.server));
}

}  // namespace

// Saving.

void GameManger::Cloud_window() {
    scene().sole<Glogin>().Cloud_windows->show();
}

bool Glogin::may_upload_unasked() const {
    return is_linked(player_key());
}

// A link once found is remembered in `known_link_`, so later checks of the same key skip the file;
// a missing link is looked up again each time.
bool Glogin::is_linked(const std::string& key) const {
    if (!key.empty() && key == known_link_) return true;
    if (!cloud::is_linked(scene().services(), key)) return false;
    known_link_ = key;
    return true;
}

void Glogin::link_cloud(const std::string& key) {
    cloud::link(scene().services(), key);
    known_link_ = key;
}

void Glogin::unlink_cloud() {
    cloud::unlink(scene().services());
    known_link_.clear();
}

void Glogin::link_if_cloud_is_empty(const std::string& key) {
    if (is_linked(key)) return;
    cloud::download(scene().services(), key, lifetime(), [this, key](const Result<std::optional<PlayerState>>& found) {
        // The key is compared again because the account may have changed while the download was
        // out. A failed read says nothing about whether the cloud is empty, so it links nothing.
        if (found.ok() && !found.value && key == player_key()) link_cloud(key);
    });
}

void Glogin::show_save_panel() {
    Cloud_windows->hide();
    savedata_cancle->hide();
    Save_text->set("Data Saving..");
    SaveData->show();
}

void Glogin::Fire_baseLogin() {
    show_save_panel();
    upload_last_save([this] { savedata_cancle->show(); });
}

void Glogin::Quit_Firebase() {
    if (may_upload_unasked()) upload_last_save([] {});
}

// `then` runs on each path, without a key, on failure and on success, so a panel whose cancel
// button was hidden gets it back.
void Glogin::upload_last_save(std::function<void()> then) {
    const std::string key = player_key();
    if (key.empty()) {
        Save_text->set(tr(no_key_in_korean, save_failed_in_english));
        return then();
    }
    // `saved_at` is taken now, since `savefile` may hold a later save by the time the answer
    // comes.
    const auto on_written = [this, key, then, saved_at = GAMM->savefile.LogOutTime](const Result<>& result) {
        if (result.ok()) {
            link_cloud(key);
            uploads_held->hide();
            Save_text->set(tr("클라우드 저장 성공", "Saving Cloud Success."));
            Cloud_Date->set(saved_at);
        } else {
            Save_text->set(tr("클라우드 저장 실패\n로그아웃 -> 로그인후\n 시도해보세요.", save_failed_in_english));
        }
        then();
    };
    cloud::upload(scene().services(), key, GAMM->savefile, lifetime(), on_written);
}

void Glogin::FireBase_save(double gold, int gem, std::span<const int> Material) {
    UserItem item{.Gold = std::floor(gold), .Gem = gem};
    // Copies no more than both sides hold: of 12 materials the first 10 are kept, and with 7 the
    // last three stay 0.
    std::copy_n(Material.begin(), std::min(Material.size(), item.Material.size()), item.Material.begin());
    if (const std::string key = player_key(); !key.empty()) database().set({"Users", key}, json_of(item));
}

// Restoring.

void Glogin::reset_load_panel() {
    // `Sure_restart` shrinks this text to 35 for the date, so each new load sets it back to 50.
    Load_text->style.size = status_size;
    Load_text->set("Data Load...");
    for (Object* part : LoadData) part->hide();
}

void Glogin::fail_load(const std::string& text) {
    Load_text->set(text);
    Load_cancle->show();
    LoadData[load_panel]->show();
}

void Glogin::Fire_Load() {
    reset_load_panel();
    Load_cancle->hide();
    LoadData[load_panel]->show();
    read_cloud_record([this](bool found) { found ? GAMM->Sure_restart(Load_File.LogOutTime) : GAMM->Local_load(); });
}

// Goes on after a device take-over, restarting straight from the record without the confirmation
// that `Fire_Load` asks for. With no record there, the running game is kept and marked with this
// device's name.
void Glogin::Fire_Load2() {
    read_cloud_record([this](bool found) {
        if (found) return restart_from_cloud_record();
        GAMM->Hororos = GAMM->app_name;
        GAMM->SUBMIT();
    });
}

void Glogin::read_cloud_record(std::function<void(bool)> then) {
    const std::string key = player_key();
    if (key.empty()) return fail_load(tr(no_key_in_korean, load_failed_in_english));
    cloud::download(scene().services(), key, lifetime(), [this, then](const Result<std::optional<PlayerState>>& found) {
        taking_over_ = false;
        // Set on failure too, to false, so that a later `Load_OK` can't restart from a `Load_File`
        // left by an earlier read.
        fire_cloud = found.value.has_value();
        if (fire_cloud) Load_File = *found.value;
        if (found.ok()) return then(fire_cloud);
        // A record that large is none of the game's, and no older one in the slot stands in for it.
        if (found.error == cloud::record_too_large)
            return fail_load(tr("클라우드의 저장이 너무 커서\n불러오지 않았습니다.\n지금의 게임은 그대로입니다.",
                                "The cloud save is too large to load.\nYour game here is unchanged."));
        // Nor for one that is there but cannot be read, which is kept for a save by hand to replace.
        if (found.error == cloud::record_damaged)
            return fail_load(tr("클라우드의 저장이 손상되어\n불러오지 않았습니다.\n지금의 게임은 그대로입니다.",
                                "The cloud save is damaged and was not loaded.\nYour game here is unchanged."));
        // Called before the failure text is set, so that the text replaces whatever `Local_load`
        // shows at once. A slot game that arrives later puts its date there instead.
        if (found.outcome == Outcome::faulted) GAMM->Local_load();
        fail_load(tr("데이터 읽기 실패\n로그아웃 -> 로그인후\n 시도해보세요.", load_failed_in_english));
    });
}

void Glogin::Load_OK() {
    if (fire_cloud) return restart_from_cloud_record();
    // The slot's game may be older than a cloud record that could not be read just now.
    unlink_cloud();
    GAMM->Load_Ok();
}

void Glogin::restart_from_cloud_record() {
    // A link lets the game replace the cloud record unasked, so a restart that did not succeed
    // must not create one: the game still running did not come from that record.
    if (GAMM->Restart(Load_File)) link_cloud(player_key());
}

void GameManger::Sure_restart(std::string_view saved_at) {
    Glogin& glogin = scene().sole<Glogin>();
    glogin.Load_text->style.size = date_size;
    glogin.Load_text->set(std::string(saved_at));
    glogin.Load_cancle->hide();
    glogin.LoadData[Glogin::load_confirm]->show();
    glogin.LoadData[Glogin::load_cancel]->show();
}

// The games service's slot, on which a restore falls back.

void GameManger::Local_load() {
    Glogin& glogin = scene().sole<Glogin>();
    if (!BGMcontrol->in_kingdom()) return glogin.fail_load(tr("읽어올 데이터가 없습니다.", "No data to read."));
    glogin.LoadData[Glogin::load_panel]->show();
    glogin.LoadFromCloud([this](const std::string& text) { CloudLoad(text); });
}

// A record that can't be read returns before `player` is touched.
void GameManger::CloudLoad(std::string_view record) {
    const std::optional<PlayerState> state = read_record(record);
    if (!state) return scene().sole<Glogin>().fail_load(tr("데이터 읽어오기 실패", "Failed to read data."));
    player = *state;
    Sure_restart(player.LogOutTime);
}

void Glogin::report(SlotEvent event) {
    // Each save that ends, well or badly, goes through here, since `save_begun` hid the cancel
    // button.
    const auto end_save = [this](const char* text) {
        Save_text->set(text);
        savedata_cancle->show();
    };
    switch (event) {
        case SlotEvent::load_begun: return Load_cancle->hide();
        case SlotEvent::load_refused_busy: return Load_cancle->show();
        case SlotEvent::load_refused_signed_out:
            Login_text->set(tr("로그인 시도 중", "Signing in."));
            Login();
            return fail_load(tr("로그인이 되어 있지 않습니다.", "You are not logged in."));
        case SlotEvent::open_failed: return fail_load(tr("불러오기 실패", "Failed to load."));
        case SlotEvent::read_failed: return fail_load(tr("데이터 읽어오기 실패", "Failed to read data."));
        case SlotEvent::read: return Load_text->set(tr("데이터 읽어오기 성공", "Data read success."));
        case SlotEvent::empty: return fail_load(tr("읽어올 데이터가 없습니다.", "No data to read."));
        case SlotEvent::load_gave_nothing: return fail_load("ERROR");
        case SlotEvent::save_begun: savedata_cancle->hide(); return Save_text->set("Data Saving..");
        case SlotEvent::save_refused_signed_out:
            Login_text->set(tr("로그인 시도", "Signing in."));
            Login();
            return end_save(tr("로그인이 되어있지 않습니다.", "You are not logged in."));
        case SlotEvent::save_open_failed: return end_save(tr("클라우드 저장 실패", "Failed to save the cloud."));
        case SlotEvent::commit_failed: return end_save(tr("클라우드 저장 실패", " Failed to save the cloud."));
        case SlotEvent::saved:
            // A save to the slot leaves the cloud link as it is, since it does not write the
            // database record.
            Cloud_Date->set(format_date(GAMM->game_clock()));
            return end_save(tr("클라우드 저장 성공", "Saving Cloud Success."));
    }
}

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "core/game_manger.h"
#include "core/row_limits.h"
#include "online/account/cloud_record.h"
#include "online/account/glogin.h"
#include "online/failed_read.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/services/warn_once.h"
#include "platform/widgets/text.h"

namespace {

/// Real seconds.
constexpr float check_period = 20;

}  // namespace

void Glogin::watch_device(const std::string& key) {
    check_twice.stop();
    Chnage_device.reset();
    device_heard_ = false;
    owner_read_.reset();
    owned_key_.clear();
    device_key_ = key;
    if (key.empty()) return;
    // Room for the key that the check will find owned, so that noting it allocates nothing in a battle either.
    owned_key_.reserve(key.size());
    // Made once for the key, so that the check every 20 seconds allocates nothing in the middle of a battle.
    owner_read_ = database().standing_read(cloud::owner_path(key), row_limits::cloud_save, lifetime(),
                                           [this](const Result<Snapshot>& owner) {
                                               if (owner.ok() && holds_key(device_key_))
                                                   on_owner_read(device_key_, owner.value.text_view());
                                           });
    start(check_twice, twice());
}

Routine Glogin::twice() {
    while (true) {
        // Where this device owns the account and the owner's listener hears, it tells of every change: a read would
        // only cost the server an exchange.
        if (!device_heard_ || !owns_account()) repeat_login();
        co_await real_seconds(check_period);
    }
}

void Glogin::repeat_login() {
    if (owner_read_ && holds_key(device_key_) && database().read_again(*owner_read_)) return;
    // Before the key is watched, or while its read is still out.
    const std::string key = player_key();
    if (key.empty()) return;
    database().get(cloud::owner_path(key), row_limits::cloud_save, lifetime(),
                   [this, key](const Result<Snapshot>& owner) {
                       if (owner.ok() && key == player_key()) on_owner_read(key, owner.value.text_view());
                   });
}

void Glogin::on_owner_read(const std::string& key, std::string_view owner) {
    const std::string& device = GAMM->app_name;
    if (!owner.empty() && owner != device) return show_device_dialog();
    if (owner.empty()) {
        // Of two devices that both found the account free, the first keeps it; the other reads again.
        const auto in_the_way = std::make_shared<bool>(false);
        const auto claim = [key, device, in_the_way](Transaction& nodes) {
            *in_the_way = cloud::stands_in_the_way(nodes.get(cloud::record_path(key), row_limits::cloud_save));
            const Snapshot lock = nodes.get(cloud::owner_path(key), row_limits::cloud_save);
            if (*in_the_way || !lock.as_text().empty()) return false;
            // The lock is the game's own: one of another kind is no device's, and taking it is what mends it.
            note_other_kind(cloud::owner_path(key), lock.tree());
            nodes.set(cloud::owner_path(key), device);
            return true;
        };
        database().transact(claim, lifetime(), [this, key, in_the_way](const Result<bool>& claimed) {
            if (!claimed.ok() || key != player_key()) return;
            if (*in_the_way) return note_lock_not_taken(key);
            claimed.value ? on_owning(key) : repeat_login();
        });
    } else {
        on_owning(key);
    }
    link_if_cloud_is_empty(key);
    if (Chnage_device) return;
    const auto Chage_repet = [this](const Result<Snapshot>& change) {
        device_heard_ = change.ok();
        if (!change.ok()) return spdlog::debug("The device lock cannot be watched: {}", change.error);
        if (change.value.as_text() != GAMM->app_name) repeat_login();
    };
    Chnage_device = database().on_value(cloud::owner_path(key), row_limits::cloud_save, lifetime(), Chage_repet);
}

void Glogin::note_lock_not_taken(const std::string& key) {
    // The check every 20 seconds tries again, and a save to the cloud by hand writes the lock with the record.
    const std::string place = cloud::owner_path(key).text();
    warn_once("lock:" + place, fmt::format("The device lock at {} was not taken, since the cloud save above it, which "
                                           "is no record that the game reads, would give way to it",
                                           place));
}

void Glogin::on_owning(const std::string& key) {
    // Behind the dialog the game only waits to go on from the cloud save, even once a take-over has made it the owner:
    // what it settled here would be paid into a save about to be replaced.
    if (cc_info->shown() || owned_key_ == key) return;
    owned_key_.assign(key);
    settle_gifts();
    award_owed_points();
    name_awards();
}

bool Glogin::owns_account() const {
    return !owned_key_.empty() && holds_key(owned_key_);
}

void Glogin::show_device_dialog() {
    owned_key_.clear();
    if (cc_info->shown()) return;
    // From here on the cloud record is the other device's work, also if a take-over is cut short.
    unlink_cloud();
    for (Object* window : info_) window->hide();
    cc_info->show();
    scene().time.scale = 0;
}

/// Whatever else sets the speed, the game stands still behind the dialog.
void Glogin::on_late_frame() {
    if (cc_info->shown()) scene().time.scale = 0;
}

void Glogin::confirm_repet(int i) {
    if (i == 0) {
        GAMM->gangjong = true;
        return GAMM->Quit();
    }
    const std::string key = player_key();
    if (key.empty() || std::exchange(taking_over_, true)) return;
    database().set(cloud::owner_path(key), GAMM->app_name, lifetime(), [this](const Result<>& written) {
        if (written.ok()) return Fire_Load2();
        taking_over_ = false;
        cc_text[0]->set("Fail");
    });
}

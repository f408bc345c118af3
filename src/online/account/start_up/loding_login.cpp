/*
 * Checks the running version against the stored one, and carries the save between this device and
 * the cloud record kept under an email's key. Answers come back in callbacks, which either set
 * Content or call CVersionCheckMgr, whose state the loading scene polls. Slot transfers run in the
 * base class and reach this class only as events passed to report.
 */
#include "online/account/start_up/loding_login.h"

#include <regex>

#include "core/row_limits.h"
#include "online/account/cloud_record.h"
#include "online/account/start_up/save_view.h"
#include "online/account/start_up/version_check_mgr.h"
#include "online/failed_read.h"
#include "platform/scene/scene.h"
#include "platform/services/database.h"
#include "platform/services/device.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"
#include "platform/widgets/text.h"
#include "ui/str_info.h"

// Looked up anew at each call and dereferenced as it comes, so the scene has to carry a
// CVersionCheckMgr before any answer arrives.
CVersionCheckMgr& Loding_login::CVers() const {
    return *CVersionCheckMgr::GetInstance(scene());
}

void Loding_login::InitiatePlayGames() {
    // The empty callback drops the outcome; whoever needs it later asks isAuthenticated.
    games().sign_in(lifetime(), {});
}

void Loding_login::Chechk_Version() {
    scene().services().database().get(
        {"VersionCheck"}, row_limits::version, lifetime(), [this](const Result<Snapshot>& node) {
            const int Current_Version = scene().services().device().app_version;
            if (const std::optional<int> lowest = node.value.integer()) {
                // An equal version passes. With 12 stored, a game at 11 goes to Check_out, while
                // 12 and 13 go to Check_complet.
                return Current_Version < *lowest ? CVers().Check_out() : CVers().Check_complet();
            }
            // The read worked but the node holds no integer. That is noted, and then ends in
            // Check_fail just as a failed read does.
            if (node.ok()) note_other_kind({"VersionCheck"}, node.value.tree());
            Content->set("Fail");
            CVers().Check_fail();
        });
}

void Loding_login::Fire_Load(const std::string& Email) {
    Services& services = scene().services();
    if (cloud::verified_key(services, Email).empty()) return;
    cloud::download(services, Email, lifetime(), [this](const Result<std::optional<PlayerState>>& found) {
        // Else the panel would look as though there were no cloud save, for "Save to the cloud" to replace unseen.
        if (found.error == cloud::record_damaged || found.error == cloud::record_too_large)
            return CVers().show_unreadable_cloud(found.error == cloud::record_too_large);
        // No record, or a failure other than the two above, leaves the panel's cloud lines
        // untouched.
        if (!found.value) return;
        Load_File = *found.value;
        CVers().Cloud_LoadData(Load_File);
    });
}

void Loding_login::Fire_baseLogin(const std::string& EMail) {
    if (EMail.empty()) return;
    Services& services = scene().services();
    const PlayerState record = local_save_view(services);
    // Round 0 is how local_save_view shows that there is no save. Refusing anything below 1 keeps
    // that blank view from being written over a real cloud record.
    if (cloud::verified_key(services, EMail).empty() || record.round < 1) return Content->set("Fail");
    // EMail is captured by value because the caller's string may be gone when the answer comes.
    // The link is made only after a successful write, so a failed upload does not tie the email to
    // this save.
    cloud::upload(services, EMail, record, lifetime(), [this, EMail](const Result<>& written) {
        Content->set(written.ok() ? "success" : "Fail");
        if (written.ok()) cloud::link(scene().services(), EMail);
    });
}

void Loding_login::report(SlotEvent event) {
    const auto say = [this](Message message) {
        Content->set(StrInfo::message(message, scene().services().device().language));
    };
    switch (event) {
        case SlotEvent::load_begun:
        // A refused second load leaves the text alone, so it does not cover the message of the
        // transfer still running.
        case SlotEvent::load_refused_busy: return;
        case SlotEvent::load_refused_signed_out:
        case SlotEvent::save_refused_signed_out: return say(Message::slot_signed_out);
        case SlotEvent::open_failed: return say(Message::slot_open_failed);
        case SlotEvent::read_failed: return say(Message::slot_read_failed);
        case SlotEvent::read: return say(Message::slot_read);
        case SlotEvent::empty: return say(Message::slot_empty);
        case SlotEvent::load_gave_nothing: return Content->set("ERROR");
        case SlotEvent::save_begun: return Content->set("Data Saving..");
        case SlotEvent::save_open_failed:
        case SlotEvent::commit_failed: return say(Message::slot_save_failed);
        case SlotEvent::saved: return say(Message::slot_saved);
    }
}

// The whole text must match, so an empty one fails. The last part of the domain is two to four
// letters or one to three digits: "info" passes there, "museum" does not. The pattern is static
// and so compiled once, at the first call.
bool Loding_login::IsValidEmail(const std::string& strIn) {
    // The matcher recurses once a character, and no address is longer than this.
    constexpr size_t longest = 254;
    static const std::regex address(
        R"(([\w.-]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([\w-]+\.)+))([a-zA-Z]{2,4}|[0-9]{1,3})(\]?))");
    return strIn.size() <= longest && std::regex_match(strIn, address);
}

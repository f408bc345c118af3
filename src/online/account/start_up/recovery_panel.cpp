/*
 * Fills the recovery panel, which sets the local save beside the cloud save as two lines each, a
 * date and a wave. GLogin opens it and reads the local save into savefile, whose email then serves
 * both the cloud read and Cloud_save, so savefile has to be filled before either. The cloud lines
 * come later, when glogin's callbacks call back into this class. The DB_ fields are filled
 * separately, from the local save or from values handed in.
 */
#include <cctype>

#include "core/save_record.h"
#include "online/account/start_up/loading_scene_manager.h"
#include "online/account/start_up/loding_login.h"
#include "online/account/start_up/save_view.h"
#include "online/account/start_up/version_check_mgr.h"
#include "platform/scene/scene.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"
#include "platform/widgets/text.h"

void CVersionCheckMgr::GLogin() {
    data_object->show();
    savefile = local_save_view(scene().services());
    Local_Text[0]->set(tr("내장데이터 저장날짜 : ", "In data storage date : ") + savefile.LogOutTime);
    Local_Text[1]->set(tr("내장데이터 웨이브 : ", "In data storage wave : ") + std::to_string(savefile.round));
    // A blank view does not tell why it is blank. The inspection does, and for a save that is
    // there but withheld its reason replaces the date and wave written above.
    const LoadedSave local = scene().services().saves().inspect(std::string(save_identifier), save_record_kind);
    if (local.condition == SaveCondition::other_key) {
        Local_Text[0]->set(sealed_shut_line(scene(), local.condition));
        Local_Text[1]->set(tr("다른 키로 봉인되어 있습니다", "It is sealed with another key"));
    } else if (local.condition == SaveCondition::cannot_open) {
        Local_Text[0]->set(sealed_shut_line(scene(), local.condition));
        Local_Text[1]->set(tr("손상되었거나 다른 키로 봉인되어 있습니다", "It is torn, or sealed with another key"));
    } else if (local.condition == SaveCondition::unreadable) {
        Local_Text[0]->set(tr("저장 파일을 지금은 읽을 수 없습니다.", "Your save cannot be read right now."));
        std::string why = unreadable_because(scene(), local.problem);
        // std::toupper is undefined for negative values, hence the cast: the Korean text begins
        // with a UTF-8 byte above 127, which a plain char may hold as negative. The text is never
        // empty, so why[0] exists.
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));  // a line of its own
        Local_Text[1]->set(why);
    }
    // A view without a usable email ends quietly in Fire_Load, and the panel then shows the local
    // lines alone.
    glogin->Fire_Load(savefile.save_email);
}

void CVersionCheckMgr::Cloud_save() {
    glogin->Fire_baseLogin(savefile.save_email);
}

void CVersionCheckMgr::Data_Load() {
    glogin->LoadFromCloud(std::bind_front(&CVersionCheckMgr::CloudLoad, this));
}

void CVersionCheckMgr::Cloud_LoadData(const Savefile& record) {
    show_cloud_lines(record.LogOutTime, record.round);
}

void CVersionCheckMgr::show_unreadable_cloud(bool too_large) {
    Cloud_Text[0]->set(tr("클라우드 저장을 읽을 수 없습니다.", "The cloud save cannot be read."));
    Cloud_Text[1]->set(too_large ? tr("저장이라기에는 너무 큽니다", "It is too large to be a save")
                                 : tr("손상되어 그대로 두었습니다", "It is damaged, and was left as it is"));
    Cloud_saveOBJ->show();
}

// Receives the text of the saved-game slot. Only text that reads as a record replaces player;
// otherwise the first line tells whether the player is signed in, which separates a failed login
// from a slot without a usable save.
void CVersionCheckMgr::CloudLoad(const std::string& Data) {
    if (const std::optional<Savefile> record = read_record(Data)) {
        player = *record;
        // A record from the slot is dated by its LoadTime, while Cloud_LoadData shows the
        // LogOutTime of the email's record.
        return show_cloud_lines(player.LoadTime, player.round);
    }
    Cloud_Text[0]->set(glogin->isAuthenticated() ? tr("로그인 성공", "log-in succeed")
                                                 : tr("로그인 실패", "Login failed"));
    Cloud_Text[1]->set(tr("불러오기 실패", "Failed to load"));
    Cloud_saveOBJ->show();
}

void CVersionCheckMgr::show_cloud_lines(const std::string& saved_at, int round) {
    Cloud_Text[0]->set(tr("클라우드 저장날짜 : ", "Cloud save date : ") + saved_at);
    Cloud_Text[1]->set(tr("클라우드 웨이브 : ", "Cloud save wave : ") + std::to_string(round));
    Cloud_saveOBJ->show();
}

// Writes the same three fields as Server_Data, so the later of the two calls decides what they
// hold.
void CVersionCheckMgr::Indata_get() {
    savefile = local_save_view(scene().services());
    DB_gold = savefile.gold;
    DB_gem = savefile.gem;
    DB_Material = savefile.item_material;
}

void CVersionCheckMgr::Server_Data(double gold, int gem, std::span<const int> Material) {
    DB_gold = gold;
    DB_gem = gem;
    // Cleared first, so a list shorter than DB_Material leaves zeros after its last amount instead
    // of old values. The std::min drops the surplus of a longer one.
    DB_Material = {};
    std::copy_n(Material.begin(), std::min(Material.size(), DB_Material.size()), DB_Material.begin());
    Mail_confirm();
    Email_input->hide();
}

void CVersionCheckMgr::Mail_confirm() {
    Loding_manager->Login_sucsse = true;
}

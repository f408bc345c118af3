#include <spdlog/spdlog.h>

#include "core/data_secen.h"
#include "core/game_manger.h"
#include "core/json_fields.h"
#include "core/save_record.h"
#include "core/scene_names.h"
#include "online/account/glogin.h"
#include "platform/scene/scene.h"
#include "platform/services/network_clock.h"
#include "platform/services/save_store.h"
#include "platform/services/services.h"

void GameManger::load_local_save() {
    const LoadedSave loaded = scene().services().saves().load(std::string(save_identifier), save_record_kind);
    if (loaded.withheld()) {
        // Played on, this blank state would be saved over the files, which may hold all of the game.
        spdlog::error("The save {} cannot be opened: {}", loaded.file.string(), loaded.why_withheld());
        save_unreadable_ = leaving_ = true;
        return;
    }
    has_record_ = loaded.text.has_value();
    if (has_record_) static_cast<PlayerState&>(*this) = savefile = *read_record(*loaded.text);

    const bool too_large = loaded.damaged_by(Damage::too_large);
    if (too_large && loaded.condition == SaveCondition::recovered) {
        load_report_ =
            tr("저장 파일이 너무 커서\n바로 전의 저장을 불러왔습니다.\n큰 파일은 데이터 폴더에 보관했습니다.",
               "Your save was too large to be one of this game's, so the one before it was loaded.\nThe "
               "large file is kept in the data folder.");
    } else if (too_large && loaded.condition == SaveCondition::lost) {
        load_report_ = tr("저장 파일이 너무 커서\n새 게임을 시작합니다.\n큰 파일은 데이터 폴더에 보관했습니다.",
                          "Your save was too large to be one of this game's, so a new game begins.\nThe large file "
                          "is kept in the data folder.");
    } else if (loaded.condition == SaveCondition::recovered) {
        load_report_ = tr("저장 파일이 손상되어 바로 전의 저장을 불러왔습니다.",
                          "Your save was damaged, so the one before it was loaded.");
    } else if (loaded.condition == SaveCondition::lost) {
        load_report_ = tr("저장 파일을 읽을 수 없어 새 게임을 시작합니다.\n손상된 파일은 데이터 폴더에 보관했습니다.",
                          "Your save could not be read, so a new game begins.\nThe damaged file is kept in the data "
                          "folder.");
    }
}

bool GameManger::Local_save(int mode) {
    // The file holds the next scene's record: nothing of this state reaches the disk any more.
    if (leaving_) return false;
    if (mode != save_and_restart) {
        LogOutTime = format_date(game_clock());
        savefile = *this;
    }
    const bool written = write_local_save();

    if (mode == save_and_upload) {
        // A training runs by this device's clock, so it does not travel to another.
        savefile.TrainingB = {};
        if (!std::exchange(_Save_Cloud, true)) {
            scene().sole<Glogin>().show_save_panel();
            scene().services().network_clock().utc_time(
                lifetime(), [this](const Result<DateTime>& time) { OnTimeReceived2(time.ok(), time.value); });
        }
    }
    if (mode == save_and_restart && written) leave_for_loading();
    return written;
}

/// Tells the player at the first failure of a run of them, and not again at every round.
bool GameManger::write_local_save() {
    SaveStore& saves = scene().services().saves();
    const bool written = saves.save(std::string(save_identifier), write_record(savefile));
    if (!written && !save_failing_) {
        spdlog::error("The game could not be saved: {}", saves.last_error());
        notify(tr("게임을 저장하지 못했습니다.\n저장 공간과 쓰기 권한을 확인해 주세요.",
                  "The game could not be saved.\nCheck that the disk has room and can be written."));
    }
    save_failing_ = !written;
    unsaved_play_ = 0;
    return written;
}

void GameManger::OnTimeReceived2(bool success, DateTime utc) {
    if (success) set_game_clock(utc);
    savefile.LogOutTime = savefile.LoadTime = LoadTime = format_date(game_clock());
    scene().sole<Glogin>().Fire_baseLogin();
    _Save_Cloud = false;
}

bool GameManger::Restart(const Savefile& record) {
    savefile = record;
    // The waves won and the gifts claimed here are still owed by the game that goes on, once, whatever the record
    // owes of them: each is known by its id.
    const auto carry = [](auto& into, const auto& owed, auto id) {
        for (const auto& effect : owed)
            if (into.size() < json_fields::most_entries && std::ranges::find(into, effect.*id, id) == into.end())
                into.push_back(effect);
    };
    carry(savefile.owed_points, owed_points, &OwedPoints::award);
    carry(savefile.owed_gifts, owed_gifts, &OwedGift::claim);
    savefile.LogOutTime = format_date(Current_Tiem);
    savefile.save_email = save_email;
    scene().sole<Glogin>().reset_load_panel();
    save_failing_ = false;
    return Local_save(save_and_restart);
}

void GameManger::SUBMIT() {
    if (Local_save()) leave_for_loading();
}

void GameManger::leave_for_loading() {
    leaving_ = true;
    if (Data_Secen* hand_over = Data_Secen::datasc(scene())) hand_over->object().destroy();
    scene().load(scene_names::loading);
}

void GameManger::Scene_chage() {
    scene().sole<Glogin>().FireBase_save(gold, gem, item_material);
    // The way back reads the file, so leaving unsaved would lose all since the last save.
    save_failing_ = false;
    if (Local_save()) Data_Secen::Data_setting(scene(), *this);
}

void GameManger::Quit() {
    scene().request_quit();
}

void GameManger::on_pause(bool paused) {
    if (paused) Local_save();
}

void GameManger::on_quit() {
    Local_save();
    if (!gangjong && !leaving_) scene().sole<Glogin>().Quit_Firebase();
}

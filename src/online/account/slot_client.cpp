/*
 * Moves one text between the game and a single named save slot of the games service, opening the
 * slot first and then reading or committing it. Loads and saves share `isProcessing` and
 * `loadedData`, and each step reports a `SlotEvent`. A load also runs a routine that waits for the
 * callbacks to clear the flag.
 */
#include "online/account/slot_client.h"

#include "platform/scene/scene.h"
#include "platform/services/games_service.h"
#include "platform/services/services.h"

namespace {

constexpr const char* slot_name = "game_save_data";

}  // namespace

GamesService& SlotClient::games() const {
    return scene().services().games();
}

bool SlotClient::isAuthenticated() const {
    return games().account().has_value();
}

void SlotClient::LoadFromCloud(LoadAction afterLoadAction) {
    if (!isAuthenticated()) return report(SlotEvent::load_refused_signed_out);
    if (isProcessing) return report(SlotEvent::load_refused_busy);
    report(SlotEvent::load_begun);
    start(LoadFromCloudRoutin(std::move(afterLoadAction)));
}

// `Load_bool` is reset so that an earlier success cannot make a failed load run `loadAction`. An
// empty slot reports `read`, then `empty`, and a frame later `load_gave_nothing`.
Routine SlotClient::LoadFromCloudRoutin(LoadAction loadAction) {
    isProcessing = true;
    Load_bool = false;
    loadedData.clear();
    games().open_slot(slot_name, lifetime(), std::bind_front(&SlotClient::OnFileOpenToLoad, this));
    while (isProcessing) co_await next_frame();
    if (Load_bool) {
        loadAction(loadedData);
    } else {
        co_await next_frame();
        report(SlotEvent::load_gave_nothing);
    }
}

void SlotClient::OnFileOpenToLoad(const Result<std::string>& slot) {
    if (!slot.ok()) return end_transfer(SlotEvent::open_failed);
    games().read_slot(slot.value, lifetime(), std::bind_front(&SlotClient::OnGameLoad, this));
}

// The flag is cleared before `Load_bool` is set, yet the routine sees both, since this callback
// finishes before the routine looks again.
void SlotClient::OnGameLoad(const Result<std::string>& content) {
    end_transfer(content.ok() ? SlotEvent::read : SlotEvent::read_failed);
    if (content.ok()) ProcessCloudData(content.value);
}

void SlotClient::ProcessCloudData(const std::string& content) {
    loadedData = content;
    Load_bool = !content.empty();
    if (!Load_bool) report(SlotEvent::empty);
}

// `save_begun` is reported even if the sign-in check then refuses. The text is kept in
// `loadedData` because the commit happens in a later callback.
void SlotClient::SaveToCloud(std::string dataToSave) {
    report(SlotEvent::save_begun);
    if (!isAuthenticated()) return report(SlotEvent::save_refused_signed_out);
    loadedData = std::move(dataToSave);
    isProcessing = true;
    games().open_slot(slot_name, lifetime(), std::bind_front(&SlotClient::OnFileOpenToSave, this));
}

void SlotClient::OnFileOpenToSave(const Result<std::string>& slot) {
    if (!slot.ok()) return end_transfer(SlotEvent::save_open_failed);
    games().commit_slot(slot.value, loadedData, lifetime(), std::bind_front(&SlotClient::OnGameSave, this));
}

void SlotClient::OnGameSave(const Result<>& commit) {
    end_transfer(commit.ok() ? SlotEvent::saved : SlotEvent::commit_failed);
}

// The flag is cleared before the report, so whoever handles the event finds no transfer running.
void SlotClient::end_transfer(SlotEvent event) {
    isProcessing = false;
    report(event);
}

#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/services/answer.h"

class GamesService;

/// Moves a text to and from the games service's saved-game slot. The loading scene and the main scene do this alike,
/// and differ only in how they tell the player of each step.
class SlotClient : public Component {
public:
    using LoadAction = std::function<void(const std::string& text)>;

    bool isProcessing = false;
    bool Load_bool = true;  ///< The last load produced data.
    std::string loadedData;

    bool isAuthenticated() const;

    /// Does nothing more while another transfer is under way.
    void LoadFromCloud(LoadAction afterLoadAction);
    void SaveToCloud(std::string dataToSave);

protected:
    enum class SlotEvent {
        load_begun,
        load_refused_busy,
        load_refused_signed_out,
        open_failed,
        read_failed,
        read,
        empty,
        load_gave_nothing,
        save_begun,
        save_refused_signed_out,
        save_open_failed,
        commit_failed,
        saved,
    };

    GamesService& games() const;

private:
    virtual void report(SlotEvent event) = 0;

    Routine LoadFromCloudRoutin(LoadAction loadAction);
    void OnFileOpenToLoad(const Result<std::string>& slot);
    void OnGameLoad(const Result<std::string>& content);
    void ProcessCloudData(const std::string& content);
    void OnFileOpenToSave(const Result<std::string>& slot);
    void OnGameSave(const Result<>& commit);
    void end_transfer(SlotEvent event);
};

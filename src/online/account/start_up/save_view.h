#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/player_state.h"
#include "platform/scene/component.h"
#include "platform/services/save_store.h"

class Scene;
class Services;
struct ReadProblem;

/// The local save as the loading scene sees it: read without any change to the files, which are the main scene's to
/// repair. With no save the view is blank: round 0, no gold and no key.
PlayerState local_save_view(Services& services);

/// Why a save cannot be read now, in a few words of the scene's language.
std::string unreadable_because(const Scene& scene, const ReadProblem& problem);

/// Tells the player in the scene's language that the save in this file cannot be read now, why, and that nothing will
/// be saved over it.
std::string unreadable_save_notice(const Scene& scene, const ReadProblem& problem, const std::filesystem::path& file);

/// One line in the scene's language: this device's key does not open the save, for a save that is `sealed_shut`.
std::string sealed_shut_line(const Scene& scene, SaveCondition condition);

/// Tells the player in the scene's language that the save is sealed with another key than this device's, or cannot be
/// opened where the files cannot tell whether they are torn, that its files have been left as they are, where the key
/// that opens them belongs, and that they may start anew.
std::string sealed_shut_notice(const Scene& scene, SaveCondition condition, const std::filesystem::path& key);

/// Asks whether to begin a new game with these copies of the save set aside.
std::string start_anew_question(const Scene& scene, const std::vector<std::filesystem::path>& copies);

/// Tells where the copies were set aside, or, with nothing, that not all of them could be, and why.
std::string started_anew_notice(const Scene& scene, const std::optional<std::vector<std::filesystem::path>>& kept,
                                const SetAsideFailure& failure);

/// A few fields of a view, for the debug log.
std::string String(const PlayerState& view);

/// Logs the round of the local save when it is created. For debugging: no scene carries one.
class temp_obj : public Component {
public:
    PlayerState savefile;

private:
    void on_create() override;
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/player_state.h"
#include "platform/scene/component.h"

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

/// One line in the scene's language: this device's key does not open the save.
std::string other_key_line(const Scene& scene);

/// Tells the player in the scene's language that the save is sealed with another key than this device's, that its files
/// have been left as they are, and where the key that opens them belongs.
std::string other_key_notice(const Scene& scene, const std::filesystem::path& key);

/// A few fields of a view, for the debug log.
std::string String(const PlayerState& view);

/// Logs the round of the local save when it is created. For debugging: no scene carries one.
class temp_obj : public Component {
public:
    PlayerState savefile;

private:
    void on_create() override;
};

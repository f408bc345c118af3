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

/// Says whether a text is a save record, as the main scene reads it.
bool is_save_record(const std::string& text);

/// Why a save cannot be read now, in a few words of the scene's language.
std::string unreadable_because(const Scene& scene, const ReadProblem& problem);

/// Tells the player in the scene's language that the save in this file cannot be read now, why, and that nothing will
/// be saved over it.
std::string unreadable_save_notice(const Scene& scene, const ReadProblem& problem, const std::filesystem::path& file);

/// A few fields of a view, for the debug log.
std::string String(const PlayerState& view);

/// Logs the round of the local save when it is created. For debugging: no scene carries one.
class temp_obj : public Component {
public:
    PlayerState savefile;

private:
    void on_create() override;
};

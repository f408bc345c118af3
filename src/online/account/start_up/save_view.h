#pragma once

#include <optional>
#include <string>

#include "core/player_state.h"
#include "platform/scene/component.h"

class Services;

/// The local save as the loading scene sees it: read without any change to the files, which are the main scene's to
/// repair. With no save the view is blank: round 0, no gold and no key.
PlayerState local_save_view(Services& services);

/// A few fields of a view, for the debug log.
std::string String(const PlayerState& view);

/// Logs the round of the local save when it is created. For debugging: no scene carries one.
class temp_obj : public Component {
public:
    PlayerState savefile;

private:
    void on_create() override;
};

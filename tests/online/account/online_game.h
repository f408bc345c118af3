#pragma once

#include "online/account/glogin.h"
#include "platform/services/database.h"
#include "platform/services/settings.h"
#include "platform/widgets/text.h"
#include "support/played_game.h"
#include "support/postgresql_server.h"

inline const DbPath anns_record{"Userss", "ann", "ann@example"};

/// Options for one of Ann's devices.
inline PlayerOptions anns(const std::string& device = "phone", const std::string& database = "online.db") {
    return {.device_id = device, .adjust_settings = [database](Settings& settings) {
                settings.account = "ann@example.com";
                settings.database = database;
            }};
}

/// A node as the database holds it now, every row of it as an operator would see it. Takes a step.
inline Snapshot node_of(Player& game, const DbPath& path) {
    Snapshot node;
    const auto owner = std::make_shared<int>();
    game.services().database().get(path, any_row, owner, [&](const Result<Snapshot>& read) { node = read.value; });
    game.step();
    return node;
}

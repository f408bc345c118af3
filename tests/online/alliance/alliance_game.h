#pragma once

#include <fmt/format.h>

#include <thread>

#include "core/game_manger.h"
#include "online/account/glogin.h"
#include "online/account/online_game.h"
#include "online/alliance/aliance.h"
#include "online/alliance/stored_records.h"
#include "platform/services/database.h"
#include "platform/services/settings.h"
#include "platform/widgets/inspect.h"
#include "platform/widgets/text.h"
#include "platform/widgets/text_input.h"
#include "support/played_game.h"
#include "support/postgresql_server.h"

/// The save of a player who may found an alliance and pay for it.
inline std::string veteran(const std::string& nickname) {
    return fmt::format(R"("Sround": 150, "Sgem": 1000, "SSave_nick": "{}", "Sitem_Material": [{}])", nickname,
                       "100,100,100,100,100,100,100,100,100,100");
}

/// Someone's own game on a database that others share. Their key is `who@example`.
inline PlayerOptions player_of(const std::string& who, const std::string& database, std::string language = "en") {
    return {.language = std::move(language),
            .device_id = who + "-phone",
            .adjust_settings = [who, database](Settings& settings) {
                settings.account = who + "@example.com";
                settings.database = database;
            }};
}

inline DbPath alliance_path(const std::string& name) {
    return stored::alliances.child(name);
}

/// Lays out Oaks with Ann, whose key is `ann@example`, as its Duke and only member, as an operator would.
inline void make_ann_duke_of_oaks(const std::string& database) {
    run_as_operator(database, R"(INSERT INTO nodes VALUES
        ('Aliance/Oaks', '{"Name": "Oaks", "Members_num": 1, "Members": {"ann@example":
            {"user_name": "Ann", "user_mail": "ann@example", "Rank": 5, "Score": 0, "Week_Score": 0}}}'),
        ('Userss/ann/ann@example/SAliance_me', '"Oaks"'))");
}

/// How many lines of the chat of Oaks say `line`. Takes a step.
inline int times_said(Player& game, const std::string& line) {
    int count = 0;
    for (const Snapshot& said : node_of(game, alliance_path("Oaks").child("Chat")).children())
        count += said.child("Message").as_text() == line;
    return count;
}

/// Lets every game hear the others' writes, which takes a database real time.
inline void settle(std::initializer_list<Player*> games) {
    for (int round = 0; round < 2; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        for (Player* game : games) game->wait(0.3f);
    }
}

/// The shown row of a list that `is_it` picks, or null.
template <class Row>
Row* row_in(const Object& list, const std::function<bool(const Row&)>& is_it) {
    for (Object* child : list.children()) {
        if (!child->shown()) continue;
        if (Row* row = child->get<Row>(); row && is_it(*row)) return row;
        if (Row* row = row_in<Row>(*child, is_it)) return row;
    }
    return nullptr;
}

/// Taps a control that no path names alone, such as a button on one row of a list.
inline void tap_on(Player& game, Object& control) {
    const Rect seen = inspect(control.need<Widget>()).visible;
    if (seen.empty()) throw PlayerError(control.path() + " is not in view");
    const Vec2 share = (seen.corner + seen.size * 0.5f) / game.scene().input.screen;
    game.tap(fmt::format("{},{}", share.x, share.y));
}

/// Types into a field as a player would.
inline void fill_in(Player& game, std::string_view field, const std::string& text) {
    game.tap(field);
    game.type(text);
}

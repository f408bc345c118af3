#pragma once

#include "platform/scene/component.h"
#include "platform/services/games_service.h"

class Text;
class Widget;
struct Milestone;

/// The games service's own window: it lists the achievements or the leaderboard, whichever the service is showing.
class GamesWindow : public Component {
public:
    Required<Object> window;
    Required<Text> title;
    Required<Text> summary;
    Required<Widget> list;
    std::function<void(const Milestone&, bool unlocked)> add_achievement;
    std::function<void(int place, const LeaderboardEntry&)> add_score;

private:
    void on_frame() override;

    void list_achievements(const Result<std::set<std::string>>& unlocked);
    void list_scores(const Result<std::vector<LeaderboardEntry>>& scores);
    bool begin_list(GamesService::Screen screen, bool was_read);

    GamesService::Screen screen_ = GamesService::Screen::none;
};

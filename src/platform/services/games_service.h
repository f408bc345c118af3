#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/service.h"

class NodeStore;

struct GamesAccount {
    std::string email;
    std::string display_name;
    std::string id_token;  ///< secret
};

struct LeaderboardEntry {
    std::string name;
    int score = 0;
};

/// The player's account, with its achievements, one leaderboard and the saved-game slots. It signs in silently as the
/// address in the settings and keeps its records in a file of the data folder, so it works with no network. Everything
/// but the sign-in is faulted while nobody is signed in.
class GamesService : public Service {
public:
    enum class Screen { none, achievements, leaderboard };

    GamesService(std::string address, const std::filesystem::path& file);
    ~GamesService() override;

    /// Why the service would not take an address, in one line; empty if it would.
    static std::string refusal(const std::string& address);

    void sign_in(Owner owner, Answer<GamesAccount> answer);
    void sign_out() { signed_in.reset(); }
    const std::optional<GamesAccount>& account() const { return signed_in; }

    /// Repeats are ignored.
    void unlock(const std::string& achievement);
    void unlocked(Owner owner, Answer<std::set<std::string>> answer);

    /// Only an account's best score is kept.
    void report_score(int score, Owner owner, Answer<> answer);
    /// The best first.
    void leaderboard(Owner owner, Answer<std::vector<LeaderboardEntry>> answer);

    /// Answers with the name of the opened slot.
    void open_slot(const std::string& slot, Owner owner, Answer<std::string> answer);
    /// Empty for a slot that was never written.
    void read_slot(const std::string& slot, Owner owner, Answer<std::string> answer);
    void commit_slot(const std::string& slot, std::string text, Owner owner, Answer<> answer);

    /// The service's own window, which the scene draws. It opens only for a signed-in player.
    void show(Screen wanted) { shown = signed_in ? wanted : Screen::none; }
    Screen screen() const { return shown; }

private:
    /// Runs `work` with the name of the account's node.
    template <class Value>
    void as_player(Owner owner, std::function<Value(const std::string& player)> work, Answer<Value> answer);

    std::string address;
    std::shared_ptr<NodeStore> store;
    std::optional<GamesAccount> signed_in;
    Screen shown = Screen::none;
};

#pragma once

#include <functional>
#include <string>

#include "platform/services/clock.h"
#include "platform/services/service.h"

enum class AdResult { failed, skipped, finished };

/// The game's side of a rewarded-video service.
class Ads : public Service {
public:
    virtual void initialise(const std::string& game_id) = 0;
    virtual bool is_ready(const std::string& placement) const = 0;
    /// Answers once for each call.
    virtual void show(const std::string& placement, Owner owner, std::function<void(AdResult)> answer) = 0;
    virtual void set_paused(bool paused) = 0;
};

/// Shows no advertising: a "video" is a few seconds of a placard, which the scene draws and the player can skip. A
/// script makes a showing fail or count as skipped at once, or holds its result back.
class PlacardAds : public Ads {
public:
    static constexpr int seconds_shown = 5;

    void initialise(const std::string& game_id) override { initialised = !game_id.empty(); }
    bool is_ready(const std::string&) const override { return initialised && in_stock && !busy; }
    void show(const std::string& placement, Owner owner, std::function<void(AdResult)> answer) override;
    void set_paused(bool now_paused) override { paused = now_paused; }

    bool is_showing() const { return steps_left > 0; }
    float seconds_left() const { return static_cast<float>(steps_left) / Clock::steps_per_second; }
    void skip();

    /// A test turns this off to play a service that has no video.
    bool in_stock = true;

private:
    void end(AdResult result);
    void on_step() override;

    std::shared_ptr<void> alive = std::make_shared<Nothing>();
    bool initialised = false;
    bool paused = false;
    bool busy = false;  ///< from the start of a showing until its answer
    int steps_left = 0;
    int answer_delay = 0;
    Owner viewer;
    std::function<void(AdResult)> on_result;
};

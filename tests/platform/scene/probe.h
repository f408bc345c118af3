/*
 * Records the hooks of a component as lines of text, and offers callbacks with which a test can
 * act in the middle of a hook. Several probes may share one log, which then shows their common
 * order.
 */
#pragma once

#include "platform/scene/scene.h"

using Log = std::vector<std::string>;

/// Writes its hooks into a log as "name.hook".
class Probe : public Component {
public:
    explicit Probe(Log& log) : log_(log) {}

    std::function<void()> when_created;
    std::function<void(Object&)> when_entered;

private:
    void note(const std::string& hook) { log_.push_back(object().name() + "." + hook); }

    void on_create() override {
        // The line is written before the callback runs, so whatever the callback sets off is
        // logged after it.
        note("create");
        if (when_created) when_created();
    }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void on_first_frame() override { note("first"); }
    void on_frame() override { note("frame"); }
    void on_trigger_enter(Object& other) override {
        note("enter " + other.name());
        if (when_entered) when_entered(other);
    }
    void on_trigger_exit(Object& other) override { note("exit " + other.name()); }

    Log& log_;
};

// A count of zero or less does nothing.
inline void run(Scene& scene, int steps) {
    while (steps-- > 0) scene.step();
}

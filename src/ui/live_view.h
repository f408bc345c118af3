#pragma once

#include <functional>
#include <optional>

#include "platform/scene/component.h"

/// Keeps widgets in step with the state that they show, for as long as its object is active. What only displays the
/// state is bound this way, so that no rule has to know of it.
class LiveView : public Component {
public:
    explicit LiveView(std::function<void()> refresh) : refresh_(std::move(refresh)) {}

private:
    void on_enable() override { refresh_(); }
    void on_late_frame() override { refresh_(); }

    std::function<void()> refresh_;
};

/// Calls `show` with the value that `read` gives: at first, and again whenever it has changed.
template <class Read, class Show>
void watch(Component& view, Read read, Show show) {
    using Value = std::remove_cvref_t<std::invoke_result_t<Read>>;
    view.object().add<LiveView>([read, show, shown = std::optional<Value>()]() mutable {
        if (Value value = read(); shown != value) show(shown.emplace(std::move(value)));
    });
}

/// Shows a widget only while a condition holds. Its parent keeps the watch, as a hidden object does nothing.
inline void show_while(Component& view, std::function<bool()> condition) {
    view.object().parent()->add<LiveView>([&view, condition] { view.set_shown(condition()); });
}

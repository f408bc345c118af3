#pragma once

#include <deque>
#include <string>

#include "platform/scene/component.h"

namespace theme {
class Dialog;
}

/// The notice pop-up. Texts take turns, so that none is replaced before it has been read.
class Notices : public Component {
public:
    Required<theme::Dialog> Month_pop;

    void tell(std::string text);

private:
    void on_frame() override;

    std::deque<std::string> waiting_;
};

#pragma once

#include "core/kinds.h"
#include "platform/scene/component.h"

class GameManger;
class frame;

/// Shows its object's children once a development project is done and its workers' scene is over.
class DevelopedPart : public Component {
public:
    explicit DevelopedPart(Development_project project) : project_(project) {}

private:
    void on_create() override;
    Routine await_project();

    Development_project project_;
    Sole<GameManger> gameManger;
    Sole<frame> screen;
};

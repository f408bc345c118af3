#pragma once

#include "platform/scene/component.h"

class GameManger;
class Text;
class TextInput;

/// Where a present's code is typed in. The codes are settings; each present is given once.
class CodeBox : public Component {
public:
    Required<TextInput> input;
    Required<Text> answer;

    void Code_send();

private:
    void on_enable() override;

    Sole<GameManger> gameManger;
};

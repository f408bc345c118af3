#pragma once

#include <string>

#include "core/text_limits.h"
#include "platform/scene/component.h"

class GameManger;
class Text;
class TextInput;

/// Asks for the name under which the player appears in alliances and rankings. Show it to ask.
class NicknamePanel : public Component {
public:
    static constexpr int shortest_name = 2;
    static constexpr int longest_name = text_limits::nickname;

    Required<TextInput> input;
    Required<Text> hint;

    void confirm();

private:
    void on_enable() override;
    std::string rule() const;

    Sole<GameManger> gameManger;
};

#pragma once

#include <string>

#include "platform/scene/component.h"

class Button;
class Glogin;
class Text;

/// One row of the gift box.
class Mail_Data : public Component {
public:
    Sole<Glogin> glogin;
    Required<Text> Kind;
    Required<Text> Gasu;
    Required<Button> get;
    std::string key;

    /// The claim button.
    void get_s();
};

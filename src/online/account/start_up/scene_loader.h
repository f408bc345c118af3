#pragma once

#include "platform/scene/component.h"

class Image;
class Text;

/// Loads a scene behind a progress bar, and lets it take over once the bar is full.
class SceneLoader : public Component {
public:
    Required<Text> Context;
    Required<Text> text_progress;
    Required<Image> progressBar;
    int percent = 0;

protected:
    Routine LoadScene(const char* nextScene);
};

/// The controller of the scene between the kingdom and the offence mode.
class LoadingSceneManager2 : public SceneLoader {
    void on_first_frame() override;
};

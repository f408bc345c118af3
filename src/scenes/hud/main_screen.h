#pragma once

class GameManger;
class Scene;
class Widget;

/// The rows and groups that the main screen keeps for itself.
struct MainScreenParts {
    Widget* purses = nullptr;
    Widget* title = nullptr;
    Widget* starters = nullptr;
    Widget* kingdom = nullptr;
};

/// The gold and the gems, kept up to date.
void add_purses(Widget& row, GameManger& game);

/// Purses and wave, the tools, the menu buttons, start and auto-wave, and the kingdom's arrows.
void build_main_screen(Scene& scene, const MainScreenParts& parts);

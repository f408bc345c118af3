#pragma once

#include <array>

#include "menus/subject.h"
#include "platform/scene/component.h"

class GameManger;
class ScrollView;
class Text;
class UpgradeItemObj;
class Widget;
namespace theme {
class Tabs;
}

/// The upgrade window's parts, its rows and the repeat of a held gold button. It sits on the window's object. Rows
/// exist only while their tab is open, so none is ever stale.
class UpgradeList : public Component {
public:
    static constexpr std::array bulk_sizes{100, 1000, 10000};

    Required<Text> upgrade_text;  ///< The title.
    Required<theme::Tabs> UpgradeTap;
    Required<theme::Tabs> Click_100ups_chage;
    Required<ScrollView> UpgradeContent;
    Required<Widget> ItemWindwo;
    Required<Widget> MaterialWindwo;
    /// Makes a row in `UpgradeContent`.
    std::function<UpgradeItemObj&(const Subject&)> UpgradeItemObject;

    std::vector<UpgradeItemObj*> UpgradeItemList;
    int ups_100 = bulk_sizes[0];

    /// Shows the window on an `Upgrade_tab`, with nothing filled in yet.
    void turn_to(int tab);
    void close();
    /// The row of a subject of the open tab, or null.
    UpgradeItemObj* row(int index) const;

    // A finger on a row's gold button, and on its bulk button.
    void OnPointerDownDelegate(int index) { hold(Long_click_Gold, index); }
    void OnPointerUpDelegate() { let_go(Long_click_Gold); }
    void Gold_100Down(int index) { hold(Long100, index); }
    void Gold_100Up() { let_go(Long100); }
    void end_holds();

private:
    void on_frame() override;

    void hold(bool& held, int index);
    void let_go(bool& held);
    bool repeat_is_due(float steady_restart);
    void clear_rows();

    Sole<GameManger> gameManger;
    bool Long_click_Gold = false;
    bool Long100 = false;
    int Long_click_index = 0;
    int Long_count = 0;
    float Long_click_time = 0;
};

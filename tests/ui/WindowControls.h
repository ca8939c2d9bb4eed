// Every control of the main window a user can reach: the menu items of the menu bar and of the two
// pop-up menus, the toolbar buttons and the items of their drop-down lists, each by the object name
// of its action (mnuEditCut, barCut, barSegment).
#pragma once

#include <string>
#include <vector>

class QAction;
class MainWindow;

struct WindowControl {
    std::string key;   // the action's object name
    QAction* action;
    std::string item;  // the menu item whose handler it runs; empty when it runs none
};

std::vector<WindowControl> WindowControls(const MainWindow& window);

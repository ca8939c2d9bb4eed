// Collecting the main window's controls from its menus and toolbars.
#include "ui/WindowControls.h"

#include "app/MainWindow.h"
#include "window/ToolbarTable.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Flattens the main window's menus and toolbars into one list of controls, menus first. Submenus
// are walked depth first and only their leaves are listed, each serving as its own item. Toolbar
// entries instead look their item up in ToolbarTable by object name. Nothing is deduplicated, so
// an action met in two menus appears twice.
void AddMenu(const QMenu& menu, std::vector<WindowControl>& controls) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        if (action->menu()) {
            AddMenu(*action->menu(), controls);
            continue;
        }
        const std::string key = action->objectName().toStdString();
        controls.push_back({key, action, key});
    }
}

// The first button with this key wins; a key missing from that toolbar's table gives an empty
// item.
std::string ItemOfButton(int toolbar, const std::string& key) {
    for (const ToolbarTable::Button& button : ToolbarTable::Buttons(toolbar))
        if (button.key == key) return std::string(button.item);
    return {};
}

std::string ItemOfDropItem(const std::string& key) {
    for (const ToolbarTable::DropItem& drop : ToolbarTable::DropItems())
        if (drop.key == key) return std::string(drop.item);
    return {};
}

}  // namespace

std::vector<WindowControl> WindowControls(const MainWindow& window) {
    std::vector<WindowControl> controls;
    for (QAction* title : window.menuBar()->actions())
        if (title->menu()) AddMenu(*title->menu(), controls);
    AddMenu(*window.PopupMenu(), controls);
    AddMenu(*window.FunctionListMenu(), controls);
    for (int toolbar = 1; toolbar <= 2; ++toolbar)
        for (int index = 1; QAction* action = window.Button(toolbar, index); ++index) {
            if (action->isSeparator()) continue;
            const std::string key = action->objectName().toStdString();
            controls.push_back({key, action, ItemOfButton(toolbar, key)});
            // Unlike a submenu's title, a button with a drop-down is listed itself, before its
            // choices.
            if (!action->menu()) continue;
            for (QAction* choice : action->menu()->actions()) {
                const std::string choiceKey = choice->objectName().toStdString();
                controls.push_back({choiceKey, choice, ItemOfDropItem(choiceKey)});
            }
        }
    return controls;
}

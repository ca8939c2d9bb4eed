// The menus of the main window as data, in menu order: the menu bar's menus (File, Edit, View,
// Draw, Measurement, Transform, Animation, Help), the canvas pop-up menu "GraphEdit" and the
// function list's pop-up menu "FunEdit". An item is its caption, its name (what its click runs) and
// its shortcut.
#pragma once

#include <span>
#include <string_view>

namespace MenuTable {

enum class Kind { Item, Check, Separator, SubmenuBegin, SubmenuEnd };

struct Entry {
    std::string_view menu;  // "File" .. "Help", "GraphEdit" or "FunEdit"
    std::string_view caption;
    std::string_view item;  // the menu item's name, e.g. "mnuFileNew"
    std::string_view shortcut;
    Kind kind;
};

std::span<const Entry> Entries();

}  // namespace MenuTable

// The two toolbars of the main window as data: each button's position, key, style, tooltip, status
// hint and the menu item whose click it runs, and the drop-down lists of the second toolbar.
#pragma once

#include <span>
#include <string_view>

namespace ToolbarTable {

enum class Style { Plain, Separator, Group, Check, DropDown };

struct Button {
    int index;                 // 1-based position in its toolbar
    std::string_view key;
    Style style;
    std::string_view tooltip;
    std::string_view hint;     // the status bar's text while the pointer is over it; empty: none
    std::string_view item;     // the menu item it clicks; empty: nothing
};

struct DropItem {
    int button;  // index of the drop-down button in the second toolbar
    std::string_view text;
    std::string_view key;
    std::string_view item;  // empty: nothing
};

// Buttons of toolbar 1 or 2, in order.
std::span<const Button> Buttons(int toolbar);
std::span<const DropItem> DropItems();

// The status hint of a button, "Ready" for a position without one.
std::string_view Hint(int toolbar, int index);

inline constexpr std::string_view kReady = "Ready";

}  // namespace ToolbarTable

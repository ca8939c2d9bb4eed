// The tutorial that opens at start names menu paths ("Draw > Line > Segment"): each is a path of the
// menu tables, item by item through the submenus.
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "window/MenuTable.h"
#include "window/ProgramFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A menu of the menu bar or a submenu, and its items.
struct MenuLevel {
    std::string caption;
    bool submenu = false;
    std::vector<MenuLevel> items;
};

MenuLevel MenuBarLevels() {
    MenuLevel bar;
    std::vector<MenuLevel*> open;  // the menu being filled and the submenus it is in
    for (const MenuTable::Entry& entry : MenuTable::Entries()) {
        if (entry.menu == "GraphEdit" || entry.menu == "FunEdit") continue;
        if (bar.items.empty() || bar.items.back().caption != entry.menu) {
            bar.items.push_back({std::string(entry.menu), true, {}});
            open = {&bar.items.back()};
        }
        switch (entry.kind) {
            case MenuTable::Kind::Separator: break;
            case MenuTable::Kind::SubmenuEnd: open.pop_back(); break;
            case MenuTable::Kind::SubmenuBegin:
                open.back()->items.push_back({std::string(entry.caption), true, {}});
                open.push_back(&open.back()->items.back());
                break;
            default: open.back()->items.push_back({std::string(entry.caption), false, {}});
        }
    }
    return bar;
}

// Follows the path at the start of text through the menus: the longest caption that starts the text
// and ends a word, then " > " into a submenu or the end at an item. Empty when the path is whole,
// else what is wrong.
std::string MenuPathProblem(const MenuLevel& bar, std::string_view text) {
    const MenuLevel* level = &bar;
    for (;;) {
        const MenuLevel* found = nullptr;
        for (const MenuLevel& item : level->items) {
            if (!text.starts_with(item.caption)) continue;
            const size_t end = item.caption.size();
            if (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) continue;
            if (!found || item.caption.size() > found->caption.size()) found = &item;
        }
        if (!found) return "no item of \"" + level->caption + "\" starts \"" + std::string(text) + "\"";
        text.remove_prefix(found->caption.size());
        const bool deeper = text.starts_with(" > ");
        if (!found->submenu) return deeper ? "\"" + found->caption + "\" is no submenu" : "";
        if (!deeper) return "\"" + found->caption + "\" is a submenu, not an item";
        text.remove_prefix(3);
        level = found;
    }
}

TEST(Tutorial, EveryMenuPathItNamesIsInTheMenus) {
    ASSERT_EQ(DocumentIO::OpenFile(ProgramFolder::TutorialPath()), DocumentIO::OpenResult::Opened);
    const MenuLevel bar = MenuBarLevels();
    const std::regex start("(File|Edit|View|Draw|Measurement|Transform|Animation|Help) > ");
    int paths = 0;
    for (const auto& text : Doc().gTexts) {
        const std::string& content = text->Content;
        for (auto at = std::sregex_iterator(content.begin(), content.end(), start); at != std::sregex_iterator(); ++at) {
            ++paths;
            EXPECT_EQ(MenuPathProblem(bar, std::string_view(content).substr(at->position())), "") << content;
        }
    }
    EXPECT_GE(paths, 4) << "the tutorial names the free point, segment, circle and select tools";
}

TEST(Tutorial, APathIsFollowedThroughTheSubmenus) {
    const MenuLevel bar = MenuBarLevels();
    const struct {
        const char* text;
        bool whole;
    } cases[] = {
        {"Draw > Point > Free Point and click", true},
        {"Draw > Select.", true},
        {"Draw > Circle > Circle With Center Through Point: click", true},
        {"View > Settings...", true},
        {"Draw > Free Point and click", false},  // the item is in a submenu
        {"Draw > Segment", false},
        {"Draw > Point and click", false},       // a submenu is no item
        {"Draw > Select > Point", false},
        {"Draw > Selection", false},             // a caption ends a word
    };
    for (const auto& c : cases) EXPECT_EQ(MenuPathProblem(bar, c.text).empty(), c.whole) << c.text;
}

}  // namespace

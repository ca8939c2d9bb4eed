// The toolbar tables: positions, separators, hints and the items the buttons click.
#include "window/MenuTable.h"
#include "window/ToolbarTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using ToolbarTable::Style;

TEST(ToolbarTable, ButtonsSitAtTheirIndexesAndClickMenuItems) {
    std::set<std::string_view> items;
    for (const MenuTable::Entry& e : MenuTable::Entries()) items.insert(e.item);
    // Separator positions use the same 1-based numbering as the index field, so on toolbar 1 the
    // third entry, at i = 2, has index 3 and must be a separator. Of its 36 entries 8 are
    // separators, which leaves 28 buttons.
    const struct {
        int toolbar;
        size_t count;
        std::set<int> separators;
    } bars[] = {{1, 36, {1, 3, 7, 9, 17, 19, 22, 27}}, {2, 34, {1, 3, 15, 27, 30}}};
    for (const auto& bar : bars) {
        const auto buttons = ToolbarTable::Buttons(bar.toolbar);
        // A wrong count ends the whole test here, before the entries or the drop items are
        // compared.
        ASSERT_EQ(buttons.size(), bar.count);
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto& b = buttons[i];
            EXPECT_EQ(b.index, int(i + 1));
            // Comparing the two truth values catches both a separator missing from a listed place
            // and one standing where none is listed.
            EXPECT_EQ(b.style == Style::Separator, bar.separators.contains(b.index)) << b.key;
            if (b.style != Style::Separator) {
                EXPECT_TRUE(items.contains(b.item)) << b.key << " clicks " << b.item;
            }
        }
    }
    // A drop entry may have an empty item, and only those that name one must match the menus.
    for (const auto& drop : ToolbarTable::DropItems())
        if (!drop.item.empty()) {
            EXPECT_TRUE(items.contains(drop.item)) << drop.key;
        }
}

TEST(ToolbarTable, HintsDifferFromTooltipsWhereWorded) {
    struct Case {
        int toolbar, index;
        const char* hint;
    } cases[] = {{1, 4, "Open file"},   {1, 12, "Copy graphs as bitmap"}, {1, 20, "2D scene"},
                 {1, 35, "Color animation"}, {2, 13, "Add function curves"}, {2, 14, "Add texts"},
                 {1, 3, "Ready"},       {2, 15, "Ready"},                  {2, 99, "Ready"}};
    // Separators (1/3 and 2/15) and an index past the end (2/99, where toolbar 2 has 34 entries)
    // give "Ready".
    for (const Case& c : cases) EXPECT_EQ(ToolbarTable::Hint(c.toolbar, c.index), c.hint) << c.toolbar << "/" << c.index;
    int differing = 0;
    for (int t = 1; t <= 2; ++t)
        for (const auto& b : ToolbarTable::Buttons(t)) differing += b.hint != b.tooltip;
    EXPECT_EQ(differing, 9);
}

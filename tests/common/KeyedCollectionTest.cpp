// The keyed collection: 1-based access, keys, removal shifting later items, typed errors.
#include "common/KeyedCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Item {
    int value;
};

using Collection = KeyedCollection<Item>;

std::shared_ptr<Item> make(int value) { return std::make_shared<Item>(Item{value}); }

Collection threeItems() {
    Collection items;
    items.Add(make(1), "A");
    items.Add(make(2));
    items.Add(make(3), "C");
    return items;
}

}  // namespace

TEST(KeyedCollection, ItemsByIndexAndKeyInInsertionOrder) {
    const Collection items = threeItems();
    ASSERT_EQ(items.count(), 3);
    EXPECT_EQ(items.Item(1)->value, 1);
    EXPECT_EQ(items.Item(2)->value, 2);
    EXPECT_EQ(items.Item("C")->value, 3);
    std::vector<int> seen;
    for (const auto& item : items) seen.push_back(item->value);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(KeyedCollection, RemoveShiftsLaterItemsAndKeepsKeysFindable) {
    Collection items = threeItems();
    items.Remove("A");
    EXPECT_EQ(items.count(), 2);
    EXPECT_EQ(items.Item(1)->value, 2);
    EXPECT_EQ(items.Item("C")->value, 3);
    items.Remove(1);
    EXPECT_EQ(items.Item(1)->value, 3);
    EXPECT_EQ(items.Item("C")->value, 3);
    EXPECT_FALSE(items.Contains("A"));
}

TEST(KeyedCollection, ErrorsCarryTheirNumbers) {
    Collection items = threeItems();
    struct Case {
        const char* what;
        std::function<void()> call;
        int number;
    } cases[] = {
        {"index 0", [&] { items.Item(0); }, VbError::SubscriptOutOfRange},
        {"index past the end", [&] { items.Item(4); }, VbError::SubscriptOutOfRange},
        {"remove past the end", [&] { items.Remove(9); }, VbError::SubscriptOutOfRange},
        {"missing key", [&] { items.Item("Z"); }, VbError::KeyNotFound},
        {"duplicate key", [&] { items.Add(make(4), "A"); }, VbError::DuplicateKey},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), c.number) << c.what;
        }
    }
    EXPECT_EQ(items.count(), 3);
}

TEST(KeyedCollection, SharesTheObjectsItHolds) {
    Collection items;
    auto item = make(5);
    items.Add(item, "K");
    item->value = 6;
    EXPECT_EQ(items.Item("K")->value, 6);
}

// What Item returns stays usable however the collection changes afterwards.
TEST(KeyedCollection, AnItemHeldAcrossManyAddsAndRemovesStaysValid) {
    Collection items;
    items.Add(make(0), "K0");
    const auto held = items.Item("K0");
    const auto& heldByReference = items.Item(1);  // a temporary kept alive by the reference
    for (int i = 1; i <= 500; ++i) {
        items.Add(make(i), "K" + std::to_string(i));
        if (i % 3 == 0) items.Remove("K" + std::to_string(i - 1));
    }
    items.Remove("K0");
    EXPECT_EQ(held->value, 0);
    EXPECT_EQ(heldByReference->value, 0);
    EXPECT_EQ(held.use_count(), 2);  // the collection let it go
    EXPECT_FALSE(items.Contains("K0"));
    // Removing by key keeps the positions and the other keys right.
    EXPECT_EQ(items.count(), 500 - 166);
    EXPECT_EQ(items.Item(1)->value, 1);
    EXPECT_EQ(items.Item("K500")->value, 500);
    EXPECT_EQ(items.Item(items.count()), items.Item("K500"));
    items.Remove("K1");
    EXPECT_EQ(items.Item(1)->value, 3);
}

// The keyed collection: 1-based access, keys, removal shifting later items, typed errors.
#include "common/KeyedCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <utility>
#include <vector>
#include <string>

namespace {

// Checks a collection that hands out shared elements by a position counted from 1 or by an
// optional key. The first tests use Item, a bare number; the later ones use Named, whose ID can be
// looked up as well, whether or not it is also the key. The recurring question is whether keys
// still lead to the right position after removals have moved later elements down. A plain pass
// over the elements serves as the measure for the look-up by ID.
struct Item {
    int value;
};

using Collection = KeyedCollection<Item>;

std::shared_ptr<Item> make(int value) { return std::make_shared<Item>(Item{value}); }

Collection threeItems() {
    Collection items;
    items.Add(make(1), "A");
    // No key for the middle item: a look-up by key cannot reach it, and it must still count when
    // positions shift.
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
    // Takes out the item without a key, which brings C from position 2 to 1.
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
            // Reached only when the call returns without throwing, which would otherwise pass
            // unnoticed.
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
        // Runs for i = 3, 6 and so on to 498, 166 times, and takes out K2, K5 up to K497.
        if (i % 3 == 0) items.Remove("K" + std::to_string(i - 1));
    }
    items.Remove("K0");
    EXPECT_EQ(held->value, 0);
    EXPECT_EQ(heldByReference->value, 0);
    // The two owners are held and the reference's temporary; a third would be the collection.
    EXPECT_EQ(held.use_count(), 2);  // the collection let it go
    EXPECT_FALSE(items.Contains("K0"));
    // Removing by key keeps the positions and the other keys right.
    EXPECT_EQ(items.count(), 500 - 166);
    EXPECT_EQ(items.Item(1)->value, 1);
    EXPECT_EQ(items.Item("K500")->value, 500);
    EXPECT_EQ(items.Item(items.count()), items.Item("K500"));
    items.Remove("K1");
    // K2 went in the loop, so K3 follows K1.
    EXPECT_EQ(items.Item(1)->value, 3);
}

namespace {

struct Named {
    std::string ID;
};

std::shared_ptr<Named> named(const std::string& id) { return std::make_shared<Named>(Named{id}); }

// The position a pass over the elements gives.
long ScannedPosition(const KeyedCollection<Named>& items, const std::string& id) {
    // Counting from 1 leaves 0 for an ID that is not there, the same answer PositionOfID gives.
    long position = 0;
    for (const auto& item : items) {
        ++position;
        if (item->ID == id) return position;
    }
    return 0;
}

}  // namespace

// Positions of keys stay right through any mix of adds and removals, by key and by position.
TEST(KeyedCollection, PositionOfAKeyFollowsAddsAndRemovals) {
    KeyedCollection<Named> items;
    std::mt19937 random(7);
    int next = 0;
    for (int step = 0; step < 3000; ++step) {
        const int action = static_cast<int>(random() % 4);
        if (action < 2 || items.count() == 0) {
            // The number is never used twice, so no Add can fail on a duplicate key.
            const std::string id = "K" + std::to_string(next++);
            items.Add(named(id), id);
        } else {
            const long position = 1 + static_cast<long>(random() % static_cast<unsigned>(items.count()));
            if (action == 2)
                items.Remove(position);
            else
                items.Remove(items.Item(position)->ID);
        }
        // Looking up only at every seventh step lets several adds and removals gather before a
        // position is asked for.
        if (step % 7 == 0 && items.count() > 0) {
            const long probe = 1 + static_cast<long>(random() % static_cast<unsigned>(items.count()));
            ASSERT_EQ(items.PositionOf(items.Item(probe)->ID), probe) << "step " << step;
        }
    }
    for (long i = 1; i <= items.count(); ++i) ASSERT_EQ(items.PositionOf(items.Item(i)->ID), i);
    EXPECT_EQ(items.PositionOf("missing"), 0);
}

// Keys other than the elements' IDs, or none, make the look-up by ID fall back to a pass, so it
// always finds the first element carrying the ID.
TEST(KeyedCollection, PositionOfIDGivesTheFirstElementWithTheID) {
    // In the last case the key B leads to position 1 while the element with the ID B is at 2, so a
    // key found has to be checked against the element's ID. In the cases with two elements of the
    // ID C, the earlier one counts although only the later has that key.
    const struct {
        const char* what;
        std::vector<std::pair<const char*, const char*>> added;  // ID, key
        const char* id;
        long position;
    } cases[] = {
        {"keys are IDs", {{"A", "A"}, {"B", "B"}, {"C", "C"}}, "C", 3},
        {"keys are IDs, missing", {{"A", "A"}, {"B", "B"}}, "C", 0},
        {"an earlier element without a key", {{"A", "A"}, {"C", ""}, {"C", "C"}}, "C", 2},
        {"an earlier element under another key", {{"C", "X"}, {"C", "C"}}, "C", 1},
        {"only unkeyed", {{"A", ""}, {"B", ""}}, "B", 2},
        {"a key that is another element's ID", {{"A", "B"}, {"B", "A"}}, "B", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KeyedCollection<Named> items;
        for (const auto& [id, key] : c.added) items.Add(named(id), key);
        EXPECT_EQ(items.PositionOfID(c.id), c.position);
        EXPECT_EQ(items.PositionOfID(c.id), ScannedPosition(items, c.id));
    }
}

TEST(KeyedCollection, AfterTheLastIrregularElementGoesTheIndexServesAgain) {
    KeyedCollection<Named> items;
    items.Add(named("A"), "A");
    items.Add(named("B"));
    items.Add(named("C"), "C");
    // Removes the one element without a key; the remaining keys equal their IDs again, and C moves
    // from 3 to 2.
    items.Remove(2);
    EXPECT_EQ(items.PositionOfID("C"), 2);
    items.Item("C")->ID = "Z";  // an ID changed behind the index is not found under its old key
    EXPECT_EQ(items.PositionOfID("C"), 0);
}

TEST(KeyedCollection, ACopyIsIndependentAndSharesTheElements) {
    KeyedCollection<Named> items;
    for (const char* id : {"A", "B", "C"}) items.Add(named(id), id);
    KeyedCollection<Named> copy = items;
    // The copy has its own positions and keys: after this, C is at 2 here and still at 3 there.
    items.Remove("A");
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.PositionOf("C"), 3);
    EXPECT_EQ(items.PositionOf("C"), 2);
    // Equal pointers: the elements themselves are not duplicated, so a change to one shows in both
    // collections.
    EXPECT_EQ(copy.Item("B"), items.Item("B"));
    copy = items;
    EXPECT_EQ(copy.PositionOf("C"), 2);
    EXPECT_FALSE(copy.Contains("A"));
}

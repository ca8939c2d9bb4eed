// The flat index: every key inserted is found with its first value, through its growth and the
// erasing of others, and no other key is; a slot always stays empty; a growth that runs out of memory
// leaves the index as it was; clearing and moving leave an index that works.
#include "common/FlatIndex.h"

#include "document/AllocationLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Keys of both kinds the index takes: the IDs of a document's objects and their addresses.
struct Keys {
    std::vector<std::string> ids;
    std::vector<double> objects;  // aligned addresses, as heap objects have

    explicit Keys(size_t count) : objects(count) {
        for (size_t i = 0; i < count; ++i) ids.push_back("PT" + std::to_string(i + 1));
    }
    std::string_view Id(size_t i) const { return ids[i]; }
    const void* Object(size_t i) const { return &objects[i]; }
};

// Inserts the keys in a shuffled order, a tenth of them twice with another value, then erases a
// third of them, and checks every look-up against a hash map doing the same.
template <class Key, class KeyOf>
void CheckAgainstMap(size_t count, size_t reserved, KeyOf keyOf) {
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    FlatIndex<Key> index;
    index.Reserve(reserved);
    std::unordered_map<Key, int32_t> expected;
    for (size_t k = 0; k < count; ++k) {
        const Key key = keyOf(order[k]);
        const auto value = static_cast<int32_t>(k);
        EXPECT_EQ(index.Insert(key, value), expected.emplace(key, value).second);
        if (k % 10 == 0) {
            EXPECT_FALSE(index.Insert(keyOf(order[k / 2]), value + 1));
        }
        if (k % 97 == 0)
            for (size_t i = 0; i < count; ++i) {
                const auto found = expected.find(keyOf(i));
                ASSERT_EQ(index.Find(keyOf(i)), found == expected.end() ? FlatIndex<Key>::kAbsent : found->second)
                    << "key " << i << " after " << k + 1 << " insertions";
            }
    }
    EXPECT_EQ(index.Size(), expected.size());
    // Erasing every third key leaves the others reachable past the holes; erased keys go in again.
    for (size_t k = 0; k < count; k += 3) {
        EXPECT_TRUE(index.Erase(keyOf(order[k])));
        EXPECT_FALSE(index.Erase(keyOf(order[k])));
        expected.erase(keyOf(order[k]));
    }
    for (size_t i = 0; i < count; ++i) {
        const auto found = expected.find(keyOf(i));
        ASSERT_EQ(index.Find(keyOf(i)), found == expected.end() ? FlatIndex<Key>::kAbsent : found->second) << "key " << i;
    }
    EXPECT_EQ(index.Size(), expected.size());
    for (size_t k = 0; k < count; k += 3) EXPECT_TRUE(index.Insert(keyOf(order[k]), 1));
    EXPECT_EQ(index.Size(), count);
}

}  // namespace

TEST(FlatIndex, FindsEveryKeyWithItsFirstValueAndNoOther) {
    struct Case {
        size_t count, reserved;
    };
    // Growing from nothing, from a small room, and within the room reserved.
    for (const Case c : {Case{3'000, 0}, Case{3'000, 100}, Case{3'000, 3'000}, Case{20, 0}}) {
        SCOPED_TRACE(testing::Message() << c.count << " keys, room for " << c.reserved);
        const Keys keys(c.count);
        CheckAgainstMap<std::string_view>(c.count, c.reserved, [&](size_t i) { return keys.Id(i); });
        CheckAgainstMap<const void*>(c.count, c.reserved, [&](size_t i) { return keys.Object(i); });
    }
}

// Grown key by key or reserved ahead: the index never fills its slots, so that a look-up or an
// erasing of a key it does not hold ends, finding nothing.
TEST(FlatIndex, ASlotStaysEmptySoThatAKeyNotHeldIsSoughtInVain) {
    constexpr size_t kHeld = 300;
    const Keys keys(2 * kHeld);
    for (const size_t reserved : {size_t{0}, size_t{16}, size_t{64}, kHeld}) {
        SCOPED_TRACE(testing::Message() << "room for " << reserved);
        FlatIndex<const void*> index;
        index.Reserve(reserved);
        ASSERT_GT(index.SlotCount(), reserved);
        for (size_t n = 0; n < kHeld; ++n) {
            ASSERT_TRUE(index.Insert(keys.Object(n), static_cast<int32_t>(n)));
            ASSERT_GT(index.SlotCount(), index.Size()) << "full at " << n + 1 << " keys";
            for (size_t absent = kHeld; absent < 2 * kHeld; absent += 29) {
                ASSERT_FALSE(index.Contains(keys.Object(absent)));
                ASSERT_FALSE(index.Erase(keys.Object(absent)));
            }
        }
    }
}

// Every insertion tried first with memory run out: one that must grow the index throws and leaves it
// holding each key with its value and not the new one; with memory back, the same insertion grows it.
TEST(FlatIndex, AGrowthThatRunsOutOfMemoryLeavesTheIndexAsItWas) {
    constexpr size_t kCount = 300;
    const Keys keys(kCount);
    FlatIndex<std::string_view> index;
    int failedGrowths = 0;
    for (size_t n = 0; n < kCount; ++n) {
        const auto value = static_cast<int32_t>(n);
        const size_t room = index.SlotCount();
        bool added = false, ranOut = false;
        {
            const AllocationLimit refused({1, AllocationLimit::Refusing::Onwards});
            try {
                added = index.Insert(keys.Id(n), value);
            } catch (const std::bad_alloc&) {
                ranOut = true;
            }
        }
        if (ranOut) {
            ++failedGrowths;
            ASSERT_EQ(index.Size(), n);
            ASSERT_EQ(index.SlotCount(), room) << "the slots of " << n << " keys were lost";
            for (size_t i = 0; i < n; ++i) ASSERT_EQ(index.Find(keys.Id(i)), static_cast<int32_t>(i)) << "key " << i;
            ASSERT_FALSE(index.Contains(keys.Id(n)));
            added = index.Insert(keys.Id(n), value);
        }
        ASSERT_TRUE(added) << n;
    }
    EXPECT_EQ(index.Size(), kCount);
    EXPECT_GE(failedGrowths, 5) << "from nothing to room for 300 keys";
}

TEST(FlatIndex, ClearedAndMovedIndexesWork) {
    const Keys keys(200);
    FlatIndex<std::string_view> index;
    EXPECT_EQ(index.Find(keys.Id(0)), FlatIndex<std::string_view>::kAbsent);
    for (size_t i = 0; i < 200; ++i) index.Insert(keys.Id(i), static_cast<int32_t>(i));
    // A key of the same text in another string is the same key.
    const std::string copy = keys.ids[150];
    EXPECT_EQ(index.Find(copy), 150);

    FlatIndex<std::string_view> moved = std::move(index);
    EXPECT_EQ(moved.Find(keys.Id(199)), 199);
    EXPECT_TRUE(index.Empty());
    EXPECT_FALSE(index.Contains(keys.Id(199)));
    EXPECT_TRUE(index.Insert(keys.Id(199), 5));
    EXPECT_EQ(index.Find(keys.Id(199)), 5);

    moved.Clear();
    EXPECT_TRUE(moved.Empty());
    for (size_t i = 0; i < 200; ++i) ASSERT_FALSE(moved.Contains(keys.Id(i))) << i;
    EXPECT_TRUE(moved.Insert(keys.Id(7), 70));
    EXPECT_EQ(moved.Find(keys.Id(7)), 70);
    EXPECT_EQ(moved.Size(), 1u);
}

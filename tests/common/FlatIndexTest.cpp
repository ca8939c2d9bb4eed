// The flat index: every key inserted is found with its first value, through its growth and the
// erasing of others, and no other key is; clearing and moving leave an index that works.
#include "common/FlatIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

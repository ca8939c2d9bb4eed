// Looking up polygons by ID: their place after points and lines, the selection set and the polygon
// with a given ID.
#include "document/DocumentLookup.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace DocumentQueries;

namespace {

// Positions in the collections count from 1, so this value can't be a result; finding it after a
// call shows that the index was not written.
constexpr int32_t kUntouched = -7;

// Two points, a line and the polygons RG0004 and RG0005; the selection holds a copy of RG0005.
class RegionLookup : public testing::Test {
protected:
    // The positions the tests expect hold only if the document is empty before this runs. The
    // selected RG0005 is built separately, so it is a different object from the document's polygon
    // with the same ID.
    void SetUp() override {
        auto& doc = Doc();
        for (const char* id : {"PT0001", "PT0002"}) doc.gPoints.Add(id, 0, 0, 0, 0, "", "", 0, id);
        doc.gLines.Add("LN0003", 1, 2, 1, 0, std::make_shared<Position>(), std::make_shared<Position>(), 0, "", "",
                       "LN0003");
        for (const char* id : {"RG0004", "RG0005"}) AddRegion(doc.gRegions, id);
        AddRegion(doc.gSelRegions, "RG0005");
    }

    static void AddRegion(CRegions& regions, const std::string& id) {
        // Vertices count from 1, so entry 0 is a null filler and the count passed on is 3 for a
        // list of four. The ID is given twice, the second time as the key that Item looks up.
        const std::vector<std::shared_ptr<Position>> corners{nullptr, std::make_shared<Position>(),
                                                             std::make_shared<Position>(),
                                                             std::make_shared<Position>()};
        regions.Add(id, 0, 0, 3, corners, id);
    }
};

}  // namespace

// The index counts within the collection of the object's own kind: RG0004 is 1 although two points
// and a line were added before it.
TEST_F(RegionLookup, FindIDGivesThePositionAmongThePolygonsAfterPointsAndLines) {
    const struct {
        const char* id;
        bool found;
        int32_t index;
    } cases[] = {
        {"RG0004", true, 1},
        {"RG0005", true, 2},
        {"PT0002", true, 2},
        {"LN0003", true, 1},
        {"RG0006", false, kUntouched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        int32_t index = kUntouched, subIndex = kUntouched;
        EXPECT_EQ(FindID(c.id, index, subIndex), c.found);
        EXPECT_EQ(index, c.index);
    }
    // A line carrying a polygon's ID comes first.
    Doc().gLines.Add("RG0005", 1, 2, 1, 0, std::make_shared<Position>(), std::make_shared<Position>(), 0, "", "", "");
    int32_t index = kUntouched, subIndex = kUntouched;
    EXPECT_TRUE(FindID("RG0005", index, subIndex));
    EXPECT_EQ(index, 2);
}

TEST_F(RegionLookup, TheSelectionSetHoldsItsOwnCopies) {
    int32_t index = kUntouched;
    EXPECT_TRUE(FindSelID("RG0005", index));
    // Position 1 in the selection set, though the same ID stands at position 2 among the
    // document's polygons.
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(FindSelID("RG0004", index));

    // The argument is the document's object, which is not itself in the selection set, so the
    // answer can't rest on the two being the same object.
    EXPECT_TRUE(IsSelRegion(*Doc().gRegions.Item("RG0005")));
    EXPECT_FALSE(IsSelRegion(*Doc().gRegions.Item("RG0004")));
    EXPECT_NE(Doc().gSelRegions.Item("RG0005"), Doc().gRegions.Item("RG0005"));
}

TEST_F(RegionLookup, RegionWithIDResolvesOnlyPolygons) {
    // Compares pointers: the result is the document's own polygon, not the selected copy.
    EXPECT_EQ(RegionWithID("RG0005"), Doc().gRegions.Item(2));
    for (const char* id : {"PT0001", "LN0003", "RG0009", ""}) {
        SCOPED_TRACE(id);
        try {
            RegionWithID(id);
            // Reached only if the call returns. This failure is not fatal, so the remaining IDs
            // are still tried.
            ADD_FAILURE() << "no error";
        } catch (const VbError& error) {
            EXPECT_EQ(std::string(error.what()), "No region with ID \"" + std::string(id) + "\" in the document");
        }
    }
}

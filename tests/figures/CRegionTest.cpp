// The polygon object: vertex list, indexed entries, record, collection, triangles, outline and the
// work plane.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CRegion.h"
#include "figures/CRegions.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::Vertex;
using FigureTest::Xyz;

// The argument list of CRegions::Add: entry 0 unused.
std::vector<std::shared_ptr<Position>> Vertices(std::initializer_list<Xyz> corners) {
    // The null entry keeps list index and vertex number equal, so corner 1 is at index 1.
    std::vector<std::shared_ptr<Position>> list{nullptr};
    int n = 0;
    // IDs run from PT0001 in list order. The fixed prefix gives four digits only for up to nine
    // corners.
    for (const Xyz& c : corners) list.push_back(Vertex(c, "PT000" + std::to_string(++n)));
    return list;
}

// No tolerance, because the coordinates checked with it are stored or copied, not computed. On
// failure both positions are printed.
testing::AssertionResult IsExactlyAt(const Position& p, Xyz expected) {
    if (p.x == expected[0] && p.y == expected[1] && p.z == expected[2]) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << expected[0]
                                       << ", " << expected[1] << ", " << expected[2] << ")";
}

// At namespace scope the array behind the list lives as long as the program, so passing the list
// by value, which copies only the view of it, is fine.
const std::initializer_list<Xyz> kSquareCorners = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

}  // namespace

TEST(CRegionVertices, WritingTheCountMakesNewVerticesAtTheOriginEveryTime) {
    CRegion region;
    EXPECT_EQ(region.PTNum(), 0);
    EXPECT_TRUE(region.Vertices().empty());
    EXPECT_THROW(region.Points(0), SubscriptError);  // no array yet

    region.SetPTNum(4);
    // Once there is a list, index 0 can be read but holds no vertex.
    EXPECT_EQ(region.Points(0), nullptr);
    std::vector<std::shared_ptr<Position>> first;
    for (int32_t i = 1; i <= 4; ++i) {
        ASSERT_NE(region.Points(i), nullptr);
        EXPECT_TRUE(IsExactlyAt(*region.Points(i), {0, 0, 0}));
        // Moves the vertex off the origin, so that a vertex kept by the next SetPTNum would show.
        region.Points(i)->x = 5;
        // Holding the old vertices keeps their memory in use. Otherwise a new vertex could get the
        // address of a freed one and the comparison below would fail by chance.
        first.push_back(region.Points(i));
    }
    region.SetPTNum(4);  // same count: still new objects at the origin
    for (int32_t i = 1; i <= 4; ++i) {
        EXPECT_NE(region.Points(i), first[size_t(i - 1)]);
        EXPECT_TRUE(IsExactlyAt(*region.Points(i), {0, 0, 0}));
    }
}

TEST(CRegionVertices, IndexesOutsideTheBoundsFailAndChangeNothing) {
    CRegion region;
    region.SetPTNum(3);
    const auto kept = region.Points(3);
    // With three vertices the valid indexes are 0 to 3, so 4 is the first one outside. The lists
    // of lying points have no such upper limit and fail here only for negative indexes.
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"read -1", [&] { region.Points(-1); }},
        {"read past the count", [&] { region.Points(4); }},
        {"write -1", [&] { region.SetPoints(-1, Vertex({1, 1, 1})); }},
        {"write past the count", [&] { region.SetPoints(4, Vertex({1, 1, 1})); }},
        {"negative count", [&] { region.SetPTNum(-1); }},
        {"lying point -1", [&] { region.SetStruP(-1, Vertex({1, 1, 1})); }},
        {"x fraction -1", [&] { region.StruXScale(-1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), SubscriptError);
        // The cases share one region, so a failing call must leave the count and the vertex
        // objects as they were. For the negative count this means the check comes before the old
        // list is dropped.
        EXPECT_EQ(region.PTNum(), 3);
        EXPECT_EQ(region.Points(3), kept);
    }
}

TEST(CRegionVertices, TheStoredObjectIsTheOnePassedIn) {
    CRegion region;
    region.SetPTNum(3);
    const auto point = Vertex({1, 2, 3});
    region.SetPoints(2, point);
    EXPECT_EQ(region.Points(2), point);
    // Writing through the caller's pointer shows in the polygon, because the vertex is shared and
    // not copied.
    point->x = 9;
    EXPECT_EQ(region.Points(2)->x, 9);
}

TEST(CRegionLyingEntries, ListsGrowPastThirtyAndUnsetEntriesReadEmpty) {
    CRegion region;
    // Reading a lying point that was never set gives null or 0, unlike Points, which throws when
    // there is no list.
    EXPECT_EQ(region.StruP(5), nullptr);
    EXPECT_EQ(region.StruYScale(5), 0);
    const auto point = Vertex({0, 0, 0}, "PT0009");
    region.SetStruP(31, point);
    region.SetStruXScale(31, 0.25f);
    region.SetStruYScale(31, 0.5f);
    region.SetStruZScale(31, 0.75f);
    EXPECT_EQ(region.StruP(31), point);
    EXPECT_EQ(region.StruXScale(31), 0.25f);
    EXPECT_EQ(region.StruYScale(31), 0.5f);
    EXPECT_EQ(region.StruZScale(31), 0.75f);
    EXPECT_EQ(region.StruPNum, 0);  // setting an entry leaves the count
}

TEST(CRegionRecord, FieldsInTheirOrderEndingWithTheKind) {
    CRegion fresh;
    EXPECT_EQ(fresh.Save(), " @@ 0 0 0 0 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0;;");

    CRegion region;
    region.ID = "RG0007";
    // The blank in the label shows why texts stand between @ signs: other fields are separated by
    // blanks.
    region.Label = "roof top";
    region.ForeColor = 255;
    region.Alpha = 0.3f;
    region.DrawMode = DrawMode::Own;
    region.SetPTNum(3);
    for (int32_t i = 1; i <= 3; ++i) region.SetPoints(i, Vertex({0, 0, 0}, "PT000" + std::to_string(i)));
    // The count is set by hand and decides how many lying points Save writes; SetStruP does not
    // raise it.
    region.StruPNum = 2;
    region.SetStruP(1, Vertex({0, 0, 0}, "PT0009"));
    // No z fraction is set for this entry, so the record has 0 after 0.25 and 0.5.
    region.SetStruXScale(1, 0.25f);
    region.SetStruYScale(1, 0.5f);
    region.SetStruP(2, Vertex({0, 0, 0}, "PT0010"));
    region.SetStruXScale(2, 1);
    region.SetStruYScale(2, 0.1f);
    region.SetStruZScale(2, 0.7f);
    region.Selected = true;
    region.HideLabel = true;
    region.LKID = "RG0001";
    region.LKID2 = "PT0002";
    region.Para1 = 1.5f;
    region.Para3 = -2;
    region.MoveType = 2;
    region.TransType = 1;
    region.Texture = "brick";
    region.RType = 1;
    // Vertices are written as their count and IDs, without coordinates. Each lying point gives its
    // ID and then its x, y and z fractions.
    EXPECT_EQ(region.Save(),
              "RG0007 @roof top@ 255 0.3 1 3 PT0001 PT0002 PT0003 2 PT0009 0.25 0.5 0 PT0010 1 0.1 0.7 "
              "1 0 1 @RG0001@ @PT0002@ @@ @@ 1.5 0 -2 2 1 @brick@ 1;;");
}

TEST(CRegionRecord, VerticesWithoutIDsGiveEmptyFieldsAndAMissingEntryFails) {
    CRegion region;
    region.ID = "RG0042";
    region.SetPTNum(3);
    // The four blanks after the 3 enclose three empty IDs. A reader that took a run of blanks as
    // one separator would shift every later field.
    EXPECT_EQ(region.Save(), "RG0042 @@ 0 0 0 3    0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 @@ 0;;");

    // A vertex without an ID is written as an empty field, but a null vertex cannot be written at
    // all.
    region.SetPoints(2, nullptr);
    EXPECT_THROW(region.Save(), VbError);
    // Writing the count again replaces the null entry with a new vertex, so the next failure can
    // come only from the lying point.
    region.SetPTNum(3);
    region.StruPNum = 1;  // no lying point stored
    EXPECT_THROW(region.Save(), VbError);
}

TEST(CRegionsAdd, SharesTheVerticesPassedInAndKeepsTheDefaults) {
    auto& regions = Doc().gRegions;
    const auto corners = Vertices(kSquareCorners);
    const auto region = regions.Add("RG0005", 0xFF00, 0.4f, 4, corners, "RG0005");
    EXPECT_EQ(regions.count(), 1);
    EXPECT_EQ(regions.Item("RG0005"), region);
    EXPECT_EQ(region->ID, "RG0005");
    EXPECT_EQ(region->ForeColor, 0xFF00);
    EXPECT_EQ(region->Alpha, 0.4f);
    EXPECT_EQ(region->PTNum(), 4);
    EXPECT_EQ(region->DrawMode, 0);
    EXPECT_EQ(region->RType, 0);
    EXPECT_EQ(region->Points(0), nullptr);
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(region->Points(i), corners[size_t(i)]);
    corners[3]->z = 7;  // moving the Position moves the polygon's vertex
    // The box follows the moved vertex, so it is worked out from the current positions and not
    // kept from the time of Add.
    EXPECT_EQ(region->GetBox().MaxZ, 7);
}

TEST(CRegionsAdd, KeysAndFailures) {
    auto& regions = Doc().gRegions;
    const auto corners = Vertices(kSquareCorners);
    regions.Add("RG0001", 0, 0, 4, corners, "");
    EXPECT_THROW(regions.Item("RG0001"), VbError);  // added without a key
    // Items are also found by position, counted from 1, which still works for a region without a
    // key.
    EXPECT_EQ(regions.Item(1)->ID, "RG0001");

    regions.Add("RG0002", 0, 0, 4, corners, "RG0002");
    EXPECT_THROW(regions.Add("RG0002", 0, 0, 4, corners, "RG0002"), DuplicateKeyError);
    // Five vertices need the indexes 1 to 5, but the list ends at 4.
    EXPECT_THROW(regions.Add("RG0003", 0, 0, 5, corners, "RG0003"), SubscriptError);  // too few entries
    // Neither failed Add leaves a region behind.
    EXPECT_EQ(regions.count(), 2);
    regions.Remove("RG0002");
    EXPECT_EQ(regions.count(), 1);
}

// Triangle i consists of the vertices 1, i + 1 and i + 2, so five vertices give the triangles
// 1-2-3, 1-3-4 and 1-4-5.
TEST(CRegionTriangles, TheFanFromTheFirstVertexSharesTheVertexObjects) {
    const auto corners = Vertices({{0, 0, 0}, {2, 0, 0}, {3, 1, 0}, {2, 2, 0}, {0, 2, 0}});
    const auto region = Doc().gRegions.Add("RG0001", 0xFF, 0.5f, 5, corners, "RG0001");
    EXPECT_EQ(region->GetRGNum(), 3);
    int32_t count = 0;
    std::vector<std::shared_ptr<CRegion>> triangles;
    region->GetRegions(count, triangles);
    ASSERT_EQ(count, 3);
    // Triangles are numbered from 1, so three of them need four entries.
    ASSERT_GE(triangles.size(), 4u);
    for (int32_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const auto& t = triangles[size_t(i)];
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->PTNum(), 3);
        EXPECT_EQ(t->Points(1), corners[1]);
        EXPECT_EQ(t->Points(2), corners[size_t(i) + 1]);
        EXPECT_EQ(t->Points(3), corners[size_t(i) + 2]);
        // The polygon has an ID, a colour and an alpha, but its triangles take over only the
        // vertices. A caller that draws them has to supply the rest.
        EXPECT_EQ(t->ID, "");
        EXPECT_EQ(t->ForeColor, 0);
        EXPECT_EQ(t->Alpha, 0);
    }
}

TEST(CRegionTriangles, TooFewVerticesGiveANegativeOrZeroCountAndNoTriangles) {
    for (int32_t n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        CRegion region;
        region.SetPTNum(n);
        // The 99 shows that GetRegions sets the count even when it makes no triangles. For an
        // empty polygon it is -2, so a loop from 1 to the count does nothing, but the count must
        // not be used as a size unchecked.
        int32_t count = 99;
        std::vector<std::shared_ptr<CRegion>> triangles;
        region.GetRegions(count, triangles);
        EXPECT_EQ(count, n - 2);
        EXPECT_EQ(region.GetRGNum(), n - 2);
        EXPECT_TRUE(triangles.empty());
    }
}

// The outline is counted from 0, unlike the vertices: entry 0 is vertex 1 and entry 4 repeats it,
// so drawing from entry to entry closes the figure.
TEST(CRegionOutline, ClosedCopiesWithTheFirstVertexRepeated) {
    const auto corners = Vertices(kSquareCorners);
    const auto region = Doc().gRegions.Add("RG0001", 0, 0, 4, corners, "RG0001");
    int32_t count = 0;
    std::vector<std::shared_ptr<Position>> outline;
    region->GetRotPoints(count, outline);
    EXPECT_EQ(count, 5);
    ASSERT_GE(outline.size(), 5u);
    const Xyz expected[] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(IsExactlyAt(*outline[i], expected[i]));
        for (size_t k = 1; k <= 4; ++k) EXPECT_NE(outline[i], corners[k]);  // copies, not the vertices
        // The corners carry PT0001 to PT0004, but the copies do not, so they cannot be taken for
        // document points.
        EXPECT_EQ(outline[i]->ID, "");
    }
    CRegion empty;
    // There is no first vertex to repeat, so the call fails.
    EXPECT_THROW(empty.GetRotPoints(count, outline), SubscriptError);
}

TEST(CRegionWorkPlane, TheDocumentHoldsATransparentWhiteSquareInNoCollection) {
    const auto& plane = Doc().gWorkPlane;
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->ForeColor, 0xFFFFFF);
    EXPECT_EQ(plane->Alpha, 0);
    EXPECT_EQ(plane->DrawMode, 0);
    ASSERT_EQ(plane->PTNum(), 4);
    const Xyz corners[] = {{1000, -1000, 0}, {1000, 1000, 0}, {-1000, 1000, 0}, {-1000, -1000, 0}};
    for (int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(IsExactlyAt(*plane->Points(i), corners[i - 1]));
    // Code that walks the regions of the document does not come across the work plane.
    EXPECT_EQ(Doc().gRegions.count(), 0);

    plane->Points(1)->z = 3;  // the select tool lifts it; a reset restores it
    Doc().Reset();
    // Reads the plane through the document again, so the check holds whether a reset repairs the
    // object or puts a new one in its place.
    EXPECT_EQ(Doc().gWorkPlane->Points(1)->z, 0);
}

// Points lying on a line: re-placed by their parameter when the line's points move, and copied into
// the document points of the same IDs.
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace {

using FigureTest::Own;
using FigureTest::Xyz;

Xyz At(const Position& p) { return {p.x, p.y, p.z}; }

std::shared_ptr<Position> DocumentPoint(const std::string& id, Xyz at, const std::string& key) {
    return Doc().gPoints.Add(id, at[0], at[1], at[2], 0, "", "", 0, key);
}

// A line of the given kind from begin to end with one lying point PT0009 at parameter t, which
// is also in the document.
struct LineWithLyingPoint {
    LineWithLyingPoint(int32_t kind, Xyz begin, Xyz end, float t) {
        line.lt = kind;
        line.pBegin = Own("PT0001", begin);
        line.pEnd = Own("PT0002", end);
        line.AddStruP(Own("PT0009"), t);
        document = DocumentPoint("PT0009", {-5, -5, -5}, "PT0009");
    }
    CLine line;
    std::shared_ptr<Position> document;
};

}  // namespace

TEST(CLineUpdateStru, PlacesEachLyingPointByItsUnclampedParameterWhateverTheKind) {
    const struct {
        const char* name;
        int32_t kind;
        Xyz begin, end;
        float t;
        Xyz expected;
    } cases[] = {
        {"quarter of a segment", 1, {0, 0, 0}, {8, 4, 0}, 0.25f, {2, 1, 0}},
        {"middle in space", 1, {1, 2, 3}, {3, 6, 9}, 0.5f, {2, 4, 6}},
        {"beyond the second point of a ray", 3, {0, 0, 0}, {2, 0, 0}, 1.5f, {3, 0, 0}},
        {"before the first point of a straight line", 2, {0, 0, 0}, {2, 0, 0}, -1, {-2, 0, 0}},
        {"end of a vector", 4, {1, 1, 1}, {2, 3, 4}, 1, {2, 3, 4}},
        {"points that coincide", 1, {7, 7, 7}, {7, 7, 7}, 0.8f, {7, 7, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        LineWithLyingPoint fixture(c.kind, c.begin, c.end, c.t);
        fixture.line.UpdateStru();
        EXPECT_EQ(At(*fixture.line.StruP(1)), c.expected);
        EXPECT_EQ(At(*fixture.document), c.expected);
    }
}

TEST(CLineUpdateStru, FollowsTheLineWhenItsSecondPointMoves) {
    LineWithLyingPoint fixture(3, {0, 0, 0}, {2, 0, 0}, 1.5f);
    fixture.line.UpdateStru();
    EXPECT_EQ(At(*fixture.document), (Xyz{3, 0, 0}));
    fixture.line.pEnd->x = 0;
    fixture.line.pEnd->y = 2;
    fixture.line.UpdateStru();
    EXPECT_EQ(At(*fixture.document), (Xyz{0, 3, 0}));
}

TEST(CLineUpdateStru, MovesOnlyTheFirstDocumentPointWithTheIDAndToleratesAMissingOne) {
    LineWithLyingPoint fixture(1, {0, 0, 0}, {4, 0, 0}, 0.25f);
    const auto second = DocumentPoint("PT0009", {-5, -5, -5}, "");
    fixture.line.AddStruP(Own("PT0404"), 0.5f);  // deleted from the document meanwhile
    fixture.line.UpdateStru();
    EXPECT_EQ(At(*fixture.document), (Xyz{1, 0, 0}));
    EXPECT_EQ(At(*second), (Xyz{-5, -5, -5}));
    EXPECT_EQ(At(*fixture.line.StruP(2)), (Xyz{2, 0, 0}));
}

TEST(CLineUpdateStru, WithoutLyingPointsChangesNothing) {
    const auto document = DocumentPoint("PT0009", {1, 2, 3}, "PT0009");
    CLine line;
    line.pBegin = Own("PT0001");
    line.pEnd = Own("PT0002", {4, 4, 4});
    line.SetStruP(1, Own("PT0009"));  // an entry beyond the count is ignored
    line.SetStruPercB(1, 0.5f);
    line.UpdateStru();
    EXPECT_EQ(At(*document), (Xyz{1, 2, 3}));
    EXPECT_EQ(At(*line.StruP(1)), (Xyz{0, 0, 0}));
}

TEST(CLineUpdateStru, ACountWithoutItsEntryFailsBeforeAnythingMoves) {
    LineWithLyingPoint fixture(1, {0, 0, 0}, {4, 0, 0}, 0.25f);
    fixture.line.StruPNum = 2;
    EXPECT_THROW(fixture.line.UpdateStru(), VbError);
    EXPECT_EQ(At(*fixture.line.StruP(1)), (Xyz{0, 0, 0}));
    EXPECT_EQ(At(*fixture.document), (Xyz{-5, -5, -5}));
}

// A line made as a creator makes it holds points of its own: moving a document point moves the
// line only once the line's point is brought into step, and then its lying point follows.
TEST(CLineUpdateStru, LineOnPointsOfItsOwnCarriesItsLyingPointsIntoTheDocument) {
    auto& doc = Doc();
    DocumentPoint("PT0001", {0, 0, 0}, "PT0001");
    const auto b = DocumentPoint("PT0002", {4, 0, 0}, "PT0002");
    const auto mid = DocumentPoint("PT0003", {2, 0, 0}, "PT0003");
    const auto line = doc.gLines.Add("LN0004", 1, 2, 1, 0, Position::FigurePoint("PT0001"),
                                     Position::FigurePoint("PT0002"), 0, "", "", "LN0004");
    line->AddStruP(Position::FigurePoint("PT0003"), 0.5f);
    EXPECT_NE(line->pEnd, b);
    EXPECT_NE(line->StruP(1), mid);

    b->y = 6;
    EXPECT_EQ(At(*line->pEnd), (Xyz{4, 0, 0}));
    line->pEnd->CopyCoordinatesFrom(*b);
    line->UpdateStru();
    EXPECT_EQ(At(*mid), (Xyz{2, 3, 0}));
    EXPECT_EQ(At(*line->StruP(1)), (Xyz{2, 3, 0}));
}

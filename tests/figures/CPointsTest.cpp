// The keyed collection of points and the point collections of the document container.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CPoints.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CPoints, AddSetsTheGivenFieldsKeepsTheDefaultsAndFindsThePointByKeyAndPosition) {
    CPoints points;
    // After the coordinates come the point type 4, two reference IDs, the position number 2 and
    // finally the key, which is here the same text as the ID.
    const auto added = points.Add("PT0007", 1.5f, -2, 3, 4, "LN0001", "CR0002", 2, "PT0007");
    ASSERT_EQ(points.count(), 1);
    EXPECT_EQ(points.Item(1), added);
    EXPECT_EQ(points.Item("PT0007"), added);
    EXPECT_EQ(added->ID, "PT0007");
    EXPECT_EQ(added->x, 1.5f);
    EXPECT_EQ(added->y, -2);
    EXPECT_EQ(added->z, 3);
    EXPECT_EQ(added->ptype, 4);
    EXPECT_EQ(added->LKID, "LN0001");
    EXPECT_EQ(added->LKID2, "CR0002");
    EXPECT_EQ(added->Pos, 2);
    // Add has no argument for colour, size, symbol or draw mode, so these are a new point's
    // defaults. A caller who wants others sets them on the returned point.
    EXPECT_EQ(added->ForeColor, 255);
    EXPECT_EQ(added->Size, 2);
    EXPECT_EQ(added->Symbol, 1);
    EXPECT_EQ(added->DrawMode, 0);
    EXPECT_TRUE(added->LKID3.empty() && added->PLabel.empty());
}

TEST(CPoints, EveryAddMakesADistinctPointAndAnEmptyKeyAddsWithoutKey) {
    CPoints points;
    // Three points have the same ID and do not clash, because uniqueness is checked on the key,
    // and the keys are "PT0001", none and "copy".
    const auto first = points.Add("PT0001", 0, 0, 0, 1, "", "", 0, "PT0001");
    const auto unkeyed = points.Add("PT0001", 5, 0, 0, 1, "", "", 0, "");
    const auto otherKey = points.Add("PT0001", 6, 0, 0, 1, "", "", 0, "copy");
    EXPECT_EQ(points.count(), 3);
    EXPECT_NE(first, unkeyed);
    EXPECT_NE(first, otherKey);
    EXPECT_EQ(points.Item("PT0001"), first);
    EXPECT_EQ(points.Item("copy"), otherKey);
    EXPECT_EQ(points.Item(2), unkeyed);
    // An empty key means that no key is stored, so looking up the empty text fails although a
    // point was added with it.
    EXPECT_THROW(points.Item(""), VbError);
    // A change to one copy does not reach the others.
    unkeyed->x = 9;
    EXPECT_EQ(first->x, 0);
}

TEST(CPoints, DuplicateKeyAddsNothingAndMissingElementsFail) {
    CPoints points;
    points.Add("PT0001", 1, 0, 0, 1, "", "", 0, "PT0001");
    EXPECT_THROW(points.Add("PT0001", 2, 0, 0, 1, "", "", 0, "PT0001"), DuplicateKeyError);
    EXPECT_EQ(points.count(), 1);
    // x is still 1 from the first Add; the refused call, which carried 2, did not overwrite the
    // stored point.
    EXPECT_EQ(points.Item(1)->x, 1);
    // Positions run from 1 to count(), so with one point both 0 and 2 are out of range.
    EXPECT_THROW(points.Item(0), SubscriptError);
    EXPECT_THROW(points.Item(2), SubscriptError);
    EXPECT_THROW(points.Remove(2), SubscriptError);
    EXPECT_THROW(points.Remove("PT0009"), VbError);
    EXPECT_EQ(points.count(), 1);
}

TEST(CPoints, RemovingMovesLaterPointsUpAndIterationKeepsInsertionOrder) {
    CPoints points;
    for (const char* id : {"PT0001", "PT0002", "PT0003", "PT0004"}) points.Add(id, 0, 0, 0, 1, "", "", 0, id);
    // Positions close up after a removal while keys stay with their points. PT0004 starts at
    // position 4 and ends at 2, still under its own key.
    points.Remove(1);
    EXPECT_EQ(points.Item(1)->ID, "PT0002");
    points.Remove("PT0003");
    std::vector<std::string> ids;
    for (const auto& point : points) ids.push_back(point->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"PT0002", "PT0004"}));
    EXPECT_EQ(points.Item("PT0004"), points.Item(2));
}

TEST(CPoints, SelectionHoldsCopiesAndResetEmptiesTheDocumentPoints) {
    auto& doc = Doc();
    const auto point = doc.gPoints.Add("PT0001", 1, 2, 0, PointKind::Free, "", "", 0, "PT0001");
    // The coordinates are passed as plain numbers, so the selected point can move without the
    // document's point. A selected line differs here, as it holds the same point objects as the
    // original.
    const auto selected = doc.gSelPoints.Add(point->ID, point->x, point->y, point->z, point->ptype, "", "", 0, point->ID);
    selected->x = 7;
    EXPECT_EQ(point->x, 1);
    const auto snap = doc.gSnapPoint;
    ASSERT_NE(snap, nullptr);
    snap->DrawMode = DrawMode::SnapMarker;

    doc.Reset();
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
    ASSERT_NE(Doc().gSnapPoint, nullptr);
    // Reset puts a new snap point in place of the old one, with draw mode 0 again. A pointer taken
    // before the reset no longer leads to the document's snap point.
    EXPECT_NE(Doc().gSnapPoint, snap);
    EXPECT_EQ(Doc().gSnapPoint->DrawMode, 0);
    EXPECT_EQ(Doc().canvas.gBackColor, 0xFFFFFF);
}

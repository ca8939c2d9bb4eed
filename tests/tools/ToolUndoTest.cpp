// What the tools make survives an undo and a redo: the snapshot each creation pushes reads back with
// its IDs, labels, link records and lying points.
#include "ToolTestSupport.h"

#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "figures/LineShape.h"
#include "tools/CCreateCircle.h"
#include "tools/CCreateLine.h"
#include "tools/CCreatePoint.h"

#include <gtest/gtest.h>


namespace {

using namespace ToolTest;

TEST(ToolUndo, EveryCreationIsOneStepOfUndoAndRedo) {
    ToolSettings settings;
    CCreateLine lines{settings};
    CCreateCircle circles{settings};
    CCreatePoint points{settings};
    settings.gLT = LineShape::StraightLine;
    Press(lines, 0, 0);
    Press(lines, 10, 0);       // the straight line AB
    Press(points, -5, 0.05f);  // C on it, before A
    Press(circles, 20, 20);
    Move(circles, 23, 24);
    Press(circles, 23, 24);  // the circle about D through E
    ASSERT_EQ(Snapshots(), 3u);
    const std::string done = Doc().undo.Current().Text();

    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gCircles.count(), 0);
    EXPECT_EQ(Doc().gPoints.count(), 3);
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().gPoints.count(), 2);
    ASSERT_TRUE(DocumentIO::Redo());
    ASSERT_TRUE(DocumentIO::Redo());

    const DocumentContainer& doc = Doc();
    const auto line = doc.gLines.Item("LN0001");
    EXPECT_EQ(line->LLabel, "AB");
    ASSERT_EQ(line->StruPNum, 1);
    EXPECT_FLOAT_EQ(line->StruPercB(1), -0.5f);
    EXPECT_EQ(PointWithID("PT0004")->Parent(1), "LN0001");
    const auto circle = doc.gCircles.Item("CR0005");
    EXPECT_EQ(circle->CLabel, "D");
    EXPECT_FLOAT_EQ(circle->R(), 5);
    const auto centre = PointWithID("PT0006")->LinkObjs(1);
    EXPECT_EQ(std::make_tuple(centre->ID, centre->Pos, centre->CType),
              std::make_tuple(std::string("CR0005"), int16_t(2), 1));
    EXPECT_EQ(Doc().undo.Current().Text(), done);

    // The restored line still carries its lying point along when its end moves.
    const auto end = PointWithID("PT0003");
    end->SetCoordinates(20, 0, 0);
    end->UpdateLinked(10, 0, 0, 0);
    EXPECT_FLOAT_EQ(PointWithID("PT0004")->x, -10);
}

}  // namespace

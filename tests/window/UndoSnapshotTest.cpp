// Every undo snapshot equals the whole document text. A snapshot writes again only the records of
// the objects marked changed (and of those added or moved in their collection) and keeps the others'
// texts, so a change that forgets its mark shows here: random runs (fixed seeds) of what the program
// does to a document, through the canvas as the window drives it, the dialogs and the commands, each
// followed by the snapshot compared with the whole text.
#include "window/EditingSequence.h"

#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "window/ClipboardRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace EditingTest;

class UndoSnapshots : public EditingSequence {};


TEST_P(UndoSnapshots, EveryPushedSnapshotIsTheWholeText) {
    const std::vector<Action> actions = Actions();
    std::string done;
    for (int step = 0; step < 250; ++step) {
        const Action& action = Choose(actions);
        done += std::string(action.name) + "; ";
        try {
            action.run();
        } catch (const VbError&) {
            // Refused as the program refuses it; what it changed before is still to be written.
        }
        // Now and then a few changes gather before the next push.
        if (Chance(0.6)) {
            DocumentIO::PushUndo();
            ASSERT_EQ(Doc().undo.Current().Text(), DocumentIO::GetUndoVar()) << done;
        }
    }
    EXPECT_GT(Doc().gPoints.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoSnapshots, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// An arc on a circle pasted without its circle stays on that circle, and, read back from the text,
// holds the document's points themselves: its pasted centre is a point of the document that
// follows the circle's centre.
class PastedArcOnCircle : public SelectFixture {};

TEST_F(PastedArcOnCircle, ADragOfTheCircleWritesThePastedCentreAgain) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 2, 0);
    AddCircle("CR0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 2);
    AddPoint("PT0005", -2, 0);
    const auto arc = AddArc("AR0006", "PT0001", "PT0004", "PT0005");
    arc->AType = ArcKind::OnCircle;
    arc->LKID = "PT0004";
    arc->LKID2 = "PT0005";
    arc->LKID3 = "CR0003";
    DocumentIO::ResetUndo();
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectArcs);
    ASSERT_TRUE(EditCommands::Paste(EditCommands::CopyText()));
    const auto pasted = Doc().gArcs.Item(2);
    ASSERT_EQ(pasted->LKID3, "CR0003");
    const auto centre = PointWithID(pasted->StoredCenter()->ID);
    ASSERT_EQ(centre, pasted->StoredCenter());
    ASSERT_NE(centre->ID, "PT0001");

    Drag(0, 0, {{1, -1}});

    ExpectAt(*PointWithID("PT0001"), 1, -1);
    ExpectAt(*centre, 1, -1);
    EXPECT_EQ(DocumentIO::GetUndoSnapshot().Text(), DocumentIO::GetUndoVar());
}

}  // namespace

// The container's reset restores start-up values and keeps the installed user interface.
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"

#include <gtest/gtest.h>

#include <limits>

// Checks the shared document's reset, the answers given when no user interface is installed, and
// the making of IDs. The reset test changes fields of several kinds first, so that a value left
// behind shows.
TEST(DocumentContainer, ResetRestoresStartUpStateAndKeepsTheUserInterface) {
    RecordingUserInterface ui;
    Doc().gIDNum = 42;
    Doc().gShowErr = true;
    Doc().view.gDimType = 3;
    Doc().undo.Push(SnapshotText("GL Ver3.00 1 0 0 0 0;;"));
    Doc().Reset();
    EXPECT_EQ(Doc().gIDNum, 0);
    EXPECT_FALSE(Doc().gShowErr);
    EXPECT_EQ(Doc().view.gDimType, 1);
    EXPECT_EQ(Doc().undo.gUndoNum(), 1u);
    EXPECT_EQ(Doc().gNotePosX, 5);
    EXPECT_EQ(Doc().gNotePosY, 90);
    Ui().MsgBox("hello", UserInterface::Critical, "Title");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Title");
}

TEST(DocumentContainer, WithoutAnInstalledInterfaceQuestionsTakeTheFirstButton) {
    EXPECT_EQ(Ui().MsgBox("Save?", UserInterface::YesNo, "Note"), UserInterface::Yes);
    EXPECT_EQ(Ui().MsgBox("Oops", UserInterface::Critical, "Error"), UserInterface::Ok);
}

TEST(DocumentContainer, IdsTakeTheTagAndAtLeastFourDigitsOfTheNextSerial) {
    EXPECT_EQ(DocumentContainer::FormatID("PT", 7), "PT0007");
    EXPECT_EQ(DocumentContainer::FormatID("LN", 10000), "LN10000");
    Doc().gIDNum = 41;
    // NextID only reads the serial: 41 gives CR0042 and stays 41, so asking does not use the ID
    // up.
    EXPECT_EQ(Doc().NextID("CR"), "CR0042");
    EXPECT_EQ(Doc().gIDNum, 41);
    Doc().gIDNum = std::numeric_limits<int32_t>::max();
    // The largest serial has no successor, so NextID throws instead of wrapping round to a
    // negative number.
    EXPECT_THROW(Doc().NextID("PT"), OverflowError);
}

// Show/Hide All Labels and Show/Hide All Points: each point turned over by itself, one snapshot per
// command that changed a point, none on a document without points.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/VisibilityCommands.h"

#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

std::string Flags(bool Position::*flag) {
    std::string flags;
    for (const auto& p : Doc().gPoints) flags += (*p).*flag ? '-' : '+';
    return flags;
}

TEST(VisibilityCommands, EachPointIsTurnedOverByItselfWithOneSnapshot) {
    RecordingUserInterface ui;
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 1, 0, 0, "B")->HideLabel = true;
    AddPoint("PT0003", 2, 0, 0, "C")->Hide = true;
    DocumentIO::ResetUndo();

    VisibilityCommands::ToggleAllLabels();
    EXPECT_EQ(Flags(&Position::HideLabel), "-+-");
    EXPECT_EQ(Flags(&Position::Hide), "++-");
    VisibilityCommands::ToggleAllPoints();
    EXPECT_EQ(Flags(&Position::Hide), "--+");
    EXPECT_EQ(Snapshots(), 2u);

    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Flags(&Position::Hide), "++-") << "undo takes back exactly the last command";
    EXPECT_EQ(Flags(&Position::HideLabel), "-+-");
}

TEST(VisibilityCommands, ADocumentWithoutPointsRecordsNothing) {
    RecordingUserInterface ui;
    DocumentIO::ResetUndo();
    VisibilityCommands::ToggleAllLabels();
    VisibilityCommands::ToggleAllPoints();
    EXPECT_EQ(Snapshots(), 0u);
}

}  // namespace

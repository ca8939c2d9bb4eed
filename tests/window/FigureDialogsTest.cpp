// The line, circle, arc and polygon property dialogs: opening with the figure's values, OK writing
// the figure and its selection copy with one snapshot, the checks of the width and opacity, and a
// figure that left the document.
#include "document/DocumentHistory.h"
#include "figures/LineShape.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/ArcPropertiesDialog.h"
#include "window/CirclePropertiesDialog.h"
#include "window/LinePropertiesDialog.h"
#include "window/PolygonPropertiesDialog.h"

#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

// Tests four property dialogs against one small drawing that is rebuilt for each test. Edit marks
// a figure by ID in the shared document, Form_Load then copies its values into the dialog's plain
// fields, and Ok checks those fields and writes them back, so the calls have to come in that
// order. Ok returns true when the dialog may close, which includes cases where nothing was
// written, and false when a field was refused. The results are read from the figures, the undo
// snapshots and the messages caught by the recording interface.
class FigureDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 3, 0);
        AddPoint("PT0003", 0, 3);
        line_ = AddLine("LN0004", "PT0001", "PT0002", 3);
        circle_ = AddCircle("CR0005", "PT0001", "PT0002");
        arc_ = AddArc("AR0006", "PT0001", "PT0002", "PT0003");
        region_ = AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
        // The figures above become the undo baseline, so Snapshots() counts from 0 and shows just
        // what a dialog added.
        DocumentIO::ResetUndo();
    }

    // Has to run before Form_Load, which takes the figure to edit from these two document fields.
    static void Edit(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
    }

    RecordingUserInterface ui_;
    std::shared_ptr<CLine> line_;
    std::shared_ptr<CCircle> circle_;
    std::shared_ptr<CArc> arc_;
    std::shared_ptr<CRegion> region_;
};

TEST_F(FigureDialogsTest, LineOpensWithItsValuesAndOkWritesThemBackUnchanged) {
    line_->SetGELineWidth(3);
    line_->GELineStyle = 3;
    line_->LLabel = "s";
    Edit("LN0004");
    LinePropertiesDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.Kind, 3);
    EXPECT_EQ(dialog.WidthText, "3");
    // The list index is the style less one: style 3 shows as index 2.
    EXPECT_EQ(dialog.StyleIndex, 2);
    EXPECT_EQ(dialog.Label, "s");
    ASSERT_TRUE(dialog.Ok());
    // An OK that alters no value adds no undo step, yet it still ends the edit mode.
    EXPECT_EQ(Snapshots(), 0u);
    EXPECT_EQ(Doc().gEditMode, 0);
}

TEST_F(FigureDialogsTest, LineOkWritesTheLineAndItsCopyAndKeepsTheGeometry) {
    auto copy = std::make_shared<CLine>(*line_);
    // The copy is stored under the line's own ID, the key that ties the two together.
    Doc().gSelLines.KeyedCollection<CLine>::Add(copy, line_->ID);
    Edit("LN0004");
    LinePropertiesDialog dialog;
    dialog.Form_Load();
    dialog.Kind = 4;
    dialog.WidthText = "12";
    dialog.StyleIndex = 1;
    dialog.SwatchColour = 0xFF;
    dialog.Hide = true;
    ASSERT_TRUE(dialog.Ok());
    // Both objects must carry the same values: kind 4 reads back as Vector, and index 1 is stored
    // as style 2.
    for (const CLine* line : {line_.get(), copy.get()}) {
        EXPECT_EQ(line->lt, LineShape::Vector);
        EXPECT_EQ(line->GELineWidth(), 12);
        EXPECT_EQ(line->GELineStyle, 2);
        EXPECT_EQ(line->ForeColor, 0xFF);
        EXPECT_TRUE(line->Hide);
    }
    EXPECT_FLOAT_EQ(line_->pEnd->x, 3);
    // Line and copy are written as one step, so a single undo covers both.
    EXPECT_EQ(Snapshots(), 1u);
    EXPECT_EQ(ui_.redraws, 1);
}

TEST_F(FigureDialogsTest, AStyleTheListLacksIsKept) {
    line_->GELineStyle = 0;
    Edit("LN0004");
    LinePropertiesDialog dialog;
    dialog.Form_Load();
    // Style 0 has no list entry, so the index is -1 and OK must leave the stored style alone.
    EXPECT_EQ(dialog.StyleIndex, -1);
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(line_->GELineStyle, 0);
}

TEST_F(FigureDialogsTest, CircleAndArcWriteTheirOwnFields) {
    Edit("CR0005");
    CirclePropertiesDialog circle;
    circle.Form_Load();
    circle.Filled = true;
    circle.Label = "c";
    ASSERT_TRUE(circle.Ok());
    EXPECT_TRUE(circle_->Filled);
    EXPECT_EQ(circle_->CLabel, "c");

    arc_->AT = 3;
    Edit("AR0006");
    ArcPropertiesDialog arc;
    arc.Form_Load();
    EXPECT_EQ(arc.Kind, 3);
    arc.Kind = 2;
    arc.SwatchColour = 0x00FF00;
    ASSERT_TRUE(arc.Ok());
    EXPECT_EQ(arc_->AT, 2);
    EXPECT_EQ(arc_->GEColor, 0x00FF00);
    // One snapshot from the circle's OK and one from the arc's.
    EXPECT_EQ(Snapshots(), 2u);
}

TEST_F(FigureDialogsTest, PolygonShowsItsOpacityAndStoresATypedOne) {
    region_->Alpha = 0.5f;
    Edit("RG0007");
    PolygonPropertiesDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.AlphaText, "0.5");
    dialog.AlphaText = "0.25";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_FLOAT_EQ(region_->Alpha, 0.25f);
    EXPECT_FLOAT_EQ(region_->Vertices()[1]->x, 0);
}

TEST_F(FigureDialogsTest, BadWidthsAndOpacitiesAreRefusedWithTheDialogOpen) {
    // "1e9" is above the upper limit of 32767, and "2+1" shows that a width is not worked out as
    // an expression.
    for (const char* width : {"", "x", "-1", "-3", "1e9", "2+1"}) {
        SCOPED_TRACE(width);
        Edit("LN0004");
        LinePropertiesDialog dialog;
        dialog.Form_Load();
        dialog.WidthText = width;
        EXPECT_FALSE(dialog.Ok());
        // 2 is the width the line had before the dialog opened, so a refused OK wrote nothing.
        EXPECT_EQ(line_->GELineWidth(), 2);
    }
    for (const char* alpha : {"", "half", "1.5", "-0.1", "nan"}) {
        SCOPED_TRACE(alpha);
        Edit("RG0007");
        PolygonPropertiesDialog dialog;
        dialog.Form_Load();
        dialog.AlphaText = alpha;
        EXPECT_FALSE(dialog.Ok());
        EXPECT_FLOAT_EQ(region_->Alpha, 0.3f);
    }
    // The messages of both loops add up in order: 6 widths at indexes 0 to 5, then 5 opacities at
    // 6 to 10. Adding a case shifts the indexes used below.
    ASSERT_EQ(ui_.messages.size(), 11u);
    // Each names its field on a second line.
    for (size_t i = 0; i < ui_.messages.size(); ++i)
        EXPECT_EQ(ui_.messages[i].prompt.rfind(i < 6 ? "Illegal data exist.\n\"Width\" " : "Illegal data exist.\n\"Alpha\" ", 0),
                  0u)
            << ui_.messages[i].prompt;
    EXPECT_EQ(ui_.messages[0].prompt, "Illegal data exist.\n\"Width\" is empty.");
    EXPECT_EQ(ui_.messages[2].prompt, "Illegal data exist.\n\"Width\" must be a whole number from 0 to 32767.");
    // Index 8 is the third opacity, "1.5".
    EXPECT_EQ(ui_.messages[8].prompt, "Illegal data exist.\n\"Alpha\" must be from 0 to 1.");
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(FigureDialogsTest, AHalfWidthGoesToTheEvenNeighbour) {
    Edit("CR0005");
    CirclePropertiesDialog dialog;
    dialog.Form_Load();
    // A fraction is accepted and rounded: 2.5 lies midway between 2 and 3 and goes to the even 2.
    dialog.WidthText = "2.5";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(circle_->GELineWidth(), 2);
}

TEST_F(FigureDialogsTest, AGoneFigureClosesTheDialogWithTheMessage) {
    Edit("AR0006");
    ArcPropertiesDialog dialog;
    dialog.Form_Load();
    // The arc goes after Form_Load, so it is Ok that finds it missing. It returns true because
    // there is nothing left to correct.
    Doc().gArcs.Remove("AR0006");
    EXPECT_TRUE(dialog.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    EXPECT_EQ(Doc().gEditMode, 0);
}

TEST_F(FigureDialogsTest, WithoutAnEditedFigureOkChangesNothing) {
    // Edit is not called, so the dialog has no figure to write to and the typed label is dropped
    // without a message.
    PolygonPropertiesDialog dialog;
    dialog.Form_Load();
    EXPECT_EQ(dialog.AlphaText, "0.3");
    dialog.Label = "ignored";
    EXPECT_TRUE(dialog.Ok());
    EXPECT_EQ(region_->Label, "");
    EXPECT_EQ(Snapshots(), 0u);
}

}  // namespace

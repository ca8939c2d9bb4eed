// The property dialogs of points, lines, circles, arcs and polygons driven through their widgets:
// opened for an object, edited, confirmed or cancelled, and refused on bad input.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentHistory.h"
#include "figures/LineShape.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/ui/ArcPropertiesForm.h"
#include "window/ui/CirclePropertiesForm.h"
#include "window/ui/LinePropertiesForm.h"
#include "window/ui/PointPropertiesForm.h"
#include "window/ui/PolygonPropertiesForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "app/QtUserInterface.h"

using namespace FormTest;
using namespace ToolTest;

namespace {

// Opens each property form on a figure of a small shared construction, edits it through the
// widgets and checks the figure itself after OK or Cancel. Edit tells the document which figure is
// meant and must run before the form is built. The fixture keeps pointers to the document's own
// figures, so a change made by OK shows through them directly. A confirmed form must push one
// snapshot, while a refused or cancelled one must push none. Messages and colour dialogs go to the
// recording user interface, except in the last test, which shows a real modal dialog.
class PropertyFormsTest : public testing::Test {
protected:
    void SetUp() override {
        // The points come first because the figures below are built on them by ID: A at (1, 2), B
        // at (4, 6) and an unlabelled one at (0, 6).
        a_ = AddPoint("PT0001", 1, 2, 0, "A");
        AddPoint("PT0002", 4, 6, 0, "B");
        AddPoint("PT0003", 0, 6);
        line_ = AddLine("LN0004", "PT0001", "PT0002");
        circle_ = AddCircle("CR0005", "PT0002", "PT0003");
        arc_ = AddArc("AR0006", "PT0001", "PT0002", "PT0003");
        region_ = AddRegion("RG0007", {"PT0001", "PT0002", "PT0003"});
        // Taken once the figures exist, so the base snapshot holds them all and their making does
        // not count as an edit.
        DocumentIO::ResetUndo();
        original_ = Doc().undo.gUndoNum();
    }

    // A form built without this call opens for a new figure, as the test with the taken ID relies
    // on.
    static void Edit(const std::string& id) {
        Doc().gEditMode = 1;
        Doc().gEditID = id;
    }

    // Snapshots since SetUp, so the tests need not know how many the reset leaves.
    size_t Pushed() const { return Doc().undo.gUndoNum() - original_; }

    RecordingUserInterface ui_;
    std::shared_ptr<Position> a_;
    std::shared_ptr<CLine> line_;
    std::shared_ptr<CCircle> circle_;
    std::shared_ptr<CArc> arc_;
    std::shared_ptr<CRegion> region_;
    size_t original_ = 0;
};

// The line starts at this point, so it must follow the point's move.
TEST_F(PropertyFormsTest, PointFormEditsThePointAndMovesTheLineBuiltOnIt) {
    Edit("PT0001");
    PointPropertiesForm form;
    Show(form);
    Screenshot(form, "point-properties");
    EXPECT_EQ(form.windowTitle(), "Point Properties");
    EXPECT_EQ(TextOf(form, "label"), "A");
    EXPECT_EQ(TextOf(form, "x"), "1");
    EXPECT_EQ(TextOf(form, "y"), "2");
    EXPECT_EQ(Find<QComboBox>(form, "symbol").currentText(), "Solid Circle");
    // A decimal comma is accepted and read as a point, giving -3.5.
    SetText(form, "x", "-3,5");
    SetText(form, "label", "Apex");
    // The list counts from 0 and the stored symbol from 1, so entry 4 becomes Symbol 5.
    Find<QComboBox>(form, "symbol").setCurrentIndex(4);
    Find<QComboBox>(form, "size").setCurrentText("7");
    Click(form, "hideLabel");
    ASSERT_TRUE(PressOk(form));
    EXPECT_FLOAT_EQ(a_->x, -3.5f);
    EXPECT_EQ(a_->PLabel, "Apex");
    EXPECT_EQ(a_->Symbol, 5);
    EXPECT_EQ(a_->Size, 7);
    EXPECT_TRUE(a_->HideLabel);
    // The line reaches its start through pBegin, so this fails if OK moves the point but leaves
    // the line with the old place.
    EXPECT_FLOAT_EQ(line_->pBegin->x, -3.5f);
    EXPECT_EQ(Pushed(), 1u);
}

// Bad text in one field must stop the whole OK: the message names the field, the point keeps y = 2
// and nothing is pushed.
TEST_F(PropertyFormsTest, PointFormRefusesBadCoordinatesAndStaysOpen) {
    Edit("PT0001");
    PointPropertiesForm form;
    Show(form);
    SetText(form, "y", "two");
    EXPECT_FALSE(PressOk(form));
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Illegal data exist.\n\"Y\" is not a number.");
    EXPECT_EQ(ui_.messages[0].title, "Error");
    EXPECT_FLOAT_EQ(a_->y, 2);
    EXPECT_EQ(Pushed(), 0u);
}

TEST_F(PropertyFormsTest, CancelAndACancelledColourDialogChangeNothing) {
    Edit("PT0001");
    // The saved text covers the point's stored fields in one comparison, so a change leaking
    // through Cancel shows up without a check for each field.
    const std::string before = a_->Save();
    PointPropertiesForm form;
    Show(form);
    Click(form, "colour");  // the colour dialog is cancelled
    SetText(form, "x", "9");
    Click(form, "cancel");
    // Shows that the dialog really was asked for, so the unchanged colour comes from the
    // cancelling and not from a dead button.
    EXPECT_EQ(ui_.colourDialogs, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(a_->Save(), before);
    EXPECT_EQ(Pushed(), 0u);
}

TEST_F(PropertyFormsTest, APickedColourIsWrittenOnOk) {
    Edit("CR0005");
    CirclePropertiesForm form;
    Show(form);
    // Must be queued before the click, since an empty queue counts as a cancelled dialog.
    ui_.QueueColour(0x0080FF);
    Click(form, "colour");
    Click(form, "filled");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(circle_->ForeColor, 0x0080FF);
    EXPECT_TRUE(circle_->Filled);
    EXPECT_EQ(Pushed(), 1u);
}

TEST_F(PropertyFormsTest, LineFormChangesTheKindAndWidthOfTheLineAndItsCopy) {
    // A second line object under the same ID, as a selected line has in the selection. OK has to
    // write to both, or the selection would go on showing the old kind and width.
    auto copy = std::make_shared<CLine>(*line_);
    // The qualified call uses the base collection's Add. The collection shares this very object,
    // so the changes made by OK can be read through copy.
    Doc().gSelLines.KeyedCollection<CLine>::Add(copy, line_->ID);
    Edit("LN0004");
    LinePropertiesForm form;
    Show(form);
    Screenshot(form, "line-properties");
    EXPECT_TRUE(Find<QRadioButton>(form, "segment").isChecked());
    Click(form, "vector");
    Find<QComboBox>(form, "width").setCurrentText("12");
    // Counted from 0 in the list and from 1 in the line: entry 3 is style 4.
    Find<QComboBox>(form, "style").setCurrentIndex(3);
    ASSERT_TRUE(PressOk(form));
    for (const CLine* line : {line_.get(), copy.get()}) {
        EXPECT_EQ(line->lt, LineShape::Vector);
        EXPECT_EQ(line->GELineWidth(), 12);
        EXPECT_EQ(line->GELineStyle, 4);
    }
    // Two objects changed, but it is one edit and so one snapshot.
    EXPECT_EQ(Pushed(), 1u);
}

TEST_F(PropertyFormsTest, WidthAndOpacityTextsAreChecked) {
    Edit("AR0006");
    ArcPropertiesForm arc;
    Show(arc);
    Screenshot(arc, "arc-properties");
    // The width box takes free text, so OK has to check it. The refusal leaves the form open, and
    // the same form is then corrected and confirmed.
    Find<QComboBox>(arc, "width").setCurrentText("thick");
    EXPECT_FALSE(PressOk(arc));
    Click(arc, "sector");
    Find<QComboBox>(arc, "width").setCurrentText("3");
    ASSERT_TRUE(PressOk(arc));
    // Choosing the sector is stored as arc type 2.
    EXPECT_EQ(arc_->AT, 2);
    EXPECT_EQ(arc_->GELineWidth(), 3);

    Edit("RG0007");
    PolygonPropertiesForm polygon;
    Show(polygon);
    Screenshot(polygon, "polygon-properties");
    EXPECT_EQ(Find<QComboBox>(polygon, "alpha").currentText(), "0.3");
    // A number, but above what an opacity may be, so this is refused by its range and not by its
    // form.
    Find<QComboBox>(polygon, "alpha").setCurrentText("2");
    EXPECT_FALSE(PressOk(polygon));
    Find<QComboBox>(polygon, "alpha").setCurrentText("0.75");
    Click(polygon, "hidePolygon");
    ASSERT_TRUE(PressOk(polygon));
    EXPECT_FLOAT_EQ(region_->Alpha, 0.75f);
    EXPECT_TRUE(region_->Hide);
    // One message from each refused OK, the width and the opacity; the two accepted ones are
    // silent and account for the two snapshots.
    EXPECT_EQ(ui_.messages.size(), 2u);
    EXPECT_EQ(Pushed(), 2u);
}

TEST_F(PropertyFormsTest, AnErrorOfOkIsShownAndTheDialogStaysOpen) {
    // The next number would be 1, giving "PT0001", which SetUp has already used. No edit is set,
    // so the form tries to make a new point and the add fails.
    Doc().gIDNum = 0;  // the new point's ID is taken already
    PointPropertiesForm form;
    Show(form);
    EXPECT_FALSE(PressOk(form));
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].style, UserInterface::Critical);
    // Still the three points of SetUp: the failed add left nothing behind.
    EXPECT_EQ(Doc().gPoints.count(), 3);
    EXPECT_EQ(Pushed(), 0u);
}

TEST_F(PropertyFormsTest, CircleFormScreenshot) {
    Edit("CR0005");
    CirclePropertiesForm form;
    Show(form);
    Screenshot(form, "circle-properties");
    EXPECT_EQ(Find<QCheckBox>(form, "hideCircle").text(), "Hide Circle");
}

// The line, circle and arc forms: the title, the figure's tab with its rows in their order and the
// outline tab; the label and both Hide boxes reach the figure on OK.
TEST_F(PropertyFormsTest, LineCircleAndArcFormsShowTheirRowsAndWriteLabelAndHideBoxes) {
    // The three figure classes name their label fields differently (LLabel, CLabel, Label), so
    // each case copies its own into this common shape.
    struct Written {
        std::string label;
        bool hideLabel, hide;
    };
    const struct {
        const char* id;
        const char* figure;
        std::function<QDialog*()> make;
        std::vector<QString> rows;  // the figure tab's rows, top down
        // Called only after OK, so it reads the figure as the form left it.
        std::function<Written()> written;
    } cases[] = {
        {"LN0004", "Line", [] { return new LinePropertiesForm; }, {"label", "type", "hideLabel", "hideLine"},
         [this] { return Written{line_->LLabel, line_->HideLabel, line_->Hide}; }},
        {"CR0005", "Circle", [] { return new CirclePropertiesForm; }, {"label", "hideLabel", "hideCircle", "filled"},
         [this] { return Written{circle_->CLabel, circle_->HideLabel, circle_->Hide}; }},
        {"AR0006", "Arc", [] { return new ArcPropertiesForm; }, {"label", "hideLabel", "hideArc", "type"},
         [this] { return Written{arc_->Label, arc_->HideLabel, arc_->Hide}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        Edit(c.id);
        // The test owns the form and deletes it at the end of the pass, so closing by OK must not
        // delete it as well.
        const std::unique_ptr<QDialog> form(c.make());
        Show(*form);
        EXPECT_EQ(form->windowTitle(), QString(c.figure) + " Properties");
        auto& tabs = Find<QTabWidget>(*form, "tabs");
        ASSERT_EQ(tabs.count(), 2);
        EXPECT_EQ(tabs.tabText(0), c.figure);
        EXPECT_EQ(tabs.tabText(1), "Properties");
        auto* rows = qobject_cast<QFormLayout*>(tabs.widget(0)->layout());
        ASSERT_NE(rows, nullptr);
        std::vector<QString> shown;
        for (int row = 0; row < rows->rowCount(); ++row) {
            // A row's widget may stand in the field column or span both columns, as a check box
            // without a caption can, so both places are tried.
            QLayoutItem* item = rows->itemAt(row, QFormLayout::FieldRole);
            if (!item) item = rows->itemAt(row, QFormLayout::SpanningRole);
            // A row without a widget adds an empty name instead of being skipped, so the
            // comparison fails at the right position.
            shown.push_back(item && item->widget() ? item->widget()->objectName() : QString());
        }
        EXPECT_EQ(shown, c.rows);
        auto* caption = qobject_cast<QLabel*>(rows->labelForField(&Find<QLineEdit>(*form, "label")));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), "Label");
        // The figure's name gives both the object name and the caption: "Line" makes "hideLine"
        // and "Hide Line".
        const QString hide = QString("hide") + c.figure;
        EXPECT_EQ(Find<QCheckBox>(*form, hide).text(), QString("Hide ") + c.figure);
        SetText(*form, "label", "m");
        Click(*form, "hideLabel");
        Click(*form, hide);
        ASSERT_TRUE(PressOk(*form));
        const Written written = c.written();
        EXPECT_EQ(written.label, "m");
        EXPECT_TRUE(written.hideLabel);
        EXPECT_TRUE(written.hide);
    }
    // One snapshot for each of the three forms confirmed in the loop.
    EXPECT_EQ(Pushed(), 3u);
}

TEST_F(PropertyFormsTest, TheQtInterfaceShowsTheNamedDialogModally) {
    QtUserInterface qt;
    Doc().SetUi(&qt);
    Edit("LN0004");
    // ShowDialog does not return until the dialog is closed, so the clicks are queued beforehand
    // and run inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* form = QApplication::activeModalWidget();
        ASSERT_NE(form, nullptr);
        Find<QComboBox>(*form, "width").setCurrentText("5");
        Click(*form, "ok");
    });
    EXPECT_TRUE(qt.ShowDialog("LinePropertiesDialog", true));
    EXPECT_EQ(line_->GELineWidth(), 5);
    // An unknown name must come back as false at once, without opening a window that nobody would
    // close.
    EXPECT_FALSE(qt.ShowDialog("NoSuchDialog", true));
    // The local interface ends with this test, so the document is pointed back at the fixture's,
    // which outlives it.
    Doc().SetUi(&ui_);
}

}  // namespace

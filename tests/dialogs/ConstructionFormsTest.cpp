// The four construction dialogs of the Draw menu and the four transformation dialogs driven through
// their widgets: fields typed, Select buttons, OK making the object with one snapshot, refusals
// keeping the form open; and a screenshot of each form.
#include "commands/ui/DivisionPointForm.h"
#include "commands/ui/EquidistantPointsForm.h"
#include "commands/ui/FlexiblePointForm.h"
#include "commands/ui/SpaceCircleForm.h"
#include "dialogs/DialogFormTestSupport.h"
#include "document/DialogFields.h"
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "transform/ui/MirrorForm.h"
#include "transform/ui/RotateForm.h"
#include "transform/ui/ScaleForm.h"
#include "transform/ui/TranslateForm.h"

#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>

using namespace FormTest;
using namespace ToolTest;

namespace {

// Runs each dialog against the shared document, which SetUp fills with three points and a segment
// before taking the undo count as a base. A test shows its form, provokes refusals through
// ExpectRefused, then corrects the input, presses OK and reads the new object back from the
// document by ID or position. IDs come from one running counter, so with PT0001 to LN0004 in use
// the first new object is number 5. The recording interface holds the messages, which the helpers
// clear before counting.
class ConstructionFormsTest : public testing::Test {
protected:
    // S (0, 0), E (4, 0), C (1, 2); the segment SE.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "S");
        AddPoint("PT0002", 4, 0, 0, "E");
        AddPoint("PT0003", 1, 2, 0, "C");
        AddLine("LN0004", "PT0001", "PT0002");
        Doc().gLastLabel = "C";
        DocumentIO::ResetUndo();
        // Read after the parents are added and the undo reset, so that Pushed counts only what the
        // test itself records.
        base_ = Doc().undo.gUndoNum();
    }
    // Adds to the selection in the order given and clears nothing first; the order matters where a
    // form takes a single point out of several.
    static void SelectPoints(std::initializer_list<const char*> ids) {
        for (const char* id : ids) DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item(id));
    }
    // The difference is unsigned: a count below the base would wrap to a huge number and fail the
    // comparisons with 0 and 1.
    size_t Pushed() const { return Doc().undo.gUndoNum() - base_; }
    // The form's picture saved, and something drawn in it besides its background.
    static void Shot(QDialog& form, const QString& name) {
        Screenshot(form, name);
        const QImage picture = form.grab().toImage();
        // A fatal check here leaves only this helper; the calling test goes on.
        ASSERT_FALSE(picture.isNull());
        // A pixel just inside the corner stands for the background. The scan looks at every second
        // pixel both ways and stops at the first that differs.
        const QRgb background = picture.pixel(1, 1);
        bool drawn = false;
        for (int y = 0; y < picture.height() && !drawn; y += 2)
            for (int x = 0; x < picture.width() && !drawn; x += 2) drawn = picture.pixel(x, y) != background;
        EXPECT_TRUE(drawn) << name.toStdString();
    }
    // OK refused with this message: the form stays open, nothing recorded.
    void ExpectRefused(QDialog& form, const char* ok, const std::string& message) {
        // Earlier messages would spoil the count of exactly one below.
        ui_.messages.clear();
        Click(form, ok);
        EXPECT_TRUE(form.isVisible());
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt, message);
        // Holds only while the test has recorded nothing yet, so refusals must come before the OK
        // that succeeds.
        EXPECT_EQ(Pushed(), 0u);
    }
    // OK pressed: true when the form closed with it.
    static bool Accepted(QDialog& form, const char* ok) {
        Click(form, ok);
        // Being hidden is not enough, as a cancelled dialog is hidden too; the result tells them
        // apart. The form is read after closing, so it must still exist then.
        return !form.isVisible() && form.result() == QDialog::Accepted;
    }

    RecordingUserInterface ui_;
    size_t base_ = 0;
};

TEST_F(ConstructionFormsTest, EquidistantPointsFromTheTypedCount) {
    EquidistantPointsForm form;
    Show(form);
    Shot(form, "equidistant-points");
    EXPECT_EQ(form.windowTitle(), "Equidistant Points");
    auto& count = Find<QComboBox>(form, "partCount");
    EXPECT_EQ(count.currentText(), "3");
    EXPECT_EQ(count.count(), 8);
    ExpectRefused(form, "ok", "Please select 2 points, or 1 segment, or 1 circle or 1 arc. ");
    // The selection is now valid, which leaves the typed count as the only reason for the next
    // refusal.
    SelectPoints({"PT0001", "PT0002"});
    count.setEditText("zero");
    ExpectRefused(form, "ok", std::string(DialogFields::kIllegalData) + "\n\"Number of The Equidistant Points\" is not a number.");
    count.setEditText("4");
    ASSERT_TRUE(Accepted(form, "ok"));
    // Four parts of the segment from x = 0 to x = 4 need three inner points, at 1, 2 and 3: three
    // points become six, and the last, PT0007, lies at x = 3.
    EXPECT_EQ(Doc().gPoints.count(), 6);
    EXPECT_FLOAT_EQ(Doc().gPoints.Item("PT0007")->x, 3);
    EXPECT_EQ(Pushed(), 1u);
}

TEST_F(ConstructionFormsTest, SpaceCircleFromTheSelectButtons) {
    SpaceCircleForm form;
    // With this attribute set, Qt deletes a dialog once it closes; this one is a local variable
    // and is still read after OK.
    form.setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    Show(form);
    Shot(form, "spatial-circle");
    EXPECT_EQ(form.windowTitle(), "3D Circle");
    EXPECT_EQ(TextOf(form, "radius"), "3");
    ui_.messages.clear();
    Click(form, "selectCentre");
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Please select a point.");
    // Two points are selected, and the centre field takes the later one, PT0003.
    SelectPoints({"PT0001", "PT0003"});
    DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item("LN0004"));
    Click(form, "selectCentre");
    Click(form, "selectNormalLine");
    EXPECT_EQ(TextOf(form, "centrePoint"), "PT0003");
    EXPECT_EQ(TextOf(form, "normalLine"), "LN0004");
    SetText(form, "radius", "two");
    ExpectRefused(form, "ok", std::string(DialogFields::kIllegalData) + "\n\"Radius\" is not a number.");
    SetText(form, "radius", "1.5");
    // The ID exists but belongs to a line, so the lookup for a centre point fails as for a deleted
    // object.
    SetText(form, "centrePoint", "LN0004");
    ExpectRefused(form, "ok", DialogFields::kObjectGone);
    // Blanks around a typed ID do not stop it from being found.
    SetText(form, "centrePoint", " PT0003 ");
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(Doc().gCircles.count(), 1);
    EXPECT_EQ(Doc().gCircles.Item(1)->CType, 5);
    EXPECT_FLOAT_EQ(Doc().gCircles.Item(1)->R(), 1.5f);
    EXPECT_EQ(Pushed(), 1u);
}

TEST_F(ConstructionFormsTest, DivisionPointFromTheOptionsAndFields) {
    DivisionPointForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    Show(form);
    Shot(form, "epitaxial-interpolated-point");
    EXPECT_EQ(form.windowTitle(), "Epitaxial/Interpolated Point");
    EXPECT_EQ(TextOf(form, "distance"), "1");
    EXPECT_EQ(TextOf(form, "lengthFactor"), "0.5");
    EXPECT_TRUE(Find<QRadioButton>(form, "epitaxial").isChecked());
    SelectPoints({"PT0002"});
    Click(form, "selectStart");
    EXPECT_EQ(TextOf(form, "startPoint"), "PT0002");
    ExpectRefused(form, "ok", DialogFields::kObjectGone);  // no end point yet
    Click(form, "fromSegment");
    Click(form, "interpolated");
    Click(form, "relativeDistance");
    // The source options exclude each other: choosing the segment has released the two points.
    EXPECT_FALSE(Find<QRadioButton>(form, "fromTwoPoints").isChecked());
    ui_.messages.clear();
    Click(form, "selectLine");
    EXPECT_EQ(ui_.messages.size(), 1u);
    DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item("LN0004"));
    Click(form, "selectLine");
    EXPECT_EQ(TextOf(form, "segmentLine"), "LN0004");
    SetText(form, "lengthFactor", "0.25");
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    const auto p = Doc().gPoints.Item("PT0005");
    // A factor of 0.25 on the segment from x = 0 to x = 4 gives x = 1; the point keeps the line's
    // ID and the factor itself.
    EXPECT_EQ(std::make_tuple(p->ptype, p->x, p->LKID, p->Para1, p->Para2, p->Para3),
              std::make_tuple(6, 1.0f, std::string("LN0004"), 2.0f, 2.0f, 0.25f));
    EXPECT_EQ(Pushed(), 1u);
}

TEST_F(ConstructionFormsTest, FlexiblePointFromTheAngle) {
    FlexiblePointForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    Show(form);
    Shot(form, "flexible-point");
    EXPECT_EQ(form.windowTitle(), "2D Flexible Point");
    EXPECT_EQ(TextOf(form, "angle"), "90");
    Click(form, "select");  // Select does nothing
    ExpectRefused(form, "ok", "Please select at least 2 points. ");
    SelectPoints({"PT0001", "PT0002"});
    SetText(form, "angle", "ninety");
    ExpectRefused(form, "ok", std::string(DialogFields::kIllegalData) + "\n\"Angle\" is not a number.");
    // The negative angle puts the point below the x axis, at y = -3. The comparison allows a small
    // rounding error.
    SetText(form, "angle", "-90");
    ASSERT_TRUE(Accepted(form, "ok"));
    const auto f = Doc().gPoints.Item("PT0005");
    EXPECT_EQ(f->ptype, 11);
    EXPECT_NEAR(f->y, -3, 1e-4);
    // OK also makes a second, hidden point, yet both come under one snapshot.
    EXPECT_TRUE(Doc().gPoints.Item("PT0006")->Hide);
    EXPECT_EQ(Pushed(), 1u);
}

// Select lists the selected objects once however often it is pressed, and OK makes one image of each.
TEST_F(ConstructionFormsTest, TransformSelectListsEachObjectOnce) {
    TranslateForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    Show(form);
    SelectPoints({"PT0001", "PT0003"});
    Click(form, "selectObjects");
    Click(form, "selectObjects");
    const auto& list = Find<QListWidget>(form, "objects");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0)->text(), "PT0001");
    EXPECT_EQ(list.item(1)->text(), "PT0003");
    ASSERT_TRUE(Accepted(form, "ok"));  // images moved by (0, 3)
    // Three points and two images, made in the list's order: PT0001 (0, 0) gives (0, 3) and PT0003
    // (1, 2) gives (1, 5).
    ASSERT_EQ(Doc().gPoints.count(), 5);
    EXPECT_EQ(std::make_pair(PointAt(4)->x, PointAt(4)->y), std::make_pair(0.0f, 3.0f));
    EXPECT_EQ(std::make_pair(PointAt(5)->x, PointAt(5)->y), std::make_pair(1.0f, 5.0f));
    EXPECT_EQ(Pushed(), 1u);
}

// The transformation forms as the user sees them; their work is driven by the scenarios.
TEST_F(ConstructionFormsTest, TransformFormScreenshots) {
    TranslateForm translate;
    RotateForm rotate;
    ScaleForm scale;
    MirrorForm mirror;
    const std::pair<QDialog*, const char*> forms[] = {
        {&translate, "translation"}, {&rotate, "rotation"}, {&scale, "scaling"}, {&mirror, "reflection"}};
    for (const auto& [form, name] : forms) {
        SCOPED_TRACE(name);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        Show(*form);
        Shot(*form, name);
        // Find throws when a control is absent; caught here, that fails this form by name and lets
        // the loop go on to the next.
        EXPECT_NO_THROW(Find<QAbstractButton>(*form, "ok"));
        form->close();
    }
}

}  // namespace

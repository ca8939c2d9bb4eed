// The Spherical Surface form driven through its widgets: Select copies the first selected point, a
// bad angle is refused with the form left open, OK makes one sphere and closes, Cancel makes none.
#include "commands/ui/SphereForm.h"
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"

#include <QLabel>
#include <QPointer>

using namespace FormTest;

namespace {

// Drives the form from opening to closing against the shared document, with two points 2 units
// apart as its input. The document is emptied before and after the test, and the undo history
// restarts once the points are in, so a later count shows what the form itself added. A point is
// selected in the document, a button copies its ID into a field, and OK either reports a message
// or turns the fields into a sphere.
class SphereFormTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        ToolTest::AddPoint("PT0001", 1, 1, 1);
        ToolTest::AddPoint("PT0002", 1, 1, 3);
        DocumentIO::ResetUndo();
    }
    void TearDown() override { Doc().Reset(); }

    RecordingUserInterface ui;
};

TEST_F(SphereFormTest, SelectOkAndCancel) {
    auto* form = new SphereForm;  // deletes itself when closed
    QPointer<SphereForm> alive(form);
    Show(*form);
    Screenshot(*form, "spherical-surface");
    EXPECT_EQ(form->windowTitle(), "Spherical Surface");
    QStringList captions;
    for (const QLabel* label : form->findChildren<QLabel*>()) captions << label->text();
    for (const char* caption : {"Center Point", "A Point On The Sphere", "Min Angle A", "Max Angle A", "Min Angle B",
                                "Max Angle B"})
        EXPECT_TRUE(captions.contains(caption)) << caption;
    EXPECT_EQ(TextOf(*form, "minAngleA"), "0");
    EXPECT_EQ(TextOf(*form, "maxAngleA"), "360");
    EXPECT_EQ(TextOf(*form, "minAngleB"), "0");
    EXPECT_EQ(TextOf(*form, "maxAngleB"), "180");

    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0001"));
    Click(*form, "selectCentre");
    EXPECT_EQ(TextOf(*form, "centrePoint"), "PT0001");
    // The first selection has to go before the second point is selected: the button takes the
    // first selected point, which would still be PT0001.
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0002"));
    Click(*form, "selectSpherePoint");
    EXPECT_EQ(TextOf(*form, "spherePoint"), "PT0002");

    SetText(*form, "maxAngleB", "half");
    Click(*form, "ok");
    // A fatal check, because the next line indexes messages[0].
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Illegal data exist.\n\"Max Angle B\" is not a number.");
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Doc().gSpheres.count(), 0);

    SetText(*form, "maxAngleB", "90");
    Click(*form, "ok");
    QApplication::processEvents();
    // Closing may leave the form hidden or already deleted, so the guarded pointer is tested
    // before the form is asked anything.
    EXPECT_TRUE(!alive || !alive->isVisible()) << "OK closes the form";
    ASSERT_EQ(Doc().gSpheres.count(), 1);
    const auto sphere = Doc().gSpheres.Item(1);
    // The radius is the distance between the picked points, (1, 1, 1) and (1, 1, 3), which is 2.
    EXPECT_FLOAT_EQ(sphere->R, 2);
    // Degrees become radians with 3.1416 as pi, so 90 gives 1.5708; a more exact pi here could
    // miss the float comparison.
    EXPECT_FLOAT_EQ(sphere->AngleBTo, float(90 / 180.0 * 3.1416));
    EXPECT_EQ(Doc().undo.gUndoNum(), 2u) << "one snapshot";

    auto* again = new SphereForm;
    QPointer<SphereForm> second(again);
    Show(*again);
    EXPECT_EQ(TextOf(*again, "centrePoint"), "") << "each opening starts afresh";
    Click(*again, "cancel");
    QApplication::processEvents();
    EXPECT_TRUE(!second || !second->isVisible());
    EXPECT_EQ(Doc().gSpheres.count(), 1);
    // Neither the refused OK earlier nor this Cancel adds a snapshot.
    EXPECT_EQ(Doc().undo.gUndoNum(), 2u);
}

}  // namespace

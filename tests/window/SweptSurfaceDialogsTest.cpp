// The surface-of-rotation and extrusion dialogs' logic: the Select buttons' choices, OK making a
// surface with the dialogs' defaults and one snapshot, an edit written to the surface and its
// selection copy only when it samples, and refusals with their messages.
#include "document/DocumentHistory.h"
#include "document/SelectAll.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/ExtrusionSurfaceDialog.h"
#include "window/RotationSurfaceDialog.h"

#include <gtest/gtest.h>

using namespace ToolTest;

namespace {

// The figure is three points with a line, a circle and a region built on them, giving the dialogs
// an object of each kind to pick by ID. Dialogs are driven through their fields and methods, while
// ui_ collects the messages they show.
class SweptSurfaceDialogsTest : public testing::Test {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 3, 0);
        AddPoint("PT0003", 0, 3);
        AddLine("LN0004", "PT0001", "PT0002");
        AddCircle("CR0005", "PT0001", "PT0002");
        AddRegion("RG0006", {"PT0001", "PT0002", "PT0003"});
        // The six IDs above are written by hand, so the counter is set to match; the next new
        // object gets number 7.
        Doc().gIDNum = 6;
        // Comes last so that the base of undo already holds the figure and later snapshots belong
        // to the dialogs.
        DocumentIO::ResetUndo();
    }
    // The two-letter prefix of the ID picks the collection; an ID with another prefix selects
    // nothing.
    static void Select(const std::string& id) {
        DocumentContainer& d = Doc();
        if (id.rfind("PT", 0) == 0) DocumentQueries::Select(d.gSelPoints, *d.gPoints.Item(id));
        if (id.rfind("LN", 0) == 0) DocumentQueries::Select(d.gSelLines, *d.gLines.Item(id));
        if (id.rfind("CR", 0) == 0) DocumentQueries::Select(d.gSelCircles, *d.gCircles.Item(id));
        if (id.rfind("RG", 0) == 0) DocumentQueries::Select(d.gSelRegions, *d.gRegions.Item(id));
    }
    static size_t Snapshots() { return Doc().undo.gUndoNum(); }

    RecordingUserInterface ui_;
};

TEST_F(SweptSurfaceDialogsTest, RotationSelectButtons) {
    RotationSurfaceDialog d;
    // The object button needs a centre or axis first, because that choice decides which kinds may
    // be turned.
    d.SelectObject();
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Please select a rotating axis or center point first.");
    d.SelectCentreOrAxis();
    EXPECT_EQ(d.CentreOrAxis, "") << "nothing selected";
    Select("PT0001");
    Select("PT0003");
    d.SelectCentreOrAxis();
    EXPECT_EQ(d.CentreOrAxis, " PT0003") << "the point selected last, after a blank";
    d.SelectObject();
    EXPECT_EQ(d.Object, "PT0001") << "the point selected first";
    // Empties the selection but not the dialog, which still holds PT0003 as its centre for the
    // next step.
    DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
    Select("CR0005");
    d.Object = "kept";
    d.SelectObject();
    EXPECT_EQ(d.Object, "kept") << "a circle is not turned about a centre";
    Select("LN0004");
    // The circle is still selected, yet the line is taken as the axis.
    d.SelectCentreOrAxis();
    EXPECT_EQ(d.CentreOrAxis, " LN0004");
    d.SelectObject();
    // With a line as axis, circles are allowed as well, so the order of kinds decides. The button
    // accepts the axis itself as the object; OK is what refuses that pair.
    EXPECT_EQ(d.Object, "LN0004") << "lines before circles";
}

TEST_F(SweptSurfaceDialogsTest, ExtrusionSelectTakesTheFirstKindInItsOrder) {
    ExtrusionSurfaceDialog d;
    d.SelectObject();
    EXPECT_EQ(d.Object, "");
    Select("RG0006");
    // Selected after the region, and the point after both, so the results alone do not rule out
    // "last selected wins"; the order of kinds is what the messages below state.
    Select("CR0005");
    d.SelectObject();
    EXPECT_EQ(d.Object, "CR0005") << "circles before polygons";
    Select("PT0002");
    d.SelectObject();
    EXPECT_EQ(d.Object, "PT0002");
}

TEST_F(SweptSurfaceDialogsTest, NewRotationWithTheDefaultsAndOneSnapshot) {
    RotationSurfaceDialog d;
    d.Form_Load();
    EXPECT_EQ(d.Angle, "pi");
    // Blanks on both sides, as the Select button puts one in front; the saved text below shows the
    // ID without them.
    d.CentreOrAxis = " LN0004 ";
    d.Object = "CR0005";
    const size_t before = Snapshots();
    ASSERT_TRUE(d.Ok());
    ASSERT_EQ(Doc().gRotationSurfaces.count(), 1);
    const auto s = Doc().gRotationSurfaces.Item(1);
    EXPECT_EQ(s->ID, "SR0007");
    // The angle is saved as the typed text "pi", not as a number.
    EXPECT_EQ(s->Save(), "SR0007 @Untitled@ 5 255 0 0 0 3 3 3 1 @@ 30 30 @LN0004@ @CR0005@ @pi@ 0 0 0 0 @@ 0 0;;");
    // OK has also sampled the surface, so it can be drawn without a further step.
    EXPECT_FALSE(s->Grid().grid.empty());
    EXPECT_EQ(Snapshots(), before + 1);
}

// A refused OK makes nothing and pushes nothing, tells the user why and leaves the new surface's
// number used, as the 3D graph dialog does.
TEST_F(SweptSurfaceDialogsTest, RefusalsSayWhyAndUseUpTheNumber) {
    // Shared by both tables: an ID that is not in the document and an empty object box get the
    // same message.
    const char* const kMissing = "The selected object is not exist.";
    const struct {
        const char *angle, *centre, *object, *message;
    } rotations[] = {
        {"pi", "LN0099", "CR0005", kMissing},  // no such axis
        {"pi", "LN0004", "", kMissing},        // no object
        {"pi", "PT0001", "CR0005", "Only a point, a line or a curve can be turned about a center point."},
        {"pi/0", "LN0004", "CR0005", "The angle does not give a number."},
        {"1/0", "LN0004", "CR0005", "The angle does not give a number."},
        {"(", "LN0004", "CR0005", nullptr},  // the engine's own syntax message
        {"abc", "LN0004", "CR0005", "Illegal data exist.\n\"Angle\": Character 1:  Undefined symbol : 'abc'"},
        {"", "LN0004", "CR0005", "Illegal data exist.\n\"Angle\" is empty."},
        {" ", "LN0004", "CR0005", "Illegal data exist.\n\"Angle\" is empty."},
        {"pi", " LN0004", "LN0004",
         "\"LN0004\" is both the rotating axis and the rotated object: turned about itself, it makes no surface."},
        {"pi", " PT0001", "PT0001",
         "\"PT0001\" is both the center point and the rotated object: turned about itself, it makes no surface."},
    };
    // OK refused with the message (any one when null): nothing made, nothing pushed, one number used.
    const auto expectRefused = [&](auto& dialog, const char* message) {
        ui_.messages.clear();
        const size_t before = Snapshots();
        // Read before OK, because a refusal still moves the counter on by one.
        const int32_t number = Doc().gIDNum;
        EXPECT_FALSE(dialog.Ok());
        EXPECT_EQ(Doc().gRotationSurfaces.count() + Doc().gExtrudedSurfaces.count(), 0);
        EXPECT_EQ(Snapshots(), before);
        EXPECT_EQ(Doc().gIDNum, number + 1);
        // An ASSERT inside a lambda leaves the lambda alone, so the remaining cases still run
        // after a failure here.
        ASSERT_EQ(ui_.messages.size(), 1u);
        if (message) { EXPECT_EQ(ui_.messages[0].prompt, message); }
    };
    for (const auto& c : rotations) {
        SCOPED_TRACE(std::string(c.angle) + " " + c.centre + " " + c.object);
        // A fresh dialog for each case, so no text carries over from the last one. Form_Load is
        // not called; the fields not set here keep their initial values.
        RotationSurfaceDialog d;
        d.Angle = c.angle;
        d.CentreOrAxis = c.centre;
        d.Object = c.object;
        expectRefused(d, c.message);
    }
    // Only Dx and the object vary; "0" is a valid Dx, so that case fails for its missing object
    // alone.
    const struct {
        const char *dx, *object, *message;
    } extrusions[] = {
        {"", "LN0004", "Illegal data exist.\n\"Dx\" is empty."},
        {"  ", "LN0004", "Illegal data exist.\n\"Dx\" is empty."},
        {"1/0", "LN0004", "Dx does not give a number."},
        {"0", "LN0099", kMissing},
        {"abc", "LN0004", "Illegal data exist.\n\"Dx\": Character 1:  Undefined symbol : 'abc'"},
    };
    for (const auto& c : extrusions) {
        SCOPED_TRACE(std::string("[") + c.dx + "] " + c.object);
        ExtrusionSurfaceDialog d;
        d.Dx = c.dx;
        d.Object = c.object;
        expectRefused(d, c.message);
    }
    ExtrusionSurfaceDialog good;
    good.Object = "LN0004";
    ASSERT_TRUE(good.Ok());
    // The counter began at 6; eleven rotations and five extrusions were refused, making 22, so
    // this surface is number 23.
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item(1)->ID, "SS0023") << "after the sixteen numbers the refusals used";
}

// An edit is sampled apart first: a failing one leaves the surface and its copy as they were; a
// good one changes both, keeps the name and pushes one snapshot.
TEST_F(SweptSurfaceDialogsTest, AnEditChangesTheSurfaceAndItsCopyOnlyWhenItSamples) {
    auto s = Doc().gExtrudedSurfaces.Add("SS0007", "my name", "LN0004", "0", "0", "1", 30, 30, 5, 255, 0, 3, 3, 3, "SS0007");
    // Sampled before it is selected and before the texts are compared, so the test starts from a
    // surface that already has a grid.
    ASSERT_TRUE(s->GetPoints());
    DocumentQueries::Select(Doc().gSelExtrudedSurfaces, *s);
    // SS0007 was added by hand, so the counter has to be moved past it.
    Doc().gIDNum = 7;
    DocumentIO::ResetUndo();
    const size_t base = Snapshots();
    // The saved text stands for the surface's stored fields, so one comparison after the refusal
    // covers them together.
    const std::string before = s->Save();
    Doc().gEditMode = 1;
    Doc().gEditID = "SS0007";
    ExtrusionSurfaceDialog d;
    // Binds the dialog to SS0007 and loads its values; from here on the dialog keeps its own
    // target.
    d.Form_Load();
    EXPECT_EQ(d.Dz, "1");
    EXPECT_EQ(d.Object, "LN0004");
    Doc().gEditID = "PT0001";  // a later double click elsewhere does not rebind the open dialog
    d.Dz = "1/0";
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(s->Save(), before);
    EXPECT_FALSE(s->Grid().grid.empty());
    EXPECT_EQ(Snapshots(), base);
    // The same dialog is used again: a refusal leaves it bound to the surface and ready for
    // another OK.
    d.Dz = "2";
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(s->DZ, "2");
    EXPECT_EQ(s->NameS, "my name");
    // The grid is checked besides the text: with Dz 2 this vertex must lie at z 2, which a grid
    // left from Dz 1 would not show.
    EXPECT_EQ(s->Grid().Vertex(0, 1).z, 2);
    const auto copy = Doc().gSelExtrudedSurfaces.Item("SS0007");
    EXPECT_EQ(copy->DZ, "2");
    EXPECT_EQ(copy->Grid().Vertex(0, 1).z, 2);
    EXPECT_EQ(Snapshots(), base + 1);
    // A successful edit ends edit mode, so the block below has to set it again.
    EXPECT_EQ(Doc().gEditMode, 0);

    // Edited again after it was deleted: the message, then a new surface.
    Doc().gEditMode = 1;
    Doc().gEditID = "SS0007";
    ExtrusionSurfaceDialog again;
    again.Form_Load();
    // Removed after Form_Load, so the dialog is bound to an ID that no longer exists.
    Doc().gExtrudedSurfaces.Remove("SS0007");
    ui_.messages.clear();
    EXPECT_FALSE(again.Ok());
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "The selected object is not exist.");
    // The first OK reported the loss and dropped the binding, so the second one takes the path of
    // a new surface.
    ASSERT_TRUE(again.Ok());
    ASSERT_EQ(Doc().gExtrudedSurfaces.count(), 1);
    EXPECT_EQ(Doc().gExtrudedSurfaces.Item(1)->ColorName, "Rainbow");
    // The new surface gets its own number and does not take over the ID of the deleted one.
    EXPECT_NE(Doc().gExtrudedSurfaces.Item(1)->ID, "SS0007");
}

}  // namespace

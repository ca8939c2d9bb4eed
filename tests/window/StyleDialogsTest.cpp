// The style dialogs for the selection and their openers: which selection opens which dialog, what
// OK writes into each kind, and the snapshot of OK.
#include "document/DocumentHistory.h"
#include "kernel/DocumentTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "window/DialogOpeners.h"
#include "window/LineStyleDialog.h"
#include "window/PointStyleDialog.h"
#include "window/SurfaceStyleDialog.h"

#include <gtest/gtest.h>

using querytest::Add;

namespace {

// Each test fills the document and the selection, runs an opener or a dialog's OK, then reads the
// recorded dialogs or the document's objects. The dialogs are built directly from their values, so
// no window is needed.
class StyleDialogsTest : public testing::Test {
protected:
    // Runs before a test adds its objects; a test that counts snapshots resets again once its
    // objects are in place.
    void SetUp() override { DocumentIO::ResetUndo(); }

    // Adds an object of a kind to the document and its copy to the selection.
    template <class Collection>
    static auto Selected(Collection& document, Collection& selection, const std::string& id) {
        auto object = Add(document, id);
        // The selection holds a separate object with the same ID, so a field set on the returned
        // object does not reach the copy.
        Add(selection, id);
        return object;
    }

    // Names in the order the dialogs were opened, repeats included.
    std::vector<std::string> Opened() const {
        std::vector<std::string> names;
        for (const auto& shown : ui_.dialogs) names.push_back(shown.name);
        return names;
    }

    RecordingUserInterface ui_;
};

// Three stages on one document: nothing selected, one line, then a line and a circle. The recorded
// list is not cleared between them, so the counts add up.
TEST_F(StyleDialogsTest, OpenersFollowTheSelection) {
    DocumentContainer& d = Doc();
    DialogOpeners::EditPoint();
    DialogOpeners::EditLine();
    DialogOpeners::EditProperties();
    EXPECT_TRUE(Opened().empty());

    Selected(d.gLines, d.gSelLines, "LN0001");
    DialogOpeners::EditPoint();
    DialogOpeners::EditLine();
    DialogOpeners::EditProperties();
    // EditPoint finds no point and opens nothing; EditLine and EditProperties account for one
    // entry each.
    EXPECT_EQ(Opened(), (std::vector<std::string>{"LineStyleDialog", "LineStyleDialog"}));

    // Two kinds: "Properties..." opens nothing, "Line Properties..." still serves both.
    Selected(d.gCircles, d.gSelCircles, "CR0002");
    DialogOpeners::EditProperties();
    DialogOpeners::EditLine();
    // The two earlier entries plus one from EditLine; EditProperties adds none for a mixed
    // selection.
    EXPECT_EQ(Opened().size(), 3u);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(StyleDialogsTest, PropertiesOpensTheDialogOfTheFirstKind) {
    struct Case {
        const char* tag;
        const char* dialog;
    };
    // An empty dialog name means that "Properties..." must open nothing for that kind.
    const Case cases[] = {{"PT", "PointStyleDialog"}, {"RG", "SurfaceStyleDialog"}, {"AR", "LineStyleDialog"},
                          {"TT", ""},             {"AC", "PlayerSettingsDialog"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Without the reset, the kind of the previous case would still be selected and the
        // selection would be mixed.
        Doc().Reset();
        ui_.dialogs.clear();
        for (const auto& kind : querytest::KindsInLookupOrder())
            if (std::string(kind.tag) == c.tag) {
                kind.add(std::string(c.tag) + "0001");
                kind.select(std::string(c.tag) + "0001");
            }
        DialogOpeners::EditProperties();
        if (*c.dialog == 0) {
            EXPECT_TRUE(ui_.dialogs.empty());
            continue;
        }
        ASSERT_EQ(ui_.dialogs.size(), 1u);
        EXPECT_EQ(ui_.dialogs[0].name, c.dialog);
        EXPECT_TRUE(ui_.dialogs[0].modal);
    }
    // The last case was the player, and opening its settings leaves its ID as the one being
    // edited.
    EXPECT_EQ(Doc().gEditID, "AC0001");
}

TEST_F(StyleDialogsTest, PointStyleWritesEverySelectedPointWithOneSnapshot) {
    DocumentContainer& d = Doc();
    auto a = Selected(d.gPoints, d.gSelPoints, "PT0001");
    auto b = Selected(d.gPoints, d.gSelPoints, "PT0002");
    auto unselected = Add(d.gPoints, "PT0003");
    // OK has to pass over this ID, since the document has no point to write to.
    Add(d.gSelPoints, "PT0099");  // a copy whose point is gone
    DocumentIO::ResetUndo();
    // Symbol and size are given as zero-based choices and stored one higher: 3 becomes symbol 4
    // and 6 becomes size 7.
    PointStyleDialog{0x0000FF, 3, 6}.Ok();
    for (const auto& point : {a, b}) {
        EXPECT_EQ(point->ForeColor, 0x0000FF);
        EXPECT_EQ(point->Symbol, 4);
        EXPECT_EQ(point->Size, 7);
    }
    EXPECT_NE(unselected->Symbol, 4);
    // The base snapshot is subtracted, so two changed points must have cost a single snapshot.
    EXPECT_EQ(d.undo.gUndoNum() - 1, 1u);
}

TEST_F(StyleDialogsTest, DefaultsWriteARealColour) {
    DocumentContainer& d = Doc();
    auto point = Selected(d.gPoints, d.gSelPoints, "PT0001");
    // A colour other than black, so that the default's 0 is seen to be written.
    point->ForeColor = 0x123456;
    PointStyleDialog{}.Ok();
    EXPECT_EQ(point->ForeColor, 0);
    // The default choices are stored one higher as well: symbol choice 0 gives 1 and size choice 1
    // gives 2.
    EXPECT_EQ(point->Symbol, 1);
    EXPECT_EQ(point->Size, 2);
}

TEST_F(StyleDialogsTest, LineStyleWritesEachKindItsOwnFields) {
    DocumentContainer& d = Doc();
    auto line = Selected(d.gLines, d.gSelLines, "LN0001");
    auto circle = Selected(d.gCircles, d.gSelCircles, "CR0002");
    auto arc = Selected(d.gArcs, d.gSelArcs, "AR0003");
    auto curve = Selected(d.gFunCurves, d.gSelFunCurves, "C20004");
    auto spaceCurve = Selected(d.gSurfaces, d.gSelSurfaces, "C30005");
    spaceCurve->GraphType = 1;
    // The graph type is set on the object and on its selection copy, so both agree on whether this
    // is a space curve (1) or a surface (2).
    d.gSelSurfaces.Item("C30005")->GraphType = 1;
    auto surface = Selected(d.gSurfaces, d.gSelSurfaces, "SF0006");
    surface->GraphType = 2;
    d.gSelSurfaces.Item("SF0006")->GraphType = 2;
    auto interLine = Selected(d.gIntersectionLines, d.gSelIntersectionLines, "IL0007");
    auto locus = Selected(d.gLoci, d.gSelLoci, "LO0008");
    // Choices 2 and 4 are stored as line style 3 and width 5.
    LineStyleDialog{0xABCDEF, 2, 4}.Ok();
    EXPECT_EQ(line->ForeColor, 0xABCDEF);
    EXPECT_EQ(line->GELineStyle, 3);
    EXPECT_EQ(line->GELineWidth(), 5);
    EXPECT_EQ(circle->ForeColor, 0xABCDEF);
    EXPECT_EQ(circle->GELineWidth(), 5);
    EXPECT_EQ(arc->GEColor, 0xABCDEF);
    EXPECT_EQ(arc->GELineStyle, 3);
    // A curve takes the colour and width on its own line.
    EXPECT_EQ(curve->LineColor, 0xABCDEF);
    EXPECT_EQ(curve->LineWidth, 5);
    EXPECT_EQ(spaceCurve->LineColor, 0xABCDEF);
    // The surface is selected too, but with graph type 2 it is no line and its LineColor stays 0.
    EXPECT_EQ(surface->LineColor, 0);
    EXPECT_EQ(interLine->ForeColor, 0xABCDEF);
    EXPECT_EQ(locus->ForeColor, 0xABCDEF);
}

TEST_F(StyleDialogsTest, RegionStyleWritesColourAndOpacityByKind) {
    DocumentContainer& d = Doc();
    auto region = Selected(d.gRegions, d.gSelRegions, "RG0001");
    auto surface = Selected(d.gSurfaces, d.gSelSurfaces, "SF0002");
    d.gSelSurfaces.Item("SF0002")->GraphType = 2;
    auto surRot = Selected(d.gRotationSurfaces, d.gSelRotationSurfaces, "SR0003");
    auto fan = Selected(d.gSectorSurfaces, d.gSelSectorSurfaces, "FA0004");
    auto sphere = Selected(d.gSpheres, d.gSelSpheres, "SP0005");
    // The second value is the opacity choice: 10 is stored as 1, fully opaque, and 0 as 0.
    SurfaceStyleDialog{0x00FF00, 10}.Ok();
    EXPECT_EQ(region->ForeColor, 0x00FF00);
    EXPECT_FLOAT_EQ(region->Alpha, 1);
    EXPECT_FLOAT_EQ(surface->TransAlpha, 1);
    EXPECT_FLOAT_EQ(surRot->TransAlpha, 1);
    EXPECT_EQ(fan->ForeColor, 0x00FF00);
    EXPECT_FLOAT_EQ(sphere->Alpha, 1);
    // A second OK at the other end of the scale shows that the opacity is written, which a value
    // of 1 already there could have hidden.
    SurfaceStyleDialog{0, 0}.Ok();
    EXPECT_FLOAT_EQ(region->Alpha, 0);
}

}  // namespace

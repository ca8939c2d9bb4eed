// The sector, ribbon and intersecting-line commands on every accepted selection and their prompts
// otherwise; the sphere dialog; and the derived surfaces following a drag, undo and redo.
#include "CommandTestSupport.h"

#include "commands/DerivedSurfaceCommands.h"
#include "commands/SphereDialog.h"
#include "derived/DerivedTestSupport.h"
#include "document/DocumentHistory.h"

namespace {

using namespace CommandTest;

// Gives the commands at least one object of each kind they accept as a parent, with IDs fixed by
// hand so that the tables below can name them. Sectors and ribbons are added by the tests that
// need them.
class DerivedSurfaceCommandsTest : public ConstructionTest {
protected:
    // Points, two circles, two arcs, two curves, two polygons, a space curve and a function surface.
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0);
        AddPoint("PT0002", 2, 0, 0);
        AddPoint("PT0003", 0, 2, 0);
        AddPoint("PT0004", 3, 0, 0);
        AddPoint("PT0005", 0, 0, 2);
        AddLine("LN0010", "PT0001", "PT0002");
        AddLine("LN0011", "PT0001", "PT0003");
        // Both circles have their centre at the origin, with radius 2 and 3.
        AddCircle("CR0012", "PT0001", "PT0002");
        AddCircle("CR0013", "PT0001", "PT0004");
        AddArc("AR0014", "PT0001", "PT0002", "PT0003");
        AddArc("AR0015", "PT0001", "PT0004", "PT0003");
        DerivedTest::AddCurve("C20016");
        DerivedTest::AddCurve("C20017");
        DerivedTest::AddSpaceCurve("C30018");
        DerivedTest::AddPlaneSurface("SF0019", 4, "x/4");
        // This polygon lies flat in z = 0 and the next stands upright in y = 0. They meet along
        // the x axis from 0 to 2, which the intersecting line test relies on.
        AddRegion("RG0020", {"PT0001", "PT0002", "PT0003"});
        AddRegion("RG0021", {"PT0001", "PT0004", "PT0005"});
        DocumentIO::ResetUndo();
    }

    // Selects the objects by ID in this order, each in the set of its tag.
    static void SelectIDs(std::initializer_list<const char*> ids) {
        // Starts from an empty selection, so rows of a table do not add up. The order of the IDs
        // is kept within each set, and the commands go by it when two objects are of the same
        // kind.
        SelectNothing();
        DocumentContainer& d = Doc();
        for (const std::string id : ids) {
            const std::string tag = id.substr(0, 2);
            if (tag == "PT") DocumentQueries::Select(d.gSelPoints, *d.gPoints.Item(id));
            if (tag == "LN") DocumentQueries::Select(d.gSelLines, *d.gLines.Item(id));
            if (tag == "CR") DocumentQueries::Select(d.gSelCircles, *d.gCircles.Item(id));
            if (tag == "AR") DocumentQueries::Select(d.gSelArcs, *d.gArcs.Item(id));
            if (tag == "C2") DocumentQueries::Select(d.gSelFunCurves, *d.gFunCurves.Item(id));
            // Space curves and function surfaces share one collection and one selection set, so a
            // command that accepts the one is offered the other as well.
            if (tag == "C3" || tag == "SF") DocumentQueries::Select(d.gSelSurfaces, *d.gSurfaces.Item(id));
            if (tag == "RG") DocumentQueries::Select(d.gSelRegions, *d.gRegions.Item(id));
            if (tag == "FA") DocumentQueries::Select(d.gSelSectorSurfaces, *d.gSectorSurfaces.Item(id));
            if (tag == "RB") DocumentQueries::Select(d.gSelRibbonSurfaces, *d.gRibbonSurfaces.Item(id));
        }
    }

    // One accepted selection, in picking order, with the two parents the made object must record
    // in LKID and LKID2.
    struct Row {
        std::initializer_list<const char*> selection;
        const char *first, *second;
    };
};

TEST_F(DerivedSurfaceCommandsTest, SectorTakesTheFirstPointAndTheBaseByOrder) {
    // The kind of the base decides and not the picking order: the first row picks the polygon
    // before the circle, yet the circle is taken. Of two points, the one picked first becomes the
    // apex.
    const Row rows[] = {
        {{"PT0002", "PT0001", "RG0020", "CR0012"}, "PT0002", "CR0012"},  // a circle before a polygon
        {{"PT0001", "C20016", "AR0014"}, "PT0001", "AR0014"},             // an arc before a curve
        {{"PT0001", "C30018", "C20016"}, "PT0001", "C20016"},             // a 2D curve before a 3D one
        {{"PT0001", "C30018"}, "PT0001", "C30018"},
        {{"PT0001", "SF0019"}, "PT0001", "SF0019"},  // made, though the surface gives no outline
        {{"PT0005", "RG0020"}, "PT0005", "RG0020"},
    };
    for (const Row& row : rows) {
        SelectIDs(row.selection);
        // Reads the ID the command is about to use without taking it, so the new object can be
        // looked up afterwards.
        const std::string id = Doc().NextID("FA");
        ExpectMade(DerivedSurfaceCommands::Sector);
        const auto fan = Doc().gSectorSurfaces.Item(id);
        EXPECT_EQ(fan->LKID, row.first);
        EXPECT_EQ(fan->LKID2, row.second);
        EXPECT_EQ(fan->ForeColor, 0);
        EXPECT_FLOAT_EQ(fan->Alpha, 0.3f);
        EXPECT_EQ(fan->DrawMode, 0);
        // The first letter of the base tells the outline's size: S, a function surface, has none;
        // R, the triangular polygon, gives its 3 corners; circles, arcs and curves give 50 points.
        EXPECT_EQ(fan->PointsNum(), row.second[0] == 'S' ? 0 : row.second[0] == 'R' ? 3 : 50) << id;
    }
    const char* prompt = "Please select 1 point and 1 circle, or 1 arc, or 1 function curve, or 1 polygon. ";
    // No apex, no base, and a segment, which does not count as a base.
    for (const auto& selection : {std::initializer_list<const char*>{"CR0012"}, {"PT0001", "PT0002"}, {"PT0001", "LN0010"}}) {
        SelectIDs(selection);
        ExpectRefused(DerivedSurfaceCommands::Sector, prompt);
    }
}

TEST_F(DerivedSurfaceCommandsTest, RibbonTakesTheFirstPairInOrder) {
    // Pairs are tried in a fixed order: in the first row the segment is picked last but comes
    // first, and the arc wins over the curve. Two objects of one kind keep their picking order, as
    // C20017 before C20016.
    const Row rows[] = {
        {{"C20016", "AR0014", "LN0010"}, "LN0010", "AR0014"},
        {{"LN0011", "C20017"}, "LN0011", "C20017"},
        {{"AR0015", "AR0014", "C20016"}, "AR0015", "AR0014"},  // two arcs before an arc and a curve
        {{"AR0014", "C20017"}, "AR0014", "C20017"},
        {{"C20017", "C20016"}, "C20017", "C20016"},
        {{"C20016", "SF0019"}, "C20016", "SF0019"},
        {{"C30018", "SF0019"}, "C30018", "SF0019"},
        {{"CR0013", "CR0012"}, "CR0013", "CR0012"},
        {{"RG0021", "RG0020"}, "RG0021", "RG0020"},
    };
    for (const Row& row : rows) {
        SelectIDs(row.selection);
        const std::string id = Doc().NextID("RB");
        ExpectMade(DerivedSurfaceCommands::Ribbon);
        const auto ribbon = Doc().gRibbonSurfaces.Item(id);
        EXPECT_EQ(ribbon->LKID, row.first) << id;
        EXPECT_EQ(ribbon->LKID2, row.second) << id;
    }
    // The collection counts from 1, so count() is the newest ribbon, the one between the two
    // triangles: one quad for each of their 3 sides.
    EXPECT_EQ(Doc().gRibbonSurfaces.Item(Doc().gRibbonSurfaces.count())->QuadNum(), 3);
    const char* prompt =
        "Please select 1 segment and 1 arc, or 1 segment and 1 curve, or 2 arcs, or 1 arc and a curve, or 2 curves, "
        "or 1 curve and a surface, or 2 surfaces, or 2 circles, or 2 polygons. ";
    // A circle or a polygon pairs only with its own kind, so neither mixes with a segment or with
    // the other.
    for (const auto& selection : {std::initializer_list<const char*>{"LN0010", "CR0012"}, {"CR0012", "RG0020"},
                                  {"LN0010", "RG0020"}, {"CR0012"}, {"RG0020"}}) {
        SelectIDs(selection);
        ExpectRefused(DerivedSurfaceCommands::Ribbon, prompt);
    }
}

TEST_F(DerivedSurfaceCommandsTest, IntersectingLineAcceptsTenPairsAndNamesSeven) {
    // Sectors and ribbons are put straight into the document here, so InitPos has to be called by
    // hand; no command runs to do it.
    Doc().gSectorSurfaces.Add("FA0030", 0, 0.3f, "PT0005", "RG0020", "FA0030")->InitPos();
    Doc().gSectorSurfaces.Add("FA0031", 0, 0.3f, "PT0005", "CR0012", "FA0031")->InitPos();
    Doc().gRibbonSurfaces.Add("RB0032", 0, 0.3f, "CR0012", "CR0013", "RB0032")->InitPos();
    Doc().gRibbonSurfaces.Add("RB0033", 0, 0.3f, "LN0010", "AR0014", "RB0033")->InitPos();
    DerivedTest::AddPlaneSurface("SF0041", 4, "0.1");
    DocumentIO::ResetUndo();
    // The four kinds rank polygon, sector, ribbon, surface, and the first two found are used: in
    // the second row the ribbon is picked first but left out. Four kinds, each also with itself,
    // make the ten pairs.
    const Row rows[] = {
        {{"FA0030", "RG0021", "RG0020"}, "RG0021", "RG0020"},
        {{"RB0032", "FA0030", "RG0020"}, "RG0020", "FA0030"},
        {{"RB0032", "RG0020"}, "RG0020", "RB0032"},
        {{"C30018", "RG0020"}, "RG0020", "C30018"},
        {{"RB0032", "FA0031", "FA0030"}, "FA0031", "FA0030"},
        {{"RB0032", "FA0030"}, "FA0030", "RB0032"},
        {{"SF0019", "FA0030"}, "FA0030", "SF0019"},
        {{"RB0033", "RB0032"}, "RB0033", "RB0032"},
        {{"SF0019", "RB0032"}, "RB0032", "SF0019"},
        {{"SF0041", "SF0019"}, "SF0041", "SF0019"},
    };
    for (const Row& row : rows) {
        SelectIDs(row.selection);
        const std::string id = Doc().NextID("IL");
        ExpectMade(DerivedSurfaceCommands::IntersectingLine);
        const auto line = Doc().gIntersectionLines.Item(id);
        EXPECT_EQ(line->LKID, row.first) << id;
        EXPECT_EQ(line->LKID2, row.second) << id;
        EXPECT_EQ(line->ForeColor, 0xFF0000);
    }
    // Item 4 comes from the fourth row, the polygon with C30018. The command still makes an object
    // for it, with no segments, so an empty result is not a refusal.
    EXPECT_EQ(Doc().gIntersectionLines.Item(4)->LineNum(), 0) << "a space curve has no triangles";
    EXPECT_GT(Doc().gIntersectionLines.Item(1)->LineNum(), 0) << "the two polygons cross";
    // The prompt leaves out sector with surface, two ribbons and two surfaces, although the rows
    // above show that these are accepted.
    const char* prompt =
        "Please select 2 polygons, or 1 polygon and 1 sector, or 1 polygon and 1 ribbon, or 1 polygon and 1 surface, "
        "or 2 sectors, or 1 sector and 1 ribbon, or 1 ribbon and 1 surface. ";
    // A circle is no partner for a polygon here, though a sector or ribbon built on one is.
    for (const auto& selection : {std::initializer_list<const char*>{"RG0020"}, {"RG0020", "CR0012"}, {"FA0030"}}) {
        SelectIDs(selection);
        ExpectRefused(DerivedSurfaceCommands::IntersectingLine, prompt);
    }
}

TEST_F(DerivedSurfaceCommandsTest, UndoAndRedoTakeASectorAwayAndBack) {
    SelectIDs({"PT0005", "CR0012"});
    DerivedSurfaceCommands::Sector();
    ASSERT_EQ(Doc().gSectorSurfaces.count(), 1);
    // Counts are checked and the sector is looked up again after Redo, so no pointer from before
    // Undo is used.
    DocumentIO::Undo();
    EXPECT_EQ(Doc().gSectorSurfaces.count(), 0);
    DocumentIO::Redo();
    ASSERT_EQ(Doc().gSectorSurfaces.count(), 1);
    EXPECT_EQ(Doc().gSectorSurfaces.Item(1)->PointsNum(), 50) << "rebuilt when read back";
}

TEST_F(DerivedSurfaceCommandsTest, DraggingRebuildsSectorsSpheresAndIntersectingLines) {
    // an upright triangle in the plane x = 0.5 crossing the first polygon from y = 0 to 1.5
    AddPoint("PT0050", 0.5f, -1, -1);
    AddPoint("PT0051", 0.5f, 3, -1);
    AddPoint("PT0052", 0.5f, 1, 1);
    // In the plane z = 0 this triangle reaches from y = 0 to 2, halfway up its sides. The first
    // polygon ends at x + y = 2, which cuts the crossing off at y = 1.5.
    AddRegion("RG0053", {"PT0050", "PT0051", "PT0052"});
    DocumentIO::ResetUndo();
    SelectIDs({"RG0020", "RG0053"});
    DerivedSurfaceCommands::IntersectingLine();
    const auto line = Doc().gIntersectionLines.Item(1);
    // Sorts the two ends by y, as their order in the segment is not fixed, and returns copies. It
    // reads the line at each call, so it gives the new ends after a drag.
    const auto ends = [&] {
        const CLine& s = line->Lines(1);
        return s.pBegin->y < s.pEnd->y ? std::pair{*s.pBegin, *s.pEnd} : std::pair{*s.pEnd, *s.pBegin};
    };
    ASSERT_EQ(line->LineNum(), 1);
    SelectTest::ExpectAt(ends().second, 0.5f, 1.5f);
    Drag(0.5f, 1, {{0.75f, 1}, {1, 1}});  // its top corner, by 0.5 in x: the crossing moves to x = 0.75
    ASSERT_EQ(line->LineNum(), 1);
    // The plane z = 0 is halfway between the base at x = 0.5 and the corner now at x = 1, hence
    // 0.75. The upper end follows the polygon's edge: 2 - 0.75 = 1.25.
    SelectTest::ExpectAt(ends().first, 0.75f, 0);
    SelectTest::ExpectAt(ends().second, 0.75f, 1.25f);

    SelectIDs({"PT0005", "CR0012"});
    DerivedSurfaceCommands::Sector();
    const auto fan = Doc().gSectorSurfaces.Item(1);
    SphereDialog dialog;
    dialog.centrePoint = "PT0003";
    dialog.spherePoint = "PT0002";
    ASSERT_TRUE(dialog.Ok());
    const auto sphere = Doc().gSpheres.Item(1);
    // From the centre (0, 2) to (2, 0) is √(4 + 4).
    EXPECT_NEAR(sphere->R, std::sqrt(8.0f), 1e-5f);
    // the point the circle runs through, which is also the sphere's, dragged by 1 in y
    Drag(2, 0, {{2, 0.5f}, {2, 1}});
    SelectTest::ExpectAt(*PointWithID("PT0002"), 2, 1);
    // The sector and the sphere were fetched before the drag, so the drag has to update these same
    // objects; replacing them would leave the old values here.
    const Position& p = fan->OutlinePoint(12);
    // With PT0002 at (2, 1) the circle's radius is √(4 + 1). The sphere, measured from (0, 2),
    // comes to the same √5 by another way.
    EXPECT_NEAR(std::hypot(p.x, p.y), std::sqrt(5.0f), 1e-4f) << "the outline follows the circle";
    EXPECT_NEAR(sphere->R, std::sqrt(5.0f), 1e-5f) << "the radius follows the point";
}

TEST_F(DerivedSurfaceCommandsTest, PickedHoveredToggledAndPassedOverWhenHidden) {
    // a sector over the second polygon's shadow, away from every other object: apex above (5, 5)
    AddPoint("PT0060", 5, 5, 3);
    AddPoint("PT0061", 4, 4);
    AddPoint("PT0062", 6, 4);
    AddPoint("PT0063", 5, 6);
    AddRegion("RG0064", {"PT0061", "PT0062", "PT0063"});
    // With the base polygon hidden, the sector is the only visible object under the pointer.
    Doc().gRegions.Item("RG0064")->Hide = true;
    auto fan = Doc().gSectorSurfaces.Add("FA0065", 0, 0.3f, "PT0060", "RG0064", "FA0065");
    // Needed before the first move: the sector was added without a command, and hovering and
    // picking go by its computed shape.
    fan->InitPos();
    SelectNothing();
    // Inside the base triangle and away from the apex at (5, 5), so the pointer meets the sector
    // and not that point.
    MoveTo(5, 4.6f);
    EXPECT_EQ(fan->DrawMode, DrawMode::Hover);
    MoveTo(9, 9);
    EXPECT_EQ(fan->DrawMode, DrawMode::Own);
    Press(5, 4.6f);
    Release();
    EXPECT_EQ(fan->DrawMode, DrawMode::Selected);
    EXPECT_TRUE(Doc().gSelSectorSurfaces.Contains("FA0065"));
    Press(5, 4.6f);
    Release();
    // The pointer has not left the sector, yet the mode goes to Own and not to Hover; only the
    // next move could set it again.
    EXPECT_EQ(fan->DrawMode, DrawMode::Own) << "a second click takes it out again";
    EXPECT_FALSE(Doc().gSelSectorSurfaces.Contains("FA0065"));

    // Hidden only after it was taken out of the selection, so both checks below start from an
    // unselected sector in its own mode.
    fan->Hide = true;
    MoveTo(5, 4.6f);
    EXPECT_EQ(fan->DrawMode, DrawMode::Own) << "hidden: not hovered";
    Press(5, 4.6f);
    Release();
    EXPECT_FALSE(Doc().gSelSectorSurfaces.Contains("FA0065")) << "hidden: not picked";
}

TEST_F(DerivedSurfaceCommandsTest, SphereDialogSelectsMakesAndRefuses) {
    SphereDialog dialog;
    dialog.SelectCentre();
    EXPECT_EQ(dialog.centrePoint, "") << "nothing selected";
    SelectIDs({"PT0003", "PT0002"});
    dialog.SelectCentre();
    dialog.SelectSpherePoint();
    EXPECT_EQ(dialog.centrePoint, "PT0003");
    EXPECT_EQ(dialog.spherePoint, "PT0003") << "both take the first selected point";
    // Gives the sphere a point of its own, as both buttons took PT0003. The blanks must be
    // trimmed, which LKID2 shows further down.
    dialog.spherePoint = "  PT0002 ";

    ui.messages.clear();
    // 1e40 is a well-formed number but beyond the largest float, about 3.4e38, and is refused with
    // the same words as text.
    for (const auto& [bad, field] : {std::pair{"", "is empty."}, {"abc", "is not a number."}, {"1e40", "is not a number."}}) {
        dialog.maxAngleA = bad;
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages.back().prompt, std::string("Illegal data exist.\n\"Max Angle A\" ") + field);
        EXPECT_EQ(ui.messages.back().style, UserInterface::Exclamation);
        ui.messages.clear();
    }
    // Restores a valid angle, so that only the centre is wrong in the next loop.
    dialog.maxAngleA = "360";
    // An unknown ID and the IDs of an existing line and circle get the same message: the field is
    // looked up among the points only.
    for (const char* gone : {"PT0099", "LN0010", "CR0012"}) {
        dialog.centrePoint = gone;
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages.back().prompt, "The selected object is not exist.");
        ui.messages.clear();
    }
    EXPECT_EQ(Doc().gSpheres.count(), 0);
    EXPECT_EQ(Snapshots(), 0u) << "nothing made, nothing recorded";

    dialog.centrePoint = "PT0003";
    const std::string id = Doc().NextID("SP");
    // ExpectMade requires that no message is waiting, which holds because the loops above clear
    // theirs.
    ExpectMade([&] { EXPECT_TRUE(dialog.Ok()); });
    const auto sphere = Doc().gSpheres.Item(id);
    EXPECT_EQ(sphere->LKID, "PT0003");
    EXPECT_EQ(sphere->LKID2, "PT0002") << "without its blanks";
    EXPECT_EQ(sphere->Center, "PT0003");
    // Angles are typed in degrees and kept in radians with 3.1416 for pi: 360 becomes 6.2832. The
    // second angle was not touched and shows the default of 180.
    EXPECT_FLOAT_EQ(sphere->AngleATo, float(360 / 180.0 * 3.1416));
    EXPECT_FLOAT_EQ(sphere->AngleBTo, float(180 / 180.0 * 3.1416));
    EXPECT_FLOAT_EQ(sphere->Alpha, 0.3f);
    EXPECT_EQ(sphere->NumA(), 25);

    DerivedSurfaceCommands::SphericalSurface();
    ASSERT_FALSE(ui.dialogs.empty());
    EXPECT_EQ(ui.dialogs.back().name, DerivedSurfaceCommands::kSphereForm);
    EXPECT_FALSE(ui.dialogs.back().modal);
    // The one snapshot is that of the sphere made above.
    EXPECT_EQ(Snapshots(), 1u) << "opening the dialog records nothing";
}

}  // namespace

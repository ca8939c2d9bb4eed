// Selecting all objects of a kind, everything, or nothing.
#include "document/SelectAll.h"

#include "document/DocumentLookup.h"
#include "document/SelectionByID.h"
#include "document/SelectionCounts.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "kernel/DocumentTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace DocumentQueries;
using querytest::Add;
using querytest::IDs;

// The cases run on one document without a reset, so each adds to what the earlier ones selected
// and their order matters.
TEST(SelectAllOfType, AddsTheObjectsOfOneKindNotYetSelected) {
    auto& d = Doc();
    const auto ids = querytest::AddEveryKind();
    // A hidden point, a point that is already selected and a circle that is already selected: the
    // first must still be added, the other two must not appear a second time.
    Add(d.gPoints, "PT0021")->Hide = true;
    Add(d.gPoints, "PT0022");
    Add(d.gSelPoints, "PT0022");
    Add(d.gSelCircles, "CR0004");
    // For points the list gives the whole final selection set, including PT0022, which was there
    // from the start. The last three codes are expected to change nothing.
    const struct {
        int32_t code;
        std::vector<std::string> added;
    } cases[] = {
        {kSelectPoints, {"PT0022", "PT0001", "PT0021"}},  // the earlier one first, hidden ones too
        {kSelectLines, {"LN0002"}},
        {kSelectCircles, {}},
        {kSelectArcs, {"AR0005"}},
        {kSelectTexts, {"TT0006"}},
        {kSelectPolygons, {"RG0003"}},
        {13, {}},
        {11, {}},
        {21, {}},
    };
    // Starts with the two objects selected by hand and grows with every case.
    std::vector<std::string> selected{"PT0022", "CR0004"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SelectAllOfType(c.code);
        // Starts at 1 for points, because PT0022 is the first entry and already in the list; for
        // the other kinds it starts at 0.
        for (size_t i = c.code == kSelectPoints ? 1 : 0; i < c.added.size(); ++i) selected.push_back(c.added[i]);
        auto now = GetSelIDs();
        // GetSelIDs goes through the selection sets in their own order, while the expected list
        // follows the order of the cases. Both are sorted so that only the contents are compared.
        std::sort(now.begin(), now.end());
        auto expected = selected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(now, expected);
    }
    // Here the order does count: the earlier selection stays in front and the new ones follow in
    // document order.
    EXPECT_EQ(IDs(d.gSelPoints), (std::vector<std::string>{"PT0022", "PT0001", "PT0021"}));
    EXPECT_TRUE(d.gTexts.Item(1)->Selected);
    EXPECT_EQ(d.gPoints.Item(1)->DrawMode, DrawMode::Selected);  // drawn selected at once
}

TEST(SelectAllOfType, EverythingSelectsEachObjectOnceButSpheresAndButtons) {
    auto& d = Doc();
    const auto ids = querytest::AddEveryKind();
    // The sphere is selected beforehand and yet missing from the expected list, so selecting
    // everything must also drop what it does not select itself. The point selected beforehand must
    // turn up once.
    Add(d.gSelSpheres, "SP0016");
    Add(d.gSelPoints, "PT0001");
    SelectAllOfType(kSelectEverything);
    std::vector<std::string> expected;
    for (const std::string& id : ids)
        if (id != "SP0016" && id != "BT0017") expected.push_back(id);
    // Compared without sorting, since the IDs come back in the order in which AddEveryKind returns
    // them. The two animations are among them.
    EXPECT_EQ(GetSelIDs(), expected);
    EXPECT_TRUE(d.gTexts.Item(1)->Selected);
    EXPECT_TRUE(d.gNotes.Item(1)->Selected);
    // The player is selected through its copy in the selection set; its own flag stays false,
    // unlike those of the text and the note.
    EXPECT_FALSE(d.gPlayers.Item(1)->Selected);
    // A second run must neither double the entries nor change their order.
    SelectAllOfType(kSelectEverything);
    EXPECT_EQ(GetSelIDs(), expected);
}

TEST(SelectAllOfType, NothingEmptiesTheSelectionAndEndsEditing) {
    auto& d = Doc();
    Add(d.gPoints, "PT0001");
    Add(d.gTexts, "TT0002");
    SelectAllOfType(kSelectEverything);
    // Set after the selection is made, so the 0 expected below can come only from selecting
    // nothing.
    d.gEditMode = 1;
    SelectAllOfType(kSelectNothing);
    EXPECT_EQ(SelCount(), 0);
    EXPECT_FALSE(d.gTexts.Item(1)->Selected);
    EXPECT_EQ(d.gEditMode, 0);
}

TEST(SelectAllOfType, CopiesShareTheObjectsPointsAndAnimations) {
    auto& d = Doc();
    // These three points are shared by the line, circle, arc and region below, so pointer
    // comparisons can show whether a copy refers to the same points or to new ones.
    auto a = Add(d.gPoints, "PT0001"), b = Add(d.gPoints, "PT0002"), c = Add(d.gPoints, "PT0003");
    auto line = d.gLines.Add("LN0004", 3, 2, 2, 255, a, b, 1, "", "", "LN0004");
    auto circle = d.gCircles.Add("CR0005", true, 2, 1, 255, 2, a, b, c, 0, "CR0005");
    auto arc = d.gArcs.Add("AR0006", 2, 2, 1, 255, 2, a, b, c, querytest::NewPoint(), "AR0006");
    auto region = d.gRegions.Add("RG0007", 255, 0.5f, 3, {nullptr, a, b, c}, "RG0007");
    auto locus = Add(d.gLoci, "LO0008");
    auto player = Add(d.gPlayers, "AC0009", {"AN0010", "AN0011"});
    for (int i = 0; i < 60; ++i) locus->Points.push_back(querytest::NewPoint(float(i)));
    // Adding to the list does not change the separate count, so it is set by hand. Points count
    // from 1, and for Points[62] to exist the new locus must already hold at least three entries
    // before the 60 are added.
    locus->PTNum = 62;
    SelectAllOfType(kSelectEverything);

    auto lineCopy = d.gSelLines.Item(1);
    EXPECT_NE(lineCopy, line);
    EXPECT_EQ(lineCopy->pBegin, a);
    EXPECT_EQ(lineCopy->pEnd, b);
    EXPECT_EQ(lineCopy->lt, LineShape::Ray);
    // Moves the begin through the copy and reads it back through the original: a change to a
    // shared point shows in both.
    lineCopy->pBegin->x = 7;
    EXPECT_EQ(line->pBegin->x, 7);

    auto circleCopy = d.gSelCircles.Item(1);
    EXPECT_EQ(circleCopy->PCircleR, circle->PCircleR);
    EXPECT_EQ(circleCopy->PCircleR2, circle->PCircleR2);
    EXPECT_EQ(circleCopy->PCircleR3(), circle->PCircleR3());
    circleCopy->DrawMode = circle->DrawMode;  // a copy's look is never read: the rest is the circle's
    // The saved form covers further fields of the circle without naming them one by one.
    EXPECT_EQ(circleCopy->Save(), circle->Save());

    auto arcCopy = d.gSelArcs.Item(1);
    EXPECT_EQ(arcCopy->pBegin, arc->pBegin);
    EXPECT_EQ(arcCopy->StoredCenter(), arc->StoredCenter());
    EXPECT_EQ(arcCopy->pEnd, arc->pEnd);
    EXPECT_EQ(arcCopy->pMid(), arc->pMid());
    EXPECT_EQ(d.gPoints.count(), 3);  // selecting a three-point arc adds no point

    auto regionCopy = d.gSelRegions.Item(1);
    // Fatal on a mismatch, so that the loop does not ask for vertices the copy lacks.
    ASSERT_EQ(regionCopy->PTNum(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(regionCopy->Points(i), region->Points(i));

    auto locusCopy = d.gSelLoci.Item(1);
    ASSERT_EQ(locusCopy->PTNum, 62);
    EXPECT_EQ(locusCopy->Points[62], locus->Points[62]);

    auto playerCopy = d.gSelPlayers.Item(1);
    ASSERT_EQ(playerCopy->AniNum, 2);
    // The copied player holds the same animation objects, not copies of them, so their Selected
    // flags, checked below, are those of the document.
    EXPECT_EQ(playerCopy->anis(1), player->anis(1));
    EXPECT_EQ(playerCopy->anis(2), player->anis(2));
    EXPECT_TRUE(player->anis(1)->Selected);
    EXPECT_TRUE(player->anis(2)->Selected);
}

TEST(SelectAllOfType, CopiesOfTheOtherKindsCarryTheirFields) {
    auto& d = Doc();
    querytest::AddEveryKind();
    // Gives two fields a distinct value before the selection is made, so a copy that lost them
    // can't match by both sides being at their defaults.
    d.gNotes.Item(1)->Para3 = "CR0004";
    d.gFunCurves.Item(1)->ExpressY = "x^2";
    SelectAllOfType(kSelectEverything);
    // Reads the same fields once from the document's object and once from its copy, and compares
    // the two tuples element by element.
    const auto fields = [](const auto& get) { return get(Doc(), false) == get(Doc(), true); };
    // Both branches take the first entry, which pairs an object with its own copy because there is
    // one of each kind here.
    const auto pick = [](const auto& collection, const auto& selection, bool copy) {
        return copy ? selection.Item(1) : collection.Item(1);
    };
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto n = pick(x.gNotes, x.gSelNotes, copy);
        // The tuple holds references, not values. They outlive the local pointer because the
        // document's collections keep the objects alive. A field added to the type is checked only
        // once it is listed here.
        return std::tie(n->ID, n->PosX, n->PosY, n->Decim, n->VarName, n->NoteType, n->Para1, n->Para2, n->Para3);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto t = pick(x.gTexts, x.gSelTexts, copy);
        return std::tie(t->ID, t->PosX, t->PosY, t->PosZ, t->TType, t->Content, t->FontSize, t->ForeColor);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto r = pick(x.gRotationSurfaces, x.gSelRotationSurfaces, copy);
        return std::tie(r->ID, r->NameS, r->RotCenterID, r->RotObjID, r->RotAngle, r->StepU, r->StepV, r->FillStyle,
                        r->FirstColor, r->SecondColor, r->Material, r->Show, r->Smoothness);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto r = pick(x.gExtrudedSurfaces, x.gSelExtrudedSurfaces, copy);
        return std::tie(r->ID, r->NameS, r->ObjID, r->DX, r->DY, r->DZ, r->StepU, r->StepV, r->FillStyle,
                        r->FirstColor, r->SecondColor, r->Material, r->Show, r->Smoothness);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto f = pick(x.gSectorSurfaces, x.gSelSectorSurfaces, copy);
        return std::tie(f->ID, f->ForeColor, f->Alpha, f->LKID, f->LKID2);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto r = pick(x.gRibbonSurfaces, x.gSelRibbonSurfaces, copy);
        return std::tie(r->ID, r->ForeColor, r->Alpha, r->LKID, r->LKID2);
    }));
    EXPECT_TRUE(fields([&](DocumentContainer& x, bool copy) {
        auto l = pick(x.gIntersectionLines, x.gSelIntersectionLines, copy);
        return std::tie(l->ID, l->ForeColor, l->LKID, l->LKID2);
    }));
    EXPECT_EQ(d.gSelFunCurves.Item(1)->ExpressY, "x^2");
}

// Delete, Delete All, Copy and Paste on small documents.
#include "animation/CPlayer.h"
#include "animation/PlayerTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"
#include "tools/ToolTestSupport.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace ToolTest;

namespace {

void SelectPoint(const std::string& id) {
    const auto p = Doc().gPoints.Item(id);
    Doc().gSelPoints.Add(p->ID, p->x, p->y, p->z, p->ptype, "", "", 0, p->ID);
}

void AddToSelectedLines(const std::string& id) {
    const auto l = Doc().gLines.Item(id);
    Doc().gSelLines.Add(l->ID, l->lt, 2, 1, 0, l->pBegin, l->pEnd, 0, "", "", l->ID);
}

// A segment LN0003 from PT0001 to PT0002 and a segment LN0005 from PT0002 to PT0004.
void TwoSegments() {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 10, 0, 0, "B");
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 10, 10, 0, "C");
    AddLine("LN0005", "PT0002", "PT0004");
    Doc().gLastLabel = "C";
}

int LinksNaming(const std::string& pointID, const std::string& figureID) {
    const auto p = Doc().gPoints.Item(pointID);
    int n = 0;
    for (int32_t i = 1; i <= p->LinkNum; ++i) n += p->LinkObjs(i)->ID == figureID;
    return n;
}

// A press and release of the selection tool at a canvas position, y from the top.
void ClickWithTheSelectionTool(float x, float y) {
    SelectState state;
    CSelect press(state);
    Press(press, x, y);
    CSelect release(state);
    RightPress(release, x, y);
}

class EditCommandsTest : public testing::Test {
protected:
    RecordingUserInterface ui;
};

}  // namespace

TEST_F(EditCommandsTest, DeletingAPointTakesItsFiguresAndLeavesNoLinkToThem) {
    TwoSegments();
    SelectPoint("PT0001");
    EditCommands::Delete();
    const DocumentContainer& doc = Doc();
    EXPECT_FALSE(doc.gPoints.Contains("PT0001"));
    EXPECT_FALSE(doc.gLines.Contains("LN0003"));
    EXPECT_TRUE(doc.gLines.Contains("LN0005"));
    EXPECT_EQ(LinksNaming("PT0002", "LN0003"), 0);
    EXPECT_EQ(LinksNaming("PT0002", "LN0005"), 1);
    EXPECT_EQ(doc.gSelPoints.count(), 0);
    EXPECT_EQ(doc.undo.gUndoNum(), 2u);
}

// Delete with nothing selected records no step and leaves the document unchanged and unmarked.
TEST_F(EditCommandsTest, DeleteWithNothingSelectedChangesNothing) {
    TwoSegments();
    DocumentIO::ResetUndo();
    const std::string before = DocumentIO::GetUndoVar();
    EditCommands::Delete();
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    EXPECT_FALSE(Doc().undo.CanUndo());
    EXPECT_FALSE(Doc().files.modified);
}

// Points built on a removed figure go with it: those lying on it and those naming it as a source.
TEST_F(EditCommandsTest, DeletingALineTakesWhatIsBuiltOnIt) {
    TwoSegments();
    auto lying = Doc().gPoints.Add("PT0006", 5, 0, 0, PointKind::OnObject, "LN0003", "", 0, "PT0006");
    lying->AddParent("LN0003");
    Doc().gLines.Item("LN0003")->AddStruP(Position::FigurePoint("PT0006"), 0.5f);
    Doc().gPoints.Add("PT0007", 5, 5, 0, PointKind::Middle, "LN0003", "LN0005", 0, "PT0007");  // made from both lines
    AddLine("LN0008", "PT0006", "PT0004");
    AddToSelectedLines("LN0003");
    EditCommands::Delete();
    const DocumentContainer& doc = Doc();
    for (const char* gone : {"PT0006", "PT0007"}) EXPECT_FALSE(doc.gPoints.Contains(gone)) << gone;
    EXPECT_FALSE(doc.gLines.Contains("LN0003"));
    EXPECT_FALSE(doc.gLines.Contains("LN0008"));
    EXPECT_TRUE(doc.gPoints.Contains("PT0001"));
    EXPECT_TRUE(doc.gPoints.Contains("PT0002"));
    EXPECT_EQ(LinksNaming("PT0004", "LN0008"), 0);
}

// A point that names the removed object only in its parent list goes with it, wherever the list
// names it: neither the removed object's link records, children nor lying points name the point.
TEST_F(EditCommandsTest, APointNamingTheRemovedObjectOnlyAsParentGoesWithIt) {
    struct Case {
        const char* selected;
        std::vector<std::string> parents;
    } cases[] = {
        {"PT0001", {"PT0001"}},            // follows the removed point
        {"PT0001", {"PT0004", "PT0001"}},  // the removed point second
        {"LN0003", {"LN0003"}},            // lies on the removed line
        {"LN0003", {"LN0005", "LN0003"}},  // on two lines, the removed one second
        {"LN0003", {"LN0005", "PT0004", "LN0003"}},
    };
    for (const Case& c : cases) {
        Doc().Reset();
        TwoSegments();
        auto dependant = Doc().gPoints.Add("PT0006", 5, 5, 0, PointKind::OnObject, "", "", 0, "PT0006");
        for (const std::string& parent : c.parents) dependant->AddParent(parent);
        Doc().gPoints.Add("PT0007", 6, 6, 0, PointKind::Following, "", "", 0, "PT0007")
            ->AddParent("PT0006");  // follows it
        if (std::string(c.selected) == "PT0001")
            SelectPoint(c.selected);
        else
            AddToSelectedLines(c.selected);
        EditCommands::Delete();
        const std::string parents = testing::PrintToString(c.parents);
        EXPECT_FALSE(Doc().gPoints.Contains("PT0006")) << parents;
        EXPECT_FALSE(Doc().gPoints.Contains("PT0007")) << parents;
        EXPECT_TRUE(Doc().gPoints.Contains("PT0004")) << parents;
        EXPECT_TRUE(Doc().gLines.Contains("LN0005")) << parents;
    }
}

TEST_F(EditCommandsTest, ChildrenInACycleAreGatheredOnce) {
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 1, 0);
    Doc().gPoints.Item("PT0001")->AddChild("PT0002");
    Doc().gPoints.Item("PT0002")->AddChild("PT0001");
    AddPoint("PT0003", 2, 0);
    SelectPoint("PT0001");
    EditCommands::Delete();
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_TRUE(Doc().gPoints.Contains("PT0003"));
}

// A deleted point lying on a segment that stays leaves the segment's list of lying points: the
// text names no point it does not hold, and reads back as it was written.
TEST_F(EditCommandsTest, ADeletedLyingPointLeavesItsHost) {
    TwoSegments();
    const auto line = Doc().gLines.Item("LN0003");
    for (const auto& [id, t] : {std::pair{"PT0006", 0.25f}, std::pair{"PT0007", 0.75f}}) {
        Doc().gPoints.Add(id, 10 * t, 0, 0, PointKind::OnObject, "", "", 0, id)->AddParent("LN0003");
        line->AddStruP(Position::FigurePoint(id), t);
    }
    Doc().gIDNum = 7;
    SelectPoint("PT0006");
    EditCommands::Delete();
    ASSERT_EQ(line->StruPNum, 1);
    EXPECT_EQ(line->StruP(1)->ID, "PT0007");
    EXPECT_EQ(line->StruPercB(1), 0.75f);
    const std::string written = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(written));
    EXPECT_EQ(DocumentIO::GetUndoVar(), written);
}

// The IDs of the points lying on the figure, in its order.
template <class Collection>
std::vector<std::string> LyingOn(const Collection& figures, const std::string& id) {
    std::vector<std::string> ids;
    const auto figure = figures.Item(id);
    for (int32_t i = 1; i <= figure->StruPNum; ++i) ids.push_back(figure->StruP(i)->ID);
    return ids;
}

// PT0006 and PT0007 lie on a figure of each kind that stays when PT0006 is deleted: the figure holds
// PT0007 alone, and the text reads back as it was written.
TEST_F(EditCommandsTest, ADeletedLyingPointLeavesEveryKindOfFigure) {
    struct Case {
        const char* kind;
        std::string figure;
        std::function<void()> build;                            // the figure on PT0001 to PT0004
        std::function<void(const std::string&, float)> lie;     // a point lying on it at a parameter
        std::function<std::vector<std::string>()> lying;
    };
    const auto fourPoints = [] {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4, 0);
        AddPoint("PT0003", 0, 4);
        AddPoint("PT0004", 4, 4);
    };
    const Case cases[] = {
        {"segment", "LN0005", [&] { fourPoints(); AddLine("LN0005", "PT0001", "PT0002"); },
         [](const std::string& id, float t) { Doc().gLines.Item("LN0005")->AddStruP(Position::FigurePoint(id), t); },
         [] { return LyingOn(Doc().gLines, "LN0005"); }},
        {"circle", "CR0005", [&] { fourPoints(); AddCircle("CR0005", "PT0001", "PT0002"); },
         [](const std::string& id, float a) { Doc().gCircles.Item("CR0005")->AddStruP(Position::FigurePoint(id), a); },
         [] { return LyingOn(Doc().gCircles, "CR0005"); }},
        {"arc", "AR0005", [&] { fourPoints(); AddArc("AR0005", "PT0001", "PT0002", "PT0003"); },
         [](const std::string& id, float a) { Doc().gArcs.Item("AR0005")->AddStruP(Position::FigurePoint(id), a); },
         [] { return LyingOn(Doc().gArcs, "AR0005"); }},
        {"polygon", "RG0005", [&] { fourPoints(); AddRegion("RG0005", {"PT0001", "PT0002", "PT0004", "PT0003"}); },
         [](const std::string& id, float t) {
             const auto region = Doc().gRegions.Item("RG0005");
             const int32_t i = ++region->StruPNum;
             region->SetStruP(i, Position::FigurePoint(id));
             region->SetStruXScale(i, t);
             region->SetStruYScale(i, 0.5f);
         },
         [] { return LyingOn(Doc().gRegions, "RG0005"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Doc().Reset();
        c.build();
        for (const auto& [id, t] : {std::pair{"PT0006", 0.25f}, std::pair{"PT0007", 0.75f}}) {
            Doc().gPoints.Add(id, t, t, 0, PointKind::OnObject, "", "", 0, id)->AddParent(c.figure);
            c.lie(id, t);
        }
        Doc().gIDNum = 7;
        Doc().gLastLabel = "D";
        SelectPoint("PT0006");
        EditCommands::Delete();
        EXPECT_EQ(c.lying(), std::vector<std::string>{"PT0007"});
        const std::string written = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::OpenUnRe(written));
        EXPECT_EQ(DocumentIO::GetUndoVar(), written);
    }
}

// A segment AB, a circle about C through D with E lying on it, and the polygon ABDC; a player of
// ten steps with one animation of the kind on the objects, stepped as far as the row says.
void AnimatedShapes(AnimationKind kind, const std::vector<std::string>& objects, int steps) {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 4, 0, 0, "B");
    AddLine("LN0003", "PT0001", "PT0002");
    AddPoint("PT0004", 0, 4, 0, "C");
    AddPoint("PT0005", 4, 4, 0, "D");
    AddCircle("CR0006", "PT0004", "PT0005");
    SelectTest::AddOnCircle("PT0007", "CR0006", 1.0f);
    AddRegion("RG0008", {"PT0001", "PT0002", "PT0005", "PT0004"});
    Doc().gLastLabel = "E";
    const auto player = PlayerTest::AddPlayer("AC0009", RunMode::Normal, 10);
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0010";
    a->ACID = player->ID;
    a->AniType = static_cast<int32_t>(kind);
    a->TimeTo = 1;
    a->RangeFrom1 = kind == AnimationKind::Scaling ? 1.0f : kind == AnimationKind::Colouring ? 255.0f : 0.0f;
    a->RangeTo1 = kind == AnimationKind::Colouring ? 65280.0f : 2.0f;
    a->RangeTo2 = 1;
    a->Para1 = kind == AnimationKind::Rotation ? "PT0001" : "";
    a->Para2 = objects;
    a->Steps = player->Steps;
    a->Init();
    player->AppendAnimation(a);
    Doc().gIDNum = 10;
    DocumentIO::ResetUndo();
    for (int step = 0; step < steps; ++step) player->Step1();
}

// Delete leaves every animation's collected points as a reading of what is left collects them: the
// text reads back to itself, and undo and redo across the delete give that text again.
TEST_F(EditCommandsTest, DeleteLeavesAnimationsAsTheirTextReadsBack) {
    const struct {
        const char* name;
        AnimationKind kind;
        std::vector<std::string> objects;
        int steps;
        const char* deleted;
    } rows[] = {
        {"colouring of a segment, an end", AnimationKind::Colouring, {"LN0003"}, 0, "PT0001"},
        {"colouring of a segment, the segment", AnimationKind::Colouring, {"LN0003"}, 3, "LN0003"},
        {"colouring of a circle, its lying point", AnimationKind::Colouring, {"CR0006"}, 0, "PT0007"},
        {"translation of a circle mid-run, its lying point", AnimationKind::Translation, {"CR0006"}, 3, "PT0007"},
        {"translation of points mid-run, one", AnimationKind::Translation, {"PT0007", "PT0002"}, 4, "PT0007"},
        {"rotation of a circle mid-run, its lying point", AnimationKind::Rotation, {"CR0006"}, 2, "PT0007"},
        {"scaling of a polygon mid-run, a vertex", AnimationKind::Scaling, {"RG0008"}, 2, "PT0002"},
        {"scaling of a polygon, the polygon", AnimationKind::Scaling, {"RG0008"}, 0, "RG0008"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        AnimatedShapes(row.kind, row.objects, row.steps);
        const std::string id = row.deleted;
        if (id.starts_with("PT")) SelectPoint(id);
        if (id.starts_with("LN")) AddToSelectedLines(id);
        if (id.starts_with("RG")) DocumentQueries::Select(Doc().gSelRegions, *Doc().gRegions.Item(id));
        EditCommands::Delete();
        const std::string written = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::Undo());
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(DocumentIO::GetUndoVar(), written) << "after undo and redo";
        ASSERT_TRUE(DocumentIO::OpenUnRe(written));
        EXPECT_EQ(DocumentIO::GetUndoVar(), written) << "read back";
    }
}

// A player clicked on its panel goes with Delete, its animation with it and the point it moved left
// where it stands; undo gives the player back as the last step recorded it (a click that selects
// records none), redo takes it again.
TEST_F(EditCommandsTest, DeletingAPlayerSelectedByAClick) {
    Doc().canvas.logicalWidth = 100;
    Doc().canvas.logicalHeight = 100;
    AddPoint("PT0001", 1, 1, 0, "A");
    const auto player = PlayerTest::AddPlayer("AC0002", RunMode::Normal, 10);
    PlayerTest::AddTranslation(*player, "AN0003", {"PT0001"}, 4, 0);
    Doc().gIDNum = 3;
    for (int step = 0; step < 3; ++step) player->Step1();
    DocumentIO::ResetUndo();
    const std::string before = DocumentIO::GetUndoVar();
    // The panel spans x 5 to 20 and 80 to 83 up from the bottom: 18.5 from the top is its middle.
    ClickWithTheSelectionTool(12, 18.5f);
    ASSERT_TRUE(player->Selected);
    EditCommands::Delete();
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    EXPECT_EQ(Doc().gSelPlayers.count(), 0);
    ASSERT_TRUE(Doc().gPoints.Contains("PT0001"));
    const std::string deleted = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    EXPECT_EQ(Doc().gPlayers.Item(1)->AniNum, 1);
    EXPECT_EQ(Doc().gSelPlayers.count(), 0);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().gPlayers.count(), 0);
    EXPECT_EQ(DocumentIO::GetUndoVar(), deleted);
}

TEST_F(EditCommandsTest, DeleteAllRestartsIDsLabelsAndTheNoteCursor) {
    TwoSegments();
    Doc().gNotePosY = 70;
    EditCommands::DeleteAll();
    EXPECT_EQ(Doc().gPoints.count() + Doc().gLines.count(), 0);
    EXPECT_EQ(Doc().gIDNum, 0);
    EXPECT_EQ(Doc().gLastLabel, "0");
    EXPECT_EQ(Doc().gNotePosY, 90);
    EXPECT_EQ(Doc().NextID("PT"), "PT0001");
    EXPECT_TRUE(Doc().undo.CanUndo());
}

// A copied segment carries its end points, so that Cut and Paste gives the figure back.
TEST_F(EditCommandsTest, CutAndPasteGivesTheSegmentBackWithNewIDsAndLabels) {
    TwoSegments();
    AddToSelectedLines("LN0003");
    SelectPoint("PT0001");
    Doc().gPoints.Item("PT0002")->DrawMode = DrawMode::Hover;  // under the pointer at the copy
    const std::string text = EditCommands::CopyText();
    EXPECT_EQ(text.find("PT0004"), std::string::npos);
    EditCommands::Delete();
    ASSERT_FALSE(Doc().gLines.Contains("LN0003"));
    ASSERT_TRUE(EditCommands::Paste(text));
    const DocumentContainer& doc = Doc();
    ASSERT_TRUE(doc.gLines.Contains("LN0008"));  // offset 5: the counter stood at 5
    const auto line = doc.gLines.Item("LN0008");
    EXPECT_EQ(line->pBegin->ID, "PT0006");
    EXPECT_EQ(line->pEnd->ID, "PT0007");
    EXPECT_EQ(doc.gPoints.Item("PT0007")->x, 10);
    EXPECT_EQ(LinksNaming("PT0006", "LN0008"), 1);
    EXPECT_EQ(LinksNaming("PT0007", "LN0005"), 0);  // the source's other segment was not pasted
    EXPECT_EQ(doc.gPoints.Item("PT0006")->PLabel, "D");
    EXPECT_EQ(doc.gPoints.Item("PT0007")->PLabel, "E");
    EXPECT_EQ(doc.gIDNum, 8);
    EXPECT_EQ(doc.gSelLines.count(), 0);
    EXPECT_FALSE(line->Selected);
    EXPECT_NE(line->DrawMode, DrawMode::Selected);
    EXPECT_NE(doc.gPoints.Item("PT0007")->DrawMode, DrawMode::Hover) << "pasted away from the pointer";
}

TEST_F(EditCommandsTest, PastedReferencesFollowThePastedObjects) {
    TwoSegments();
    Doc().gPoints.Add("PT0006", 5, 5, 0, PointKind::Following, "PT0001", "", 0, "PT0006");  // follows PT0001
    Doc().gIDNum = 6;
    SelectPoint("PT0001");
    SelectPoint("PT0006");
    ASSERT_TRUE(EditCommands::Paste(EditCommands::CopyText()));
    EXPECT_EQ(Doc().gPoints.Item("PT0012")->LKID, "PT0007");
}

TEST_F(EditCommandsTest, PastingTwiceGivesTwoSets) {
    TwoSegments();
    AddToSelectedLines("LN0003");
    const std::string text = EditCommands::CopyText();
    ASSERT_TRUE(EditCommands::Paste(text));
    ASSERT_TRUE(EditCommands::Paste(text));
    EXPECT_EQ(Doc().gLines.count(), 4);
    EXPECT_TRUE(Doc().gLines.Contains("LN0011"));
}

// A text that cannot be pasted whole pastes nothing: the document and the undo stack stay.
TEST_F(EditCommandsTest, ABadTextPastesNothing) {
    TwoSegments();
    AddToSelectedLines("LN0003");
    const std::string good = EditCommands::CopyText();
    const std::string before = DocumentIO::GetUndoVar();
    const std::string cases[] = {
        "",
        "GL Ver3.00 1 1 0 0 0;;",
        "hello world",
        good + good,                                   // every ID twice
        good.substr(0, good.find(";;") + 2) + "LN0009 x y;;",  // a line record that cannot be read
        good + "RG0010 1 2;;",                                 // the same after whole records
        "PTabc 1 2 3;;",
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(EditCommands::Paste(text)) << text;
        EXPECT_EQ(DocumentIO::GetUndoVar(), before) << text;
        EXPECT_EQ(Doc().gIDNum, 5) << text;
        EXPECT_EQ(Doc().gLastLabel, "C") << text;
        EXPECT_TRUE(Doc().gSelLines.Contains("LN0003")) << text;
    }
    EXPECT_FALSE(Doc().undo.CanUndo());
}

// A locus and an intersecting line go out by Delete and come back by Paste under new IDs, still
// naming the player, point and surfaces they named, the trace and the colours kept.
TEST_F(EditCommandsTest, CutAndPasteGivesALocusAndAnIntersectingLineBack) {
    DocumentContainer& doc = Doc();
    doc.gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, 1, 0, {}, "AC0001")->Steps = 3;
    AddPoint("PT0002", 1, 1);
    doc.gIntersectionLines.Add("IL0003", 255, "RG0010", "SF0011", "IL0003");
    const auto locus = doc.gLoci.Add("LO0004", 16711680, 0, {}, "PT0002", "AC0001", 65280, 2, "sky", "LO0004");
    locus->ACID = "AC0001";
    locus->Created = true;
    for (int32_t k = 1; k <= 3; ++k) locus->Record(k, float(k), float(2 * k), 0.5f);
    locus->PTNum = 3;
    doc.gIDNum = 4;
    DocumentQueries::Select(doc.gSelIntersectionLines, *doc.gIntersectionLines.Item("IL0003"));
    DocumentQueries::Select(doc.gSelLoci, *locus);

    const std::string text = EditCommands::CopyText();
    EditCommands::Delete();
    EXPECT_EQ(doc.gLoci.count() + doc.gSelLoci.count(), 0);
    EXPECT_EQ(doc.gIntersectionLines.count() + doc.gSelIntersectionLines.count(), 0);
    EXPECT_TRUE(doc.gPoints.Contains("PT0002"));
    ASSERT_TRUE(EditCommands::Paste(text));

    ASSERT_TRUE(doc.gIntersectionLines.Contains("IL0007"));
    const auto line = doc.gIntersectionLines.Item("IL0007");
    EXPECT_EQ(line->ForeColor, 255);
    EXPECT_EQ(line->LKID, "RG0010");
    EXPECT_EQ(line->LKID2, "SF0011");
    ASSERT_TRUE(doc.gLoci.Contains("LO0008"));
    const auto pasted = doc.gLoci.Item("LO0008");
    EXPECT_EQ(pasted->ACID, "AC0001");
    EXPECT_EQ(pasted->LKID, "PT0002");
    EXPECT_EQ(pasted->LKID2, "AC0001");
    EXPECT_EQ(pasted->ForeColor, 16711680);
    EXPECT_EQ(pasted->ForeColor2, 65280);
    EXPECT_EQ(pasted->FillStyle, 2);
    EXPECT_EQ(pasted->ColorName, "sky");
    EXPECT_TRUE(pasted->Created);
    EXPECT_EQ(pasted->PTNum, 3);
    for (int32_t k = 1; k <= 3; ++k) {
        const Position p = pasted->Slot(k);
        EXPECT_EQ((std::array<float, 3>{p.x, p.y, p.z}), (std::array<float, 3>{float(k), float(2 * k), 0.5f})) << k;
    }
    EXPECT_EQ(doc.gSelLoci.count() + doc.gSelIntersectionLines.count(), 0);
    EXPECT_FALSE(pasted->Selected);
    EXPECT_EQ(doc.gIDNum, 8);
}

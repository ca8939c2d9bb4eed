// What is drawn selected after a file is opened, a step is undone or redone, or records are pasted is
// exactly what the selection holds, for every kind the selection tool takes; Delete after an undo
// removes what is drawn selected; undo and redo select nothing the user deselected since.
#include "animation/PlayerTestSupport.h"
#include "commands/IntersectionCommand.h"
#include "commands/PointConstructions.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using namespace SelectTest;
using IDs = std::set<std::string>;

constexpr int32_t kSelectedMode = 2;

// A figure is drawn selected by its draw mode, a text by its flag (the frame around it).
template <class Collection>
void AddDrawnSelected(const Collection& collection, IDs& ids) {
    for (const auto& object : collection) {
        bool drawnSelected = false;
        if constexpr (requires { object->DrawMode; })
            drawnSelected = object->DrawMode == kSelectedMode;
        else
            drawnSelected = object->Selected;
        if (drawnSelected) ids.insert(object->ID);
    }
}

IDs DrawnSelected() {
    const DocumentContainer& doc = Doc();
    IDs ids;
    AddDrawnSelected(doc.gPoints, ids);
    AddDrawnSelected(doc.gLines, ids);
    AddDrawnSelected(doc.gCircles, ids);
    AddDrawnSelected(doc.gArcs, ids);
    AddDrawnSelected(doc.gRegions, ids);
    AddDrawnSelected(doc.gTexts, ids);
    return ids;
}

template <class Collection>
void AddIDs(const Collection& collection, IDs& ids) {
    for (const auto& object : collection) ids.insert(object->ID);
}

IDs SelectionHeld() {
    const DocumentContainer& doc = Doc();
    IDs ids;
    AddIDs(doc.gSelPoints, ids);
    AddIDs(doc.gSelLines, ids);
    AddIDs(doc.gSelCircles, ids);
    AddIDs(doc.gSelArcs, ids);
    AddIDs(doc.gSelRegions, ids);
    AddIDs(doc.gSelTexts, ids);
    return ids;
}

bool InDocument(const std::string& id) {
    const DocumentContainer& doc = Doc();
    return doc.gPoints.Contains(id) || doc.gLines.Contains(id) || doc.gCircles.Contains(id) ||
           doc.gArcs.Contains(id) || doc.gRegions.Contains(id) || doc.gTexts.Contains(id);
}

// One object of each kind and where a press takes it; a canvas of 100 by 100 pixels, so that a
// press at pixel (x, y) is x percent from the left and y from the top.
struct Target {
    const char* id;
    float x, y;
};
constexpr Target kTargets[] = {
    {"PT0015", -20, -20}, {"LN0003", 5, 0}, {"CR0006", 30, 4}, {"AR0010", 62.828f, 2.828f},
    {"RG0014", 2, 32},    {"TT0016", 85, 19},
};

class SelectionAfterReading : public SelectFixture {
protected:
    void SetUp() override {
        Doc().canvas.logicalWidth = Doc().canvas.logicalHeight = 100;
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 10, 0);
        AddLine("LN0003", "PT0001", "PT0002");
        AddPoint("PT0004", 30, 0);
        AddPoint("PT0005", 34, 0);
        AddCircle("CR0006", "PT0004", "PT0005");
        AddPoint("PT0007", 60, 0);
        AddPoint("PT0008", 64, 0);
        AddPoint("PT0009", 60, 4);
        AddArc("AR0010", "PT0007", "PT0008", "PT0009");
        AddPoint("PT0011", 0, 30);
        AddPoint("PT0012", 8, 30);
        AddPoint("PT0013", 0, 38);
        AddRegion("RG0014", {"PT0011", "PT0012", "PT0013"});
        AddPoint("PT0015", -20, -20);
        Doc().gTexts.Add("TT0016", 80, 80, 0, 1, "note", 1, 0, "TT0016");
        Bump("TT0016");
        DocumentIO::ResetUndo();
    }

    // A press of the selection tool on the object, and the snapshot its release records.
    void PressOn(const Target& target) {
        Press(target.x, target.y);
        ASSERT_EQ(SelectionHeld().count(target.id), 1u) << target.id;
        DocumentIO::PushUndo();
    }

    RecordingUserInterface ui;
};

TEST_F(SelectionAfterReading, DeleteAfterUndoRemovesWhatIsDrawnSelected) {
    for (const Target& target : kTargets) {
        Doc().Reset();
        SetUp();
        PressOn(target);
        EditCommands::Delete();
        ASSERT_FALSE(InDocument(target.id)) << target.id;
        ASSERT_TRUE(DocumentIO::Undo());
        ASSERT_TRUE(InDocument(target.id)) << target.id;
        EXPECT_EQ(DrawnSelected(), IDs{target.id}) << target.id;
        EXPECT_EQ(SelectionHeld(), IDs{target.id}) << target.id;
        EditCommands::Delete();
        EXPECT_FALSE(InDocument(target.id)) << target.id;
    }
}

// A click that selects records no step; a press on empty canvas gives every object its resting look
// at once, so no later snapshot holds a deselected object as selected and Delete after Undo and Redo
// removes nothing the user deselected.
TEST_F(SelectionAfterReading, ADeselectedObjectIsNeitherDrawnNorReadBackSelected) {
    for (const Target& target : kTargets) {
        Doc().Reset();
        SetUp();
        Press(target.x, target.y);
        Release(target.x, target.y);
        EXPECT_FALSE(state.changedDocument) << target.id << ": a click that only selects changes nothing";
        ASSERT_EQ(DrawnSelected(), IDs{target.id}) << target.id;
        Press(-90, 90);  // empty canvas, the pointer not moved after
        Release(-90, 90);
        EXPECT_EQ(DrawnSelected(), IDs{}) << target.id;
        EXPECT_EQ(SelectionHeld(), IDs{}) << target.id;
        AddPoint("PT0099", -60, -60);
        DocumentIO::PushUndo();
        ASSERT_TRUE(DocumentIO::Undo());
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(DrawnSelected(), IDs{}) << target.id;
        EXPECT_EQ(SelectionHeld(), IDs{}) << target.id;
        EditCommands::Delete();
        EXPECT_TRUE(InDocument(target.id)) << target.id;
    }
    // A drag changes the document.
    Press(-20, -20);
    MoveTo(-10, -10);
    Release(-10, -10);
    EXPECT_TRUE(state.changedDocument);
}

// A snapshot recorded the object selected (a drag selects what it moves); the user then deselected
// it. Undo and Redo restore objects, not that selection: the object stays unselected through both,
// and Delete removes nothing.
TEST_F(SelectionAfterReading, UndoAndRedoLeaveUnselectedWhatTheUserDeselected) {
    for (const Target& target : kTargets) {
        Doc().Reset();
        SetUp();
        PressOn(target);
        Release(target.x, target.y);
        Press(-90, 90);
        Release(-90, 90);
        ASSERT_EQ(SelectionHeld(), IDs{}) << target.id;
        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_EQ(DrawnSelected(), IDs{}) << target.id;
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(DrawnSelected(), IDs{}) << target.id;
        EXPECT_EQ(SelectionHeld(), IDs{}) << target.id;
        EditCommands::Delete();
        EXPECT_TRUE(InDocument(target.id)) << target.id;
    }
}

// A derived point selected when a step was recorded and deselected since comes back through Undo and
// Redo in the look of constructed points, not in a free point's.
TEST_F(SelectionAfterReading, ADeselectedDerivedPointKeepsTheConstructedLook) {
    struct Case {
        const char* what;
        void (*make)();
        float x, y;
        int32_t kind;  // of the point made
    };
    const Case cases[] = {
        {"midpoint",
         [] {
             DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0011"));
             DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0012"));
             PointConstructions::MiddlePoint();
         },
         4, 30, PointKind::Middle},
        {"intersection",
         [] {
             AddPoint("PT0097", 5, -10);
             AddPoint("PT0098", 5, 10);
             AddLine("LN0099", "PT0097", "PT0098");
             Doc().gIDNum = 99;
             DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item("LN0003"));
             DocumentQueries::Select(Doc().gSelLines, *Doc().gLines.Item("LN0099"));
             IntersectionCommand::IntersectionPoint();
         },
         5, 0, PointKind::Intersection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().Reset();
        SetUp();
        c.make();
        const std::string id = Doc().gPoints.Item(Doc().gPoints.count())->ID;
        ASSERT_EQ(Doc().gPoints.Item(id)->ptype, c.kind);
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        DocumentIO::ResetUndo();
        Press(c.x, c.y);
        ASSERT_EQ(SelectionHeld(), IDs{id});
        DocumentIO::PushUndo();
        Release(c.x, c.y);
        Press(-90, 90);
        Release(-90, 90);
        EXPECT_EQ(Doc().gPoints.Item(id)->DrawMode, DrawMode::Constructed) << "deselected";
        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_EQ(Doc().gPoints.Item(id)->DrawMode, DrawMode::Constructed) << "undo";
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(Doc().gPoints.Item(id)->DrawMode, DrawMode::Constructed) << "redo";
        EXPECT_EQ(SelectionHeld(), IDs{});
    }
}

// An animation selected when a step was recorded and deselected since stays unselected through Undo
// and Redo, so Delete keeps it.
TEST_F(SelectionAfterReading, ADeselectedAnimationStaysUnselected) {
    const auto player = PlayerTest::AddPlayer("AC0017", RunMode::Normal, 10);
    const auto animation = PlayerTest::AddTranslation(*player, "AN0018", {"PT0015"}, 1, 0);
    Doc().gIDNum = 18;
    DocumentIO::ResetUndo();
    animation->Selected = true;
    Doc().changed.Mark(player);
    DocumentIO::PushUndo();
    Press(-90, 90);
    Release(-90, 90);
    ASSERT_FALSE(animation->Selected);
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    const auto read = Doc().gPlayers.Item("AC0017");
    ASSERT_EQ(read->AniNum, 1);
    EXPECT_FALSE(read->anis(1)->Selected);
    EditCommands::Delete();
    EXPECT_EQ(Doc().gPlayers.Item("AC0017")->AniNum, 1);
}

TEST_F(SelectionAfterReading, WhatIsDrawnSelectedIsTheSelectionAfterEveryReading) {
    IDs selected;
    for (const Target& target : kTargets) {
        PressOn(target);
        selected.insert(target.id);
    }
    // A figure's own flag says selected where nothing is drawn selected, as in a file from elsewhere.
    Doc().gPoints.Item("PT0001")->Selected = true;
    Doc().changed.Mark(Doc().gPoints.Item("PT0001"));
    DocumentIO::PushUndo();
    ASSERT_EQ(DrawnSelected(), selected);

    QTemporaryDir dir;
    const std::string path = dir.filePath("selection.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
    EXPECT_EQ(DrawnSelected(), selected) << "open";
    EXPECT_EQ(SelectionHeld(), selected) << "open";

    EditCommands::Delete();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(DrawnSelected(), selected) << "undo";
    EXPECT_EQ(SelectionHeld(), selected) << "undo";
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DrawnSelected(), IDs{}) << "redo";
    EXPECT_EQ(SelectionHeld(), IDs{}) << "redo";
    ASSERT_TRUE(DocumentIO::Undo());

    // Pasted copies are new objects outside the selection; the sources stay selected.
    const long points = Doc().gPoints.count();
    ASSERT_TRUE(EditCommands::Paste(EditCommands::CopyText()));
    ASSERT_GT(Doc().gPoints.count(), points);
    EXPECT_EQ(DrawnSelected(), selected) << "paste";
    EXPECT_EQ(SelectionHeld(), selected) << "paste";
}

}  // namespace

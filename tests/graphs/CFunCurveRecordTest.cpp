// The "C2" record: every field written and read back, hostile texts, lists of any length, counts that
// do not fit, and what reading keeps of lying points.
#include "CurveTestSupport.h"

#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"
#include "figures/CPoints.h"

#include <gtest/gtest.h>

namespace {

// Tests the text form of a curve: Full builds one, Save turns it into a record, and Read puts the
// result into the document, where the tests compare it with the original.
class CurveRecord : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }

    // A curve with every field set to a value of its own.
    static CFunCurve Full(const std::string& name) {
        // The values are chosen to strain the format: texts that are empty or hold blanks, the
        // quote mark @ and the terminator ;;, fractions such as 1/3 without a finite decimal form,
        // and lists of none, two and sixty numbers.
        CFunCurve c;
        c.ID = "C20007";
        c.NameS = name;
        c.GraphType = 0, c.FunForm = 2, c.CoordType = 1, c.DrawMode = 2;
        c.ExpressX = "x", c.ExpressY = "sin(x)+x^2", c.ExpressZ = "z z";
        c.StepU = 123, c.StepV = 90, c.MinU = "-2*pi", c.MaxU = "6", c.MinV = -1.5f, c.MaxV = 0.1f;
        c.LineColor = 0x123456, c.LineWidth = 3, c.LineStyle = 4;
        c.Show2DCurve = true, c.ShowInverse = true, c.InvColor = 11, c.InvWidth = 2;
        c.ShowDev = true, c.DevColor = 12, c.DevWidth = 3, c.ShowIntegral = true, c.IntColor = 13;
        c.IntFrom = -0.25f, c.IntTo = 1.0f / 3;
        c.ShowMax = true, c.MaxColor = 14, c.MaxSize = 4, c.MaxSymbol = 5;
        c.ShowMin = true, c.MinColor = 15, c.MinSize = 6, c.MinSymbol = 2;
        c.ShowInflexion = true, c.GuaiColor = 16, c.GuaiSize = 7, c.GuaiSymbol = 3;
        c.ShowJO = true, c.JOColor = 17, c.JOWidth = 8;
        c.ShowRoot = true, c.RootColor = 18, c.RootSize = 9, c.RootSymbol = 6;
        c.ShowCurvature = true, c.CurvColor = 19, c.CurvWidth = 5, c.CurvPosType = 1, c.CurvPosExp = "1 + 1";
        c.CurvX = {0.5f, -2.75f};
        c.ShowLength = true, c.LenFrom = 0.1f, c.LenTo = 7;
        c.ShowTangent = true, c.QieColor = 20, c.QieWidth = 6, c.QiePosType = 2, c.QiePosExp = "";
        for (int i = 0; i < 60; ++i) c.QieX.push_back(float(i) / 7);
        c.ShowNormal = true, c.NmlColor = 21, c.NmlWidth = 7, c.NmlPosType = 2, c.NmlPosExp = "@ ;; @x";
        c.NmlX = {};
        c.Selected = true, c.Hide = true;
        return c;
    }

    // Expects a complete record, since the last two characters are cut off unseen before the
    // fields are read. The cursor works on a view of the caller's string and copies nothing here.
    // The default context stands for a plain load; a merge passes its own.
    static void Read(const std::string& record, ReadContext context = {}) {
        std::string_view text = record;
        text.remove_suffix(2);  // ";;"
        FieldCursor fields(text);
        RecordReaders::ReadFunCurve(fields, context);
    }
};

TEST_F(CurveRecord, EveryFieldComesBackAsWrittenWhateverTheName) {
    for (const std::string name : {"", "Untitled", "two  blanks and @ marks @", "semi ;; colons;;", "@", "a@ b"}) {
        SCOPED_TRACE(name);
        Doc().Reset();
        const CFunCurve c = Full(name);
        const std::string record = c.Save();
        Read(record);
        ASSERT_EQ(Doc().gFunCurves.count(), 1);
        const auto back = Doc().gFunCurves.Item(1);
        // Equal texts compare all saved fields at once. The single checks after it compare with
        // the values set in Full, which also catches a field that Save would leave out both times.
        EXPECT_EQ(back->Save(), record);
        EXPECT_EQ(back->NameS, name);
        EXPECT_TRUE(back->Hide);
        EXPECT_EQ(back->QieNum(), 60);
        EXPECT_EQ(back->NmlPosExp, "@ ;; @x");
        EXPECT_EQ(back->ExpressZ, "z z");
        EXPECT_EQ(back->StepV, 90);
    }
}

TEST_F(CurveRecord, FieldsStandWhereTheTableSaysAndTheRecordEndsWithTheHiddenFlag) {
    CFunCurve c = Full("n");
    // Short lists keep the expected text readable: one tangent position is written as "1 2.5", a
    // count and its value, and the empty curvature list as a bare 0.
    c.QieX = {2.5f};
    c.CurvX = {};
    c.Hide = false;
    const std::string record = c.Save();
    // Searching backwards from position 0 can match at the start alone, so this tests the
    // beginning of the record. Colours are written in decimal: 0x123456 appears as 1193046.
    EXPECT_EQ(record.rfind("C20007 @n@ 0 2 1 2 @x@ @sin(x)+x^2@ @z z@ 123 90 @-2*pi@ @6@ -1.5 0.1 1193046 3 4 0 1 1 11 2 ", 0),
              0u)
        << record;
    EXPECT_NE(record.find(" 6 1 1 @1 + 1@ 0 19 5 1 0.1 7 1 2 @@ 1 2.5 20 6 "), std::string::npos) << record;
    EXPECT_EQ(record.substr(record.size() - 6), " 1 0;;");
}

TEST_F(CurveRecord, ABadRecordAddsNothing) {
    // The first bad record is made by replacing the count of lying points, the 0 after the line
    // style 4, with 999999. The 14 used there is the length of the text searched for.
    const std::string good = Full("n").Save();
    // Counts beyond the fields left, a text where a number stands, a cut record.
    const std::vector<std::string> bad = {
        good.substr(0, good.find(" 4 0 1 1 11 2 ")) + " 4 999999 1 1 11 2 " +
            good.substr(good.find(" 4 0 1 1 11 2 ") + 14),
        "C20001 @n@ zero 2 1 1 @x@ @x@ @@ 10 1 @0@ @1@ 0 0 0 1 1 0;;",
        good.substr(0, good.size() / 2) + ";;",
    };
    for (const std::string& record : bad) {
        SCOPED_TRACE(record);
        Doc().Reset();
        EXPECT_ANY_THROW(Read(record));
        // The curve may enter the collection only once its whole record has been read, so a
        // failure halfway leaves no partial curve.
        EXPECT_EQ(Doc().gFunCurves.count(), 0);
    }
}

TEST_F(CurveRecord, ALoadHoldsTheDocumentsOwnLyingPointsAndABlankForAMissingOne) {
    auto point = Doc().gPoints.Add("PT0002", 1, 2, 0, 0, "", "", 0, "PT0002");
    CFunCurve c = Full("n");
    c.StruP = {Position::FigurePoint("PT0002"), std::make_shared<Position>()};
    c.StruP[1]->ID = "PT0099";
    Read(c.Save());
    const auto back = Doc().gFunCurves.Item(1);
    // The missing point keeps its place as a blank with an empty ID, so the list does not shrink
    // and the other entries do not shift.
    ASSERT_EQ(back->StruPNum(), 2);
    // Compares addresses: the curve must hold the document's own point and not a copy with equal
    // coordinates.
    EXPECT_EQ(back->StruP[0].get(), point.get());
    EXPECT_EQ(back->StruP[1]->ID, "");
}

TEST_F(CurveRecord, AMergeRenumbersTheCurveAndKeepsTheModelsLyingPoints) {
    Doc().gPoints.Add("PT0042", 1, 2, 0, 0, "", "", 0, "PT0042");
    CFunCurve c = Full("n");
    c.ID = "C20007";
    c.StruP = {std::make_shared<Position>()};
    c.StruP[0]->ID = "PT0002";
    // The IDs that belong to the incoming model. Both are shifted by the offset 40: C20007 becomes
    // C20047, and the lying point PT0002 is looked up as PT0042, which is why that point is added
    // first. The context keeps just a pointer, so this set must outlive the read.
    const std::unordered_set<std::string> own = {"PT0002", "C20007"};
    ReadContext merge;
    merge.mode = ReadContext::Merge;
    merge.offset = 40;
    merge.own = &own;
    Read(c.Save(), merge);
    const auto back = Doc().gFunCurves.Item(1);
    EXPECT_EQ(back->ID, "C20047");
    ASSERT_EQ(back->StruPNum(), 1);
    EXPECT_EQ(back->StruP[0]->ID, "PT0042");
}

TEST_F(CurveRecord, TheCollectionCopiesEverySavedFieldButNoSamples) {
    CFunCurve c = Full("n");
    c.FunForm = 2;
    c.Hide = true;
    // Samples the original first, so that the empty list in the copy shows they were left behind.
    // A copy has to compute its own.
    c.GetPoints();
    const auto copy = Doc().gFunCurves.Add(c, "C20007");
    EXPECT_EQ(copy->Save(), c.Save());
    EXPECT_TRUE(copy->Samples().curve.empty());
}

TEST_F(CurveRecord, UndoBringsBackAHiddenCurveHidden) {
    auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x^2", "-2", "2", 20));
    curve->Hide = true;
    // Each change is marked before PushUndo, giving one state with the curve hidden and a later
    // one with it shown; a single Undo must return to the first.
    Doc().changed.Mark(curve);
    DocumentIO::PushUndo();
    curve->Hide = false;
    Doc().changed.Mark(curve);
    DocumentIO::PushUndo();
    DocumentIO::Undo();
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_TRUE(Doc().gFunCurves.Item(1)->Hide);
    // The record carries no samples, so undo has to compute them again: 20 steps give 21 points,
    // counting both ends.
    EXPECT_EQ(Doc().gFunCurves.Item(1)->Samples().curve.size(), 21u);
}

}  // namespace

// Parameter records: written at the minimum with the caption to match while the open document keeps
// its value, read back whole before the curves that use them are sampled, and merged under new IDs
// with their names kept.
#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A player AC0001 whose parameter k (AN0002) runs from -1 to 2 with 3 decimals in 0.25..0.75 of 40
// steps, stepped to 0.5; the curve y = k·x on 0..1 in one step (C20003).
std::shared_ptr<CAnimation> BuildParameter() {
    DocumentContainer& doc = Doc();
    doc.Reset();
    auto player = doc.gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80, static_cast<int32_t>(RunMode::Normal), 0,
                                    {}, "AC0001");
    player->Steps = 40;
    player->RunTimes = 4000;
    player->CreateTimer();
    auto k = std::make_shared<CAnimation>();
    k->ID = "AN0002";
    k->ACID = "AC0001";
    k->AniType = static_cast<int32_t>(AnimationKind::Parameter);
    k->Para1 = "k";
    k->RangeFrom1 = -1;
    k->RangeTo1 = 2;
    // For a parameter this field holds the number of decimals in the caption, so 3 gives "k =
    // 0.500".
    k->RangeFrom2 = 3;
    // Fractions of the 40 steps: k moves from step 10 (0.25 * 40) to step 30 (0.75 * 40).
    k->TimeFrom = 0.25f;
    k->TimeTo = 0.75f;
    k->Steps = 40;
    k->PosX = 5;
    k->PosY = 77;
    player->AppendAnimation(k);
    // Step 20 is halfway between steps 10 and 30, so Update leaves k at -1 + 0.5 * 3 = 0.5, a
    // value distinct from both ends of its range.
    k->Step = 20;
    k->Update(1);
    // AC0001 and AN0002 were given their IDs by hand, so the counter is set past them for the
    // curve to become C20003.
    doc.gIDNum = 2;
    CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "k*x", "0", "1", 1));
    return k;
}

TEST(ParameterRecord, WrittenAtTheMinimumAndReadBackWhole) {
    RecordingUserInterface ui;
    const auto k = BuildParameter();
    // RangeTo2 holds the current value. These checks make sure k has left its minimum before the
    // text is taken; otherwise the -1.000 expected below would prove nothing.
    ASSERT_EQ(k->RangeTo2, 0.5f);
    ASSERT_EQ(k->Note, "k = 0.500");
    ASSERT_FLOAT_EQ(Doc().gFunCurves.Item("C20003")->Samples().curve.at(1).y, 0.5f);
    const std::string text = DocumentIO::GetUndoVar();
    EXPECT_NE(text.find(" @k = -1.000@ "), std::string::npos) << text;
    EXPECT_EQ(text.find("0.500"), std::string::npos) << "no trace of the value it ran to";
    EXPECT_EQ(k->RangeTo2, 0.5f) << "writing leaves the open document";
    EXPECT_EQ(k->Note, "k = 0.500");
    EXPECT_EQ(k->Step, 20);

    ASSERT_TRUE(DocumentIO::OpenUnRe(text));
    const auto read = Doc().gPlayers.Item("AC0001")->anis(1);
    // k still holds the old object, so a different pointer shows that the checks below look at an
    // animation built from the text.
    ASSERT_NE(read, k);
    EXPECT_EQ(read->ID, "AN0002");
    EXPECT_EQ(read->AniType, 20);
    EXPECT_EQ(read->Para1, "k");
    EXPECT_EQ(read->RangeFrom1, -1.0f);
    EXPECT_EQ(read->RangeTo1, 2.0f);
    EXPECT_EQ(read->RangeFrom2, 3.0f);
    EXPECT_EQ(read->RangeTo2, -1.0f);
    EXPECT_EQ(read->TimeFrom, 0.25f);
    EXPECT_EQ(read->TimeTo, 0.75f);
    EXPECT_EQ(read->Note, "k = -1.000");
    EXPECT_EQ(read->PosY, 77.0f);
    const auto curve = Doc().gFunCurves.Item("C20003");
    // One step over 0..1 gives two samples, x = 0 and x = 1; at the second y equals k itself,
    // hence -1 for the minimum just read.
    ASSERT_EQ(curve->Samples().curve.size(), 2u);
    EXPECT_FLOAT_EQ(curve->Samples().curve[1].y, -1) << "the curve sampled with the parameter read";
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    DocumentTest::ExpectWhatWasReadIsWhole(text);
}

TEST(ParameterRecord, AMergeRenumbersTheParameterAndRenamesItWhenTaken) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    BuildParameter();
    const std::string model = dir.filePath("Model.qzl").toStdString();
    ASSERT_TRUE(DocumentIO::SaveFile(model));
    // The model is merged into the very document it was saved from, so its IDs and the name k are
    // all in use already.
    ASSERT_EQ(DocumentIO::OpenModel(model), DocumentIO::OpenResult::Opened);
    ASSERT_EQ(Doc().gPlayers.count(), 2);
    const auto first = Doc().gPlayers.Item(1), second = Doc().gPlayers.Item(2);
    EXPECT_EQ(first->anis(1)->ID, "AN0002");
    const auto merged = second->anis(1);
    EXPECT_NE(second->ID, "AC0001");
    EXPECT_NE(merged->ID, "AN0002");
    // The animation names its player by ID, so this reference has to follow the player's new
    // number.
    EXPECT_EQ(merged->ACID, second->ID);
    EXPECT_EQ(merged->Para1, "k_2") << "a name is no reference; taken, it gets a free one";
    EXPECT_EQ(merged->RangeFrom2, 3.0f);
    EXPECT_EQ(merged->Note, "k = -1.000");
    ASSERT_EQ(Doc().gFunCurves.count(), 2);
    // The open document's curve must stay on its own k, or both curves would follow one parameter.
    EXPECT_EQ(Doc().gFunCurves.Item(1)->ExpressY, "k*x");
    EXPECT_EQ(Doc().gFunCurves.Item(2)->ExpressY, "k_2*x") << "the merged curve follows its parameter";
}

}  // namespace

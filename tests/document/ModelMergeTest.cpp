// Merging a model document: every ID shifted past the counter, every reference to the model's own
// objects shifted with it and none left to the open document's, lying points kept, labels and
// variable names never repeated, two merges independent, and the order a reading of the result gives.
#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "annotations/NoteValues.h"
#include "commands/PointConstructions.h"
#include "common/IndexedList.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CRotationSurface.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "commands/CommandTestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using DocumentIO::OpenModel;
using DocumentIO::OpenResult;

std::string Shifted(const std::string& id, int32_t offset) {
    return DocumentContainer::FormatID(id.substr(0, 2), std::stoi(id.substr(2)) + offset);
}

class ModelMerge : public testing::Test {
protected:
    void SetUp() override {
        DocumentTest::BuildSample();
        model_ = dir_.filePath("Model.qzl").toStdString();
        ASSERT_TRUE(DocumentIO::SaveFile(model_));
        modelMax_ = Doc().gIDNum;
        Doc().Reset();
        DocumentTest::AddPoint("PT0001", 0, 0, 0, "A");
        DocumentTest::AddPoint("PT0002", 0, 0, 0, "two words");
        Doc().gIDNum = 7;
        Doc().gLastLabel = "A";
    }

    // The merged copy at this offset refers to its own objects only.
    static void ExpectCopyAt(int32_t offset) {
        const DocumentContainer& doc = Doc();
        const auto line = doc.gLines.Item(Shifted("LN0030", offset));
        EXPECT_EQ(line->pBegin->ID, Shifted("PT0001", offset));
        EXPECT_EQ(line->pBegin->x, doc.gPoints.Item(Shifted("PT0001", offset))->x);
        ASSERT_EQ(line->StruPNum, 1);
        EXPECT_EQ(line->StruP(1)->ID, Shifted("PT0003", offset));
        const auto image = doc.gLines.Item(Shifted("LN0031", offset));
        EXPECT_EQ(image->LKID, Shifted("LN0030", offset));
        EXPECT_EQ(image->LKID2, Shifted("PT0006", offset));
        EXPECT_EQ(image->LKID3, Shifted("PT0006", offset));
        EXPECT_EQ(image->LKID4, Shifted("PT0007", offset));
        const auto point = doc.gPoints.Item(Shifted("PT0003", offset));
        EXPECT_EQ(point->LKID, Shifted("LN0030", offset));
        EXPECT_EQ(point->Parent(1), Shifted("PT0002", offset));
        EXPECT_EQ(doc.gPoints.Item(Shifted("PT0001", offset))->LinkObjs(1)->ID, Shifted("LN0030", offset));
        const auto arc = doc.gArcs.Item(Shifted("AR0035", offset));
        EXPECT_EQ(arc->StoredCenter()->ID, Shifted("PT0041", offset));
        EXPECT_EQ(arc->StruP(1)->ID, Shifted("PT0017", offset));
        const auto region = doc.gRegions.Item(Shifted("RG0036", offset));
        EXPECT_EQ(region->LKID, Shifted("AR0035", offset));
        EXPECT_EQ(region->Points(4)->ID, Shifted("PT0012", offset));
        EXPECT_EQ(region->StruP(1)->ID, Shifted("PT0018", offset));
        EXPECT_EQ(doc.gCircles.Item(Shifted("CR0032", offset))->StruP(1)->ID, Shifted("PT0010", offset));
    }

    QTemporaryDir dir_;
    std::string model_;
    int32_t modelMax_ = 0;
    RecordingUserInterface ui_;
};

TEST_F(ModelMerge, TwoMergesGiveTwoIndependentCopies) {
    ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
    EXPECT_EQ(Doc().gIDNum, 7 + modelMax_);
    ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
    EXPECT_EQ(Doc().gIDNum, 7 + 2 * modelMax_);
    ExpectCopyAt(7);
    ExpectCopyAt(7 + modelMax_);
    EXPECT_EQ(Doc().gLines.count(), 4);
    EXPECT_EQ(Doc().gPoints.count(), 2 + 2 * (static_cast<long>(DocumentTest::HardLabels().size()) + 1));
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(ModelMerge, MergedPointsDoNotRepeatLabels) {
    ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
    ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
    std::set<std::string> labels;
    for (const auto& point : Doc().gPoints) {
        if (point->PLabel.empty()) continue;
        EXPECT_TRUE(labels.insert(point->PLabel).second) << point->ID << " [" << point->PLabel << "]";
    }
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "A");
    EXPECT_EQ(Doc().gPoints.Item(Shifted("PT0005", 7))->PLabel, "@");  // a label not in use stays
    EXPECT_NE(Doc().gPoints.Item(Shifted("PT0001", 7))->PLabel, "A");
}

// The model's point links to its line, to a line only the open document has (LN0005) and to its own
// point PT0002 as if it were a line; its child is not in the model either.
TEST_F(ModelMerge, AMergedPointLinksOnlyToTheModelsObjects) {
    const std::string text =
        "GL Ver3.00 1 0 0 0 0;;"
        "PT0001 1 1 0 1 2 255 0 1 1 @Z@ 0 0 0 3 LN0003 2 1 0 0 LN0005 2 1 0 0 PT0002 2 1 0 0 "
        "@LN0005@ @LN0003@ @@ @@ 0 1 PT0006 1 PT0002 0 0 0 0 0;;"
        "PT0002 2 2 0 1 2 255 0 1 1 @Y@ 0 0 0 1 LN0003 2 2 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "LN0003 PT0001 PT0002 @@ 1 0 0 255 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(model_, text, reason));
    const auto foreign = Doc().gLines.Add("LN0005", 1, 2, 1, 255, Position::FigurePoint("PT0001"),
                                          Position::FigurePoint("PT0002"), 0, "", "", "LN0005");
    // LN0005 and PT0006 are no records of the model: the merge leaves them out without a word, as a
    // model may name what Delete took from it.
    ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
    EXPECT_TRUE(ui_.messages.empty());

    const auto merged = Doc().gPoints.Item("PT0008");
    std::vector<std::string> links;
    for (int32_t j = 1; j <= merged->LinkNum; ++j) links.push_back(merged->LinkObjs(j)->ID);
    EXPECT_EQ(links, (std::vector<std::string>{"LN0010", "PT0009"}));
    EXPECT_EQ(merged->LKID, "");
    EXPECT_EQ(merged->LKID2, "LN0010");
    EXPECT_EQ(merged->ChildNum, 0);
    ASSERT_EQ(merged->ParentNum, 1);
    EXPECT_EQ(merged->Parent(1), "PT0009");

    // A move reaches the merged line; the open document's line and the link naming no line are passed over.
    merged->x += 1;
    merged->UpdateLinked(1, 0, 0, 0);
    EXPECT_EQ(Doc().gLines.Item("LN0010")->pBegin->x, merged->x);
    EXPECT_EQ(foreign->pBegin->x, 0.0f);
}

TEST_F(ModelMerge, AModelThatCannotBeReadChangesNothing) {
    const std::string before = DocumentIO::GetUndoVar();
    EXPECT_EQ(OpenModel(dir_.filePath("none.qzl").toStdString()), OpenResult::Unchanged);
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    EXPECT_EQ(Doc().gIDNum, 7);
    EXPECT_EQ(ui_.messages.size(), 1u);
}

TEST_F(ModelMerge, ABrokenModelMergesNothing) {
    const std::string text = "GL Ver3.00 1 0 0 0 0;;PT0001 1 1 0 1 2 255 0 1 1 @Z@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
                             "PT0002 2 2 0 1 2 255 0 1 1 @Y@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
                             "LN0003 PT0001 PT0002 @@ 1 1 0 0 1 2 bad;;";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(model_, text, reason));
    const std::string before = DocumentIO::GetUndoVar();
    EXPECT_EQ(OpenModel(model_), OpenResult::Unchanged);
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
    EXPECT_FALSE(Doc().gPoints.Contains("PT0009"));
    EXPECT_EQ(Doc().gIDNum, 7);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_NE(ui_.messages[0].prompt.find("LN0003"), std::string::npos) << ui_.messages[0].prompt;
}

// Two points 5 apart, their distance VAR03 and a note computed from it, written before it.
constexpr const char* kNotesModel =
    "GL Ver3.00 1 0 0 0 0;;"
    "PT0001 1 1 0 1 2 255 0 1 1 @Z@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
    "PT0002 4 5 0 1 2 255 0 1 1 @Y@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
    "NT0003 0 10 50 2 Sum @VAR03 + 1@ @@ @Sum@ 0 0;;"
    "NT0004 1 10 45 2 VAR03 @PT0001@ @PT0002@ @@ 0 0;;";

std::vector<std::string> NoteNames() {
    std::vector<std::string> names;
    for (const auto& note : Doc().gNotes) names.push_back(note->VarName);
    return names;
}

// A merge puts computed notes after every measurement as an open does, so that Undo then Redo (a
// reading of the text) gives the same document; a second merge renames its taken variables and the
// expression that uses one follows it.
TEST_F(ModelMerge, MergedNotesStandAsAReadingPutsThemUnderFreeNames) {
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(model_, kNotesModel, reason));
    DocumentIO::ResetUndo();
    for (int merge = 1; merge <= 2; ++merge) {
        ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
        const std::string merged = DocumentIO::GetUndoVar();
        ASSERT_TRUE(DocumentIO::Undo());
        ASSERT_TRUE(DocumentIO::Redo());
        EXPECT_EQ(DocumentIO::GetUndoVar(), merged) << "merge " << merge;
    }
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"VAR03", "VAR04", "Sum", "Sum_2"}));
    EXPECT_EQ(Doc().gNotes.Item(4)->Para1, "VAR04 + 1");
    EXPECT_EQ(Doc().gNotes.Item(3)->Para1, "VAR03 + 1");
    NoteValues::UpdateAll();
    EXPECT_EQ(Doc().gNotes.Item(2)->Value, 5.0f);
    EXPECT_EQ(Doc().gNotes.Item(4)->Value, 6.0f);
    EXPECT_TRUE(ui_.messages.empty());

    // A measurement made now takes a name no variable has (a computed note holds VAR05) and stands
    // before the computed notes.
    MeasurementCommands::AddNote(kComputedNote, "1", "", "Five", "VAR05");
    const auto made = MeasurementCommands::AddNote(kDistanceNote, "PT0008", "PT0009", "");
    EXPECT_EQ(made->VarName, "VAR06");
    EXPECT_EQ(Doc().gNotes.PositionOf(made->ID), 3);
    DocumentIO::PushUndo();
    const std::string before = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(DocumentIO::GetUndoVar(), before);
}

// A model's curve y = Sum*x over -1..1 names its computed note Sum = VAR03 + 1, VAR03 the distance 5
// between its points; the open document has notes of both names, of other values. Merged twice (each
// merge renames both variables and its curve follows), each merged curve is sampled with its own
// note's value as the merge leaves it, 6 at x = 1, never flat at 0 nor the open document's note,
// before anything is drawn; and so after Undo then Redo.
TEST_F(ModelMerge, AMergedCurveOnAMergedNoteIsSampledWithTheNotesValue) {
    auto curve = CurveTest::Make(CurveForm::Explicit, "x", "Sum*x", "-1", "1", 2);
    curve->ID = "C20005";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(model_, kNotesModel + curve->Save(), reason)) << reason;
    MeasurementCommands::AddNote(kComputedNote, "50", "", "VAR03", "VAR03");
    MeasurementCommands::AddNote(kComputedNote, "100", "", "Sum", "Sum");
    NoteValues::UpdateAll();
    DocumentIO::ResetUndo();
    const auto curveEnd = [](long k) {
        const auto& rows = Doc().gFunCurves.Item(k)->Samples().curve;
        return rows.empty() ? NAN : rows.back().y;
    };
    for (long merge = 1; merge <= 2; ++merge) {
        SCOPED_TRACE(merge);
        ASSERT_EQ(OpenModel(model_), OpenResult::Opened);
        ASSERT_EQ(Doc().gFunCurves.count(), merge);
        for (long k = 1; k <= merge; ++k) EXPECT_FLOAT_EQ(curveEnd(k), 6) << "curve " << k;
        ASSERT_TRUE(DocumentIO::Undo());
        ASSERT_TRUE(DocumentIO::Redo());
        for (long k = 1; k <= merge; ++k) EXPECT_FLOAT_EQ(curveEnd(k), 6) << "curve " << k << " after undo and redo";
    }
    EXPECT_EQ(Doc().gFunCurves.Item(1)->ExpressY, "Sum_2*x");
    EXPECT_EQ(Doc().gFunCurves.Item(2)->ExpressY, "Sum_3*x");
    EXPECT_TRUE(ui_.messages.empty());
}

// One expression text of a merged object, named by the object's ID in the model: a text, or position
// 1 of a list of texts.
struct ExpressionField {
    const char* what;
    const char* id;
    std::function<std::string*(const std::string& id)> text;
    std::function<IndexedList<std::string>*(const std::string& id)> list;

    std::string Get(const std::string& at) const { return text ? *text(at) : list(at)->Item(1); }
    void Set(const std::string& at, const std::string& value) const {
        if (text)
            *text(at) = value;
        else
            list(at)->Set(1, value);
    }
};

template <class Object>
std::function<std::string*(const std::string&)> TextOf(std::shared_ptr<Object> (*find)(const std::string&),
                                                         std::string Object::*member) {
    return [find, member](const std::string& id) { return &((*find(id)).*member); };
}

template <class Object>
std::function<IndexedList<std::string>*(const std::string&)> ListOf(std::shared_ptr<Object> (*find)(const std::string&),
                                                                     IndexedList<std::string> Object::*member) {
    return [find, member](const std::string& id) { return &((*find(id)).*member); };
}

std::shared_ptr<CFunCurve> CurveWithID(const std::string& id) { return Doc().gFunCurves.Item(id); }
std::shared_ptr<CSurface> SurfaceWithID(const std::string& id) { return Doc().gSurfaces.Item(id); }
std::shared_ptr<CNote> NoteWithID(const std::string& id) { return Doc().gNotes.Item(id); }
std::shared_ptr<CRotationSurface> RotationWithID(const std::string& id) { return Doc().gRotationSurfaces.Item(id); }
std::shared_ptr<CExtrudedSurface> ExtrusionWithID(const std::string& id) { return Doc().gExtrudedSurfaces.Item(id); }

// Every expression text of every kind that holds one names VAR03, which the open document has too:
// merged, each names the variable's new name, never the open document's VAR03.
TEST_F(ModelMerge, EveryExpressionOfAMergedObjectFollowsARenamedVariable) {
    const ExpressionField fields[] = {
        {"curve x", "C20046", TextOf(CurveWithID, &CFunCurve::ExpressX), {}},
        {"curve y", "C20046", TextOf(CurveWithID, &CFunCurve::ExpressY), {}},
        {"curve z", "C20046", TextOf(CurveWithID, &CFunCurve::ExpressZ), {}},
        {"curve from", "C20046", TextOf(CurveWithID, &CFunCurve::MinU), {}},
        {"curve to", "C20046", TextOf(CurveWithID, &CFunCurve::MaxU), {}},
        {"curvature position", "C20046", TextOf(CurveWithID, &CFunCurve::CurvPosExp), {}},
        {"curve tangent position", "C20046", TextOf(CurveWithID, &CFunCurve::QiePosExp), {}},
        {"curve normal position", "C20046", TextOf(CurveWithID, &CFunCurve::NmlPosExp), {}},
        {"surface x", "SF0040", TextOf(SurfaceWithID, &CSurface::ExpressX), {}},
        {"surface y", "SF0040", TextOf(SurfaceWithID, &CSurface::ExpressY), {}},
        {"surface z", "SF0040", TextOf(SurfaceWithID, &CSurface::ExpressZ), {}},
        {"surface u from", "SF0040", TextOf(SurfaceWithID, &CSurface::MinU), {}},
        {"surface u to", "SF0040", TextOf(SurfaceWithID, &CSurface::MaxU), {}},
        {"surface v from", "SF0040", TextOf(SurfaceWithID, &CSurface::MinV), {}},
        {"surface v to", "SF0040", TextOf(SurfaceWithID, &CSurface::MaxV), {}},
        {"surface tangent x", "SF0040", {}, ListOf(SurfaceWithID, &CSurface::TangentX)},
        {"surface tangent y", "SF0040", {}, ListOf(SurfaceWithID, &CSurface::TangentY)},
        {"surface normal x", "SF0040", {}, ListOf(SurfaceWithID, &CSurface::NormalX)},
        {"surface normal y", "SF0040", {}, ListOf(SurfaceWithID, &CSurface::NormalY)},
        {"computed note", "NT0042", TextOf(NoteWithID, &CNote::Para1), {}},
        {"rotation angle", "SR0050", TextOf(RotationWithID, &CRotationSurface::RotAngle), {}},
        {"extrusion dx", "SS0051", TextOf(ExtrusionWithID, &CExtrudedSurface::DX), {}},
        {"extrusion dy", "SS0051", TextOf(ExtrusionWithID, &CExtrudedSurface::DY), {}},
        {"extrusion dz", "SS0051", TextOf(ExtrusionWithID, &CExtrudedSurface::DZ), {}},
    };
    Doc().Reset();
    DocumentTest::BuildSample();
    const auto surface = Doc().gSurfaces.Item("SF0040");
    surface->ShowNormal = true;
    surface->NormalNum = 1;
    std::vector<std::string> written;
    for (const ExpressionField& f : fields) {
        f.Set(f.id, f.Get(f.id) + "+0*VAR03");  // records of some kinds hold no blanks in them
        written.push_back(f.Get(f.id));
    }
    ASSERT_TRUE(DocumentIO::SaveFile(model_));
    Doc().Reset();
    DocumentTest::AddPoint("PT0001", 0, 0, 0, "A");
    Doc().gNotes.Add("NT0003", 5, 90, 2, "VAR03", kComputedNote, "1", "", "", "NT0003");
    Doc().gVarNum = 3;
    Doc().gIDNum = 7;

    ASSERT_EQ(OpenModel(model_), OpenResult::Opened) << (ui_.messages.empty() ? "" : ui_.messages[0].prompt);
    const std::string renamed = Doc().gNotes.Item(Shifted("NT0040", 7))->VarName;
    ASSERT_NE(renamed, "VAR03");
    for (size_t i = 0; i < std::size(fields); ++i) {
        const ExpressionField& f = fields[i];
        std::string expected = written[i];
        for (size_t at = expected.find("VAR03"); at != std::string::npos; at = expected.find("VAR03", at))
            expected.replace(at, 5, renamed);
        EXPECT_EQ(f.Get(Shifted(f.id, 7)), expected) << f.what;
    }
    EXPECT_EQ(Doc().gNotes.Item("NT0003")->VarName, "VAR03") << "the open document's variable keeps its name";
}

// A model naming one variable twice: the user is told, the second is renamed, the expression keeps
// the first.
TEST_F(ModelMerge, AModelNamingAVariableTwiceIsTold) {
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(
        model_, std::string(kNotesModel) + "NT0005 1 10 40 2 var03 @PT0002@ @PT0001@ @@ 0 0;;", reason));
    ASSERT_EQ(OpenModel(model_), OpenResult::Incomplete);
    EXPECT_EQ(NoteNames(), (std::vector<std::string>{"VAR03", "VAR04", "Sum"}));
    EXPECT_EQ(Doc().gNotes.Item(3)->Para1, "VAR03 + 1");
    ASSERT_EQ(ui_.messages.size(), 1u);
    for (const std::string& named : {model_, std::string("var03"), std::string("VAR04")})
        EXPECT_NE(ui_.messages[0].prompt.find(named), std::string::npos) << ui_.messages[0].prompt;
}

// A model whose point built on others is written off the place its record gives it (a point lying on a
// segment at 0.25, on a circle, on a polygon, a middle point): the merge places it where opening the
// model does, and the merged document, saved, opens as it was written.
TEST(ModelMergePlaces, APointBuiltOnOthersStandsWhereOpeningPutsIt) {
    const struct {
        const char* name;
        void (*build)();
    } rows[] = {
        {"lying on a segment", [] { SelectTest::AddOnLine("PT0009", "LN0003", 0.25f); }},
        {"lying on a circle", [] { SelectTest::AddOnCircle("PT0009", "CR0006", 2.0f); }},
        {"lying on a polygon", [] {
             const auto region = Doc().gRegions.Item("RG0008");
             auto p = Doc().gPoints.Add("PT0009", 1, 1, 0, PointKind::OnObject, "", "", 0, "PT0009");
             p->AddParent("RG0008");
             region->StruPNum = 1;
             region->SetStruP(1, std::make_shared<Position>(*p));
             region->SetStruXScale(1, 0.25f);
             region->SetStruYScale(1, 0.75f);
             Doc().gIDNum = 9;
         }},
        {"a middle point", [] {
             CommandTest::SelectPoints({"PT0001", "PT0005"});
             PointConstructions::MiddlePoint();
             CommandTest::SelectNothing();
         }},
    };
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string model = dir.filePath("model.qzl").toStdString();
    const std::string merged = dir.filePath("merged.qzl").toStdString();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        ToolTest::AddPoint("PT0001", 0, 0, 0, "A");
        ToolTest::AddPoint("PT0002", 4, 1, 0, "B");
        ToolTest::AddLine("LN0003", "PT0001", "PT0002");
        ToolTest::AddPoint("PT0004", 0, 5, 0, "C");
        ToolTest::AddPoint("PT0005", 3, 6, 0, "D");
        ToolTest::AddCircle("CR0006", "PT0004", "PT0005");
        ToolTest::AddPoint("PT0007", -4, 2, 0, "E");
        ToolTest::AddRegion("RG0008", {"PT0001", "PT0002", "PT0005", "PT0007"});
        row.build();
        const auto built = Doc().gPoints.Item(Doc().gPoints.count());
        built->x += 0.5f;  // off its place
        built->y -= 0.25f;
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(model, DocumentIO::GetUndoVar(), reason)) << reason;
        const std::string id = built->ID;

        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(model), OpenResult::Opened);
        const auto opened = Doc().gPoints.Item(id);
        const float x = opened->x, y = opened->y;
        ASSERT_FALSE(x == built->x && y == built->y) << "opening places the point";

        Doc().Reset();
        DocumentTest::AddPoint("PT0001", 7, 7, 0, "P");
        Doc().gIDNum = 20;
        ASSERT_EQ(OpenModel(model), OpenResult::Opened);
        const auto point = Doc().gPoints.Item(Shifted(id, 20));
        EXPECT_EQ(point->x, x);
        EXPECT_EQ(point->y, y);
        ASSERT_TRUE(DocumentIO::SaveFile(merged));
        const std::string text = DocumentIO::GetUndoVar();
        ASSERT_EQ(DocumentIO::OpenFile(merged), OpenResult::Opened);
        EXPECT_EQ(DocumentIO::GetUndoVar(), text) << "the merged document opens as saved";
        EXPECT_TRUE(ui.messages.empty());
    }
}

// A model whose only point lies on its only curve, written off it, merged into a document that has
// a point and a curve already: the first merged object of each kind is placed as opening places it.
TEST(ModelMergePlaces, TheFirstMergedObjectOfEachKindStandsWhereOpeningPutsIt) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string model = dir.filePath("model.qzl").toStdString();
    Doc().Reset();
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 40));
    const std::string id = Doc().TakeNextID("PT");
    const auto point = Doc().gPoints.Add(id, 2, 3, 0, PointKind::OnObject, "", "", 0, id);  // off the curve
    point->AddParent(curve->ID);
    curve->StruP.push_back(point);
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(model, DocumentIO::GetUndoVar(), reason)) << reason;

    Doc().Reset();
    ASSERT_EQ(DocumentIO::OpenFile(model), OpenResult::Opened);
    const auto opened = Doc().gPoints.Item(id);
    const float x = opened->x, y = opened->y;
    ASSERT_NEAR(y, x / 2, 1e-4f) << "opening puts the point on the curve";

    Doc().Reset();
    DocumentTest::AddPoint("PT0001", 7, 7, 0, "P");
    CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "-x", "-1", "1", 4));
    Doc().gIDNum = 20;
    ASSERT_EQ(OpenModel(model), OpenResult::Opened);
    ASSERT_EQ(Doc().gPoints.count(), 2);
    const auto merged = Doc().gPoints.Item(2);
    ASSERT_EQ(merged->ID, Shifted(id, 20));
    EXPECT_EQ(merged->x, x);
    EXPECT_EQ(merged->y, y);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace

// After every step of a seeded random sequence (drags, tools, dialogs, constructions, deletes,
// pastes, visibility commands, undo and redo), what the scene draws of the
// open document is what it draws of the document's own text read back and derived again from
// scratch: so no change leaves anything built on what it changed behind. Draw modes aside (only
// places compared) and players taken back to step 0 first, since the text stands there.
#include "window/EditingSequence.h"

#include "animation/PlayerTestSupport.h"
#include "animation/PlayerSeek.h"
#include "animation/StepZeroWriting.h"
#include "commands/IntersectionCommand.h"
#include "commands/PointConstructions.h"
#include "commands/ShowAllCommand.h"
#include "derived/SweptTestSupport.h"
#include "document/DocumentDrawing.h"
#include "document/DocumentOpener.h"
#include "figures/DrawMode.h"
#include "graphs/CurveTestSupport.h"
#include "scene/VertexPieces.h"
#include "support/RecordingUserInterface.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "transform/MirrorDialog.h"
#include "transform/RotateDialog.h"
#include "transform/ScaleDialog.h"
#include "transform/TransformMenu.h"
#include "transform/TranslateDialog.h"
#include "window/FunctionCurveDialog.h"
#include "window/VisibilityCommands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

using namespace EditingTest;

// The object's vertices as drawn in its own look when it is in the hover look, which draws a solid
// outline of other vertices and which reading takes off; its kept outline is the one drawn after.
template <class Object>
void EmitWithoutHover(Object& object, VertexPieces& pieces) {
    if constexpr (requires { object.DrawMode; }) {
        if (object.DrawMode == DrawMode::Hover) {
            object.DrawMode = DrawMode::Own;
            object.Emit(object.DrawingNow(), pieces);
            object.DrawMode = DrawMode::Hover;
            VertexPieces asDrawn;
            object.Emit(object.DrawingNow(), asDrawn);
            return;
        }
    }
    object.Emit(object.DrawingNow(), pieces);
}

// Every vertex place the scene emits, by object ID, in the scene's order.
using ScenePlaces = std::map<std::string, std::vector<float>>;

ScenePlaces PlacesDrawn() {
    ScenePlaces places;
    DocumentQueries::WalkSceneRuns(
        [&](auto& collection) {
            using T = typename std::remove_cvref_t<decltype(collection)>::Ptr::element_type;
            if constexpr (requires { typename T::Drawing; }) {
                for (const auto& object : collection) {
                    VertexPieces pieces;
                    EmitWithoutHover(*object, pieces);
                    std::vector<float>& out = places[object->ID];
                    for (const VertexPieces::Piece& piece : pieces.Pieces())
                        for (const auto& v : piece.vertices) out.insert(out.end(), {v.x, v.y, v.z});
                }
            }
        },
        [](Position&) {});
    return places;
}

// The first object whose places differ, with the first differing coordinate; empty when none does.
std::string FirstDifference(const ScenePlaces& open, const ScenePlaces& read) {
    for (const auto& [id, coordinates] : read) {
        const auto it = open.find(id);
        if (it == open.end()) return id + " drawn only when read back";
        if (it->second.size() != coordinates.size())
            return id + ": " + std::to_string(it->second.size() / 3) + " vertices, read back " +
                   std::to_string(coordinates.size() / 3);
        for (size_t i = 0; i < coordinates.size(); ++i) {
            const float a = it->second[i], b = coordinates[i];
            const bool same = (std::isnan(a) && std::isnan(b)) || std::fabs(a - b) <= 1e-4f * (1 + std::fabs(b));
            if (!same) {
                std::ostringstream text;
                text << id << " vertex " << i / 3 << " coordinate " << i % 3 << ": " << a << ", read back " << b;
                return text.str();
            }
        }
    }
    for (const auto& [id, coordinates] : open)
        if (!read.contains(id)) return id + " drawn only before reading back";
    return {};
}

// The seeds a property runs: the fixed sample, or the range "first-last" NELVORA_PROPERTY_SEEDS
// names, for runs over many seeds by hand (seed n is then case n - first of the suite).
std::vector<unsigned> PropertySeeds(std::vector<unsigned> sample) {
    const char* range = std::getenv("NELVORA_PROPERTY_SEEDS");
    if (!range) return sample;
    const std::string text(range);
    const size_t dash = text.find('-');
    const unsigned first = unsigned(std::stoul(text.substr(0, dash)));
    const unsigned last = dash == std::string::npos ? first : unsigned(std::stoul(text.substr(dash + 1)));
    std::vector<unsigned> seeds;
    for (unsigned seed = first; seed <= last; ++seed) seeds.push_back(seed);
    return seeds;
}

class RebuildProperty : public EditingSequence {
protected:
    void SetUp() override {
        EditingSequence::SetUp();
        AddBuiltOnOthers(WithCurve());
        DerivationOrder::OfDocument().RederiveAll(false);
        DocumentIO::ResetUndo();
    }

    // Whether the document holds a function curve with a point on it.
    virtual bool WithCurve() const { return true; }

    // 120 random actions, after each the scene compared with its text read back.
    void RunSequence();

    // A player moving D with a locus of the middle of D and E, and a parameter k whose player turns
    // a surface of rotation by k; with a curve, also a curve y = x/2 with a point on it, swept about
    // the segment AB and along z, a sector from A on it, an intersecting line of the sector and the
    // triangle ABC.
    static void AddBuiltOnOthers(bool withCurve) {
        DocumentContainer& d = Doc();
        if (withCurve) AddCurveAndWhatIsBuiltOnIt();

        const auto player = PlayerTest::AddPlayer(d.TakeNextID("AC"), RunMode::ReverseRepeat, 6);
        PlayerTest::AddTranslation(*player, d.TakeNextID("AN"), {"PT0004"}, 3, -1);
        const std::string locus = d.TakeNextID("LO");
        d.gLoci.Add(locus, 0, 0, {}, "PT0015", player->ID, 0, 0, "", locus)->ACID = player->ID;

        const auto parameters = PlayerTest::AddPlayer(d.TakeNextID("AC"), RunMode::NormalRepeat, 4);
        PlayerTest::AddParameter(*parameters, d.TakeNextID("AN"), "k", 1, 3);
        derivedtest::Rotation(d.TakeNextID("SR"), "LN0006", "LN0007", "k", 6)->GetPoints();
        for (const auto& p : {player, parameters}) p->CreateTimer();
    }

    static void AddCurveAndWhatIsBuiltOnIt() {
        DocumentContainer& d = Doc();
        const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-2", "2", 20));
        const std::string onCurve = d.TakeNextID("PT");
        const auto point = d.gPoints.Add(onCurve, 1, 0.5f, 0, PointKind::OnObject, "", "", 0, onCurve);
        point->AddParent(curve->ID);
        curve->StruP.push_back(point);
        derivedtest::Rotation(d.TakeNextID("SR"), "LN0006", curve->ID, "pi", 8)->GetPoints();
        derivedtest::Extrusion(d.TakeNextID("SS"), curve->ID, "0", "0", "1")->GetPoints();
        const std::string fan = d.TakeNextID("FA");
        d.gSectorSurfaces.Add(fan, 255, 0.3f, "PT0003", curve->ID, fan)->InitPos();
        const std::string line = d.TakeNextID("IL");
        d.gIntersectionLines.Add(line, 255, fan, "RG0018", line)->InitLines();
    }

    template <class Collection>
    void SelectSome(const Collection& collection, Collection& selection, int count) {
        for (int i = 0; i < count; ++i)
            if (const auto object = Any(collection)) DocumentQueries::Select(selection, *object);
    }

    void Construction() {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        switch (Below(3)) {
            case 0:
                SelectSome(Doc().gPoints, Doc().gSelPoints, 2);
                PointConstructions::MiddlePoint();
                break;
            case 1:
                SelectSome(Doc().gPoints, Doc().gSelPoints, 3);
                PointConstructions::TriangleCentrePoint(PointConstructions::TriangleCentre::Circumcentre);
                break;
            default:
                SelectSome(Doc().gLines, Doc().gSelLines, 1);
                SelectSome(Doc().gCircles, Doc().gSelCircles, 1);
                IntersectionCommand::IntersectionPoint();
                break;
        }
    }

    // A curve's expression edited in its dialog.
    void CurveDialog() {
        if (!Edit(Doc().gFunCurves)) return;
        FunctionCurveDialog dialog;
        dialog.Form_Load();
        dialog.expression = Chance(0.5) ? "x" : "x/2 + " + std::to_string(int(Below(3)));
        dialog.Ok();
    }

    std::vector<Action> AllActions() {
        // Changes only a command makes: not the model calls of the snapshot test that push nothing.
        std::vector<Action> actions;
        for (Action& action : Actions())
            if (std::string(action.name) != "translation" && std::string(action.name) != "hide one")
                actions.push_back(std::move(action));
        actions.push_back({"construction", 4, [this] { Construction(); }});
        actions.push_back({"curve dialog", 2, [this] { CurveDialog(); }});
        actions.push_back({"toggle points", 2, [] { VisibilityCommands::ToggleAllPoints(); }});
        actions.push_back({"toggle labels", 1, [] { VisibilityCommands::ToggleAllLabels(); }});
        actions.push_back({"show all command", 1, [] { ShowAllCommand::Run(); }});
        return actions;
    }
};

// The players back at step 0, as the text stands.
void ResetPlayers() {
    for (const auto& player : Doc().gPlayers) {
        player->Pause();
        if (player->Step != 0) PlayerSeek::Seek(*player, 0);
    }
}

// Runs the action, noted in done; a refusal is the program's.
template <class Action>
void Perform(const Action& action, std::string& done) {
    done += std::string(action.name) + "; ";
    try {
        action.run();
    } catch (const VbError&) {
        // Refused as the program refuses it.
    }
}

// How the scene differs from that of the document's undo text read back and rebuilt; empty when
// it does not.
std::string ReadBackDifference() {
    const ScenePlaces open = PlacesDrawn();
    if (!DocumentIO::OpenUnRe(DocumentIO::GetUndoVar())) return "the text does not read back";
    Doc().snapshotWriter.ForgetObjects();
    DerivationOrder::OfDocument().RederiveAll(false);
    return FirstDifference(open, PlacesDrawn());
}

void RebuildProperty::RunSequence() {
    const std::vector<Action> actions = AllActions();
    std::string done;
    for (int step = 0; step < 120; ++step) {
        Perform(Choose(actions), done);
        ResetPlayers();
        ASSERT_EQ(ReadBackDifference(), "") << done;
    }
}

TEST_P(RebuildProperty, TheSceneIsTheSceneOfItsOwnTextReadBack) { RunSequence(); }

INSTANTIATE_TEST_SUITE_P(Seeds, RebuildProperty,
                         testing::ValuesIn(PropertySeeds({7u, 8u, 9u, 11u, 12u, 13u, 15u, 16u, 18u})));

// The same without a function curve: no point on a curve sends a change down the whole rebuild.
class RebuildPropertyWithoutCurve : public RebuildProperty {
protected:
    bool WithCurve() const override { return false; }
};

TEST_P(RebuildPropertyWithoutCurve, TheSceneIsTheSceneOfItsOwnTextReadBack) { RunSequence(); }

INSTANTIATE_TEST_SUITE_P(Seeds, RebuildPropertyWithoutCurve, testing::ValuesIn(PropertySeeds({1u, 2u})));

}  // namespace

namespace {

// The same sequences with ticks, steps of the knob and the Transform menu's dialogs among the
// actions, the players left where they stand between actions. After every action the scene equals
// the whole rebuild of the document as it stands (a tick's fast path gives what the rebuild gives);
// now and then the players go back to step 0 and the scene is compared with the text read back.
class TickAndTransformProperty : public RebuildProperty {
protected:
    void SetUp() override {
        RebuildProperty::SetUp();
        ui_ = std::make_unique<RecordingUserInterface>();
        for (const char* form : {TransformMenu::kTranslateForm, TransformMenu::kRotateForm, TransformMenu::kScaleForm,
                                 TransformMenu::kMirrorForm})
            ui_->OnDialog(form, [this, form] { return TransformFromDialog(form); });
    }
    void TearDown() override {
        ui_.reset();
        RebuildProperty::TearDown();
    }

    // A few ticks of one player.
    void Tick() {
        const auto player = Any(Doc().gPlayers);
        if (!player) return;
        for (int i = 0, ticks = 1 + int(Below(3)); i < ticks; ++i) player->Tick();
    }

    // The knob of one player dragged to a step.
    void Seek() {
        const auto player = Any(Doc().gPlayers);
        if (player) PlayerSeek::Seek(*player, int32_t(Below(size_t(player->Steps) + 1)));
    }

    // Some objects selected and listed, a centre, axis or mirror chosen with the element's
    // "Select", then OK in place or as images.
    void Transform() {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        DocumentContainer& d = Doc();
        SelectSome(d.gPoints, d.gSelPoints, int(Below(3)));
        SelectSome(d.gLines, d.gSelLines, int(Below(2)));
        SelectSome(d.gCircles, d.gSelCircles, int(Below(2)));
        SelectSome(d.gArcs, d.gSelArcs, int(Below(2)));
        SelectSome(d.gRegions, d.gSelRegions, int(Below(2)));
        generate_ = Chance(0.5);
        switch (Below(4)) {
            case 0: TransformMenu::Translation(); break;
            case 1: TransformMenu::Rotation(); break;
            case 2: TransformMenu::Scaling(); break;
            default: TransformMenu::Reflection(); break;
        }
    }

    // The element a rotation or reflection uses: a point, a line or (for a mirror) a polygon, taken
    // with the dialog's "Select".
    void SelectElement(bool polygons) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        DocumentContainer& d = Doc();
        const size_t kind = Below(polygons ? 3 : 2);
        if (kind == 0) SelectSome(d.gPoints, d.gSelPoints, 1);
        else if (kind == 1) SelectSome(d.gLines, d.gSelLines, 1);
        else SelectSome(d.gRegions, d.gSelRegions, 1);
    }

    template <class Dialog>
    bool Confirm(Dialog& dialog) {
        dialog.transformItself = !generate_;
        dialog.generateNew = generate_;
        dialog.Ok();
        return true;
    }

    bool TransformFromDialog(const std::string& form) {
        if (form == TransformMenu::kTranslateForm) {
            TranslateDialog dialog;
            dialog.SelectObjects();
            dialog.ChooseType(Chance(0.5) ? MoveType::Cartesian : MoveType::Polar);
            return Confirm(dialog);
        }
        if (form == TransformMenu::kScaleForm) {
            ScaleDialog dialog;
            dialog.SelectObjects();
            dialog.scale = Chance(0.5) ? "0.5" : "1.5";
            return Confirm(dialog);
        }
        if (form == TransformMenu::kRotateForm) {
            RotateDialog dialog;
            dialog.SelectObjects();
            dialog.angle = std::to_string(15 * int(1 + Below(12)));
            SelectElement(false);
            dialog.SelectCentreOrAxis();
            return Confirm(dialog);
        }
        MirrorDialog dialog;
        dialog.SelectObjects();
        SelectElement(true);
        dialog.SelectCentreOrAxis();
        return Confirm(dialog);
    }

    std::vector<Action> AllActions() {
        std::vector<Action> actions = RebuildProperty::AllActions();
        actions.push_back({"tick", 6, [this] { Tick(); }});
        actions.push_back({"seek", 3, [this] { Seek(); }});
        actions.push_back({"transform", 4, [this] { Transform(); }});
        return actions;
    }

    // 120 random actions with ticks, after each the scene compared with its whole rebuild, and now
    // and then at step 0 with its text read back.
    void RunSequence();

    std::unique_ptr<RecordingUserInterface> ui_;
    bool generate_ = false;
};

void TickAndTransformProperty::RunSequence() {
    const std::vector<Action> actions = AllActions();
    std::string done;
    for (int step = 0; step < 120; ++step) {
        Perform(Choose(actions), done);
        const ScenePlaces asItStands = PlacesDrawn();
        DerivationOrder::OfDocument().RederiveAll(false);
        ASSERT_EQ(FirstDifference(asItStands, PlacesDrawn()), "") << "against the whole rebuild after " << done;
        if (Chance(0.6)) continue;
        done += "(players at step 0) ";
        ResetPlayers();
        ASSERT_EQ(ReadBackDifference(), "") << done;
    }
}

TEST_P(TickAndTransformProperty, TheSceneIsItsWholeRebuildMidRunAndItsTextReadBackAtStepZero) { RunSequence(); }

INSTANTIATE_TEST_SUITE_P(Seeds, TickAndTransformProperty,
                         testing::ValuesIn(PropertySeeds({1u, 2u, 4u, 5u, 9u, 10u, 13u, 17u, 19u})));

// The same without a function curve: a tick takes its own path, not the whole rebuild.
class TickAndTransformPropertyWithoutCurve : public TickAndTransformProperty {
protected:
    bool WithCurve() const override { return false; }
};

TEST_P(TickAndTransformPropertyWithoutCurve, TheSceneIsItsWholeRebuildMidRunAndItsTextReadBackAtStepZero) {
    RunSequence();
}

INSTANTIATE_TEST_SUITE_P(Seeds, TickAndTransformPropertyWithoutCurve, testing::ValuesIn(PropertySeeds({1u, 2u})));

}  // namespace

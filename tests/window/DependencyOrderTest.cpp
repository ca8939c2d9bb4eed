// Everything built on what a change moved is placed again from what it is built on, in order, at
// once: a chain of lying points through a tick, a save mid-run read back, a drag of what a middle
// point of a crossing stands on, an undo mid-run, what stands on a pasted arc's centre, a circle
// turned into space; a document whose records make a cycle, which is saved without it and stays
// put over reopenings; and the order after commands adding objects, as one made anew.
#include "animation/PlayerTestSupport.h"
#include "annotations/MeasurementCommands.h"
#include "commands/CommandTestSupport.h"
#include "commands/EquidistantPointsDialog.h"
#include "commands/FigureConstructions.h"
#include "commands/IntersectionCommand.h"
#include "commands/LineConstructions.h"
#include "commands/PointConstructions.h"
#include "commands/SphereDialog.h"
#include "document/CycleCut.h"
#include "document/DerivationOrder.h"
#include "document/DocumentHistory.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "figures/CircleKind.h"
#include "graphs/CurveTestSupport.h"
#include "tools/CCreateCircle.h"
#include "tools/CCreateLine.h"
#include "tools/CCreatePoint.h"
#include "tools/ObjectPlacing.h"
#include "transform/RotateDialog.h"
#include "transform/TranslateDialog.h"
#include "window/AnimationCommands.h"
#include "window/ClipboardRecords.h"
#include "window/DynamicPointDialog.h"
#include "window/FunctionCurveDialog.h"
#include "window/ParameterDialog.h"
#include "window/PointPropertiesDialog.h"
#include "window/VisibilityCommands.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Reads an order's relations, so that an order that took added objects as they came can be
// compared with one made anew from the document.
class DerivationOrderProbe {
public:
    // One line per node, "kind ID: children" (each child once), sorted; a child the order puts
    // before its parent is marked.
    static std::vector<std::string> Relations(const DerivationOrder& order) {
        const auto name = [&](int32_t i) {
            const auto& node = order.nodes_[static_cast<size_t>(i)];
            return std::string(DerivationOrder::KindName(node.kind)) + " " + std::string(node.id);
        };
        std::vector<std::string> lines;
        for (size_t i = 0; i < order.nodes_.size(); ++i) {
            std::vector<std::string> children;
            order.children_.ForEach(i, [&](int32_t child) {
                const bool before = order.position_[static_cast<size_t>(child)] < order.position_[i];
                children.push_back(name(child) + (before ? " (placed before it)" : ""));
            });
            std::sort(children.begin(), children.end());
            children.erase(std::unique(children.begin(), children.end()), children.end());
            std::string line = name(static_cast<int32_t>(i)) + ":";
            for (const std::string& child : children) line += " " + child;
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static std::vector<std::string> RelationsMadeAnew() {
        DerivationOrder made;
        made.MakeCurrent();
        return Relations(made);
    }
    // How often the order was made from every record.
    static uint32_t Makings() { return DerivationOrder::OfDocument().makings_; }
};

namespace OrderTest {

// Figures made by the tools as the user makes them: a press on empty canvas makes a free point, a
// press on a figure a point lying on it, a press on a point takes that point.
class Sketch {
public:
    std::string Point(float x, float y) {
        CCreatePoint tool{settings};
        ToolTest::Press(tool, x, y);
        return Doc().gPoints.Item(Doc().gPoints.count())->ID;
    }
    // The segment from (x1, y1) to (x2, y2), with the IDs of its ends.
    std::string Segment(float x1, float y1, float x2, float y2) {
        CCreateLine tool{settings};
        ToolTest::Press(tool, x1, y1);
        ToolTest::Move(tool, x2, y2);
        ToolTest::Press(tool, x2, y2);
        return Doc().gLines.Item(Doc().gLines.count())->ID;
    }
    // The circle about (cx, cy) through (x, y).
    std::string Circle(float cx, float cy, float x, float y) {
        CCreateCircle tool{settings};
        ToolTest::Press(tool, cx, cy);
        ToolTest::Move(tool, x, y);
        ToolTest::Press(tool, x, y);
        const auto circle = Doc().gCircles.Item(Doc().gCircles.count());
        circle->RecordOutline();  // as drawn: presses on it find it by its outline
        return circle->ID;
    }

    ToolSettings settings;
};

std::shared_ptr<Position> PointOf(const std::string& id) { return Doc().gPoints.Item(id); }

// How far the point stands from the segment between the points a and b.
float OffSegment(const std::string& point, const std::string& a, const std::string& b) {
    const Position &p = *PointOf(point), &s = *PointOf(a), &e = *PointOf(b);
    const double dx = e.x - s.x, dy = e.y - s.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((p.x - s.x) * dx + (p.y - s.y) * dy) / length2, 0.0, 1.0) : 0.0;
    return float(std::hypot(p.x - (s.x + t * dx), p.y - (s.y + t * dy)));
}

// How far the point stands from the circle about the centre through the other point.
float OffCircle(const std::string& point, const std::string& centre, const std::string& through) {
    const Position &p = *PointOf(point), &c = *PointOf(centre), &t = *PointOf(through);
    return float(std::fabs(std::hypot(p.x - c.x, p.y - c.y) - std::hypot(t.x - c.x, t.y - c.y)));
}

// D is moved by a player; P lies on the segment DE, the circle about F passes through P, Q lies on
// that circle and S on the segment QG.
struct LyingChain {
    std::string d, e, p, f, q, g, s;

    static LyingChain Make(Sketch& sketch) {
        LyingChain c;
        const std::string de = sketch.Segment(0, 0, 6, 0);
        c.d = Doc().gLines.Item(de)->pBegin->ID;
        c.e = Doc().gLines.Item(de)->pEnd->ID;
        c.p = sketch.Point(3, 0);
        c.f = sketch.Point(3, 3);
        sketch.Circle(3, 3, 3, 0);
        c.q = sketch.Point(6, 3);
        const std::string qg = sketch.Segment(6, 3, 10, 7);
        c.g = Doc().gLines.Item(qg)->pEnd->ID;
        c.s = sketch.Point(8, 5);
        return c;
    }

    void ExpectOnHosts(const char* when) const {
        EXPECT_LT(OffSegment(p, d, e), 1e-4f) << "P on DE " << when;
        EXPECT_LT(OffCircle(q, f, p), 1e-4f) << "Q on the circle " << when;
        EXPECT_LT(OffSegment(s, q, g), 1e-4f) << "S on QG " << when;
    }
};

class DependencyOrder : public CommandTest::ConstructionTest {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // The chain with a player taking D up by 3 over 6 steps and back, read back from its text.
    std::shared_ptr<CPlayer> AddChainAndPlayer() {
        chain_ = LyingChain::Make(sketch_);
        chain_.ExpectOnHosts("as built");
        const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::ReverseRepeat, 6);
        PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {chain_.d}, 0, 3);
        DocumentIO::PushUndo();
        Reopen();
        return Doc().gPlayers.Item(player->ID);
    }

    Sketch sketch_;
    LyingChain chain_;
};

TEST_F(DependencyOrder, EveryTickKeepsAChainOfLyingPointsOnTheirHosts) {
    const auto player = AddChainAndPlayer();
    const Position start = *PointOf(chain_.s);
    for (int tick = 1; tick <= 5; ++tick) {
        player->Step1();
        chain_.ExpectOnHosts(("after tick " + std::to_string(tick)).c_str());
    }
    EXPECT_GT(std::hypot(PointOf(chain_.s)->x - start.x, PointOf(chain_.s)->y - start.y), 0.1f) << "S moved";
}

// A dialog moving the point a player moves, the player at step 0, moves where the run starts: the
// change is a step of Undo and is written, not hidden by the text written at step 0.
TEST_F(DependencyOrder, ADialogMovingAPointOfAPlayerAtStepZeroIsKept) {
    AddChainAndPlayer();
    const size_t snapshots = Doc().undo.gUndoNum();
    Doc().gEditMode = 1;
    Doc().gEditID = chain_.d;
    PointPropertiesDialog dialog;
    dialog.Form_Load();
    dialog.XText = "-2";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);

    Reopen();
    EXPECT_EQ(PointOf(chain_.d)->x, -2.0f);
    chain_.ExpectOnHosts("read back");
}

// The chain and a point C on the curve y = x/2, saved at step 2 of the player and opened again.
TEST_F(DependencyOrder, AFileSavedMidRunReadsBackWithEveryLyingPointOnItsHost) {
    CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-8", "-2", 40));
    const std::string c = sketch_.Point(-5, -2.5f);
    ASSERT_EQ(PointOf(c)->ptype, PointKind::OnObject);
    const auto player = AddChainAndPlayer();
    player->Step1();
    player->Step1();
    chain_.ExpectOnHosts("at step 2");
    QTemporaryDir dir;
    const std::string path = dir.filePath("midrun.qzl").toStdString();

    ASSERT_TRUE(DocumentIO::SaveFile(path));
    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);

    chain_.ExpectOnHosts("read back");
    EXPECT_NEAR(PointOf(c)->y, PointOf(c)->x / 2, 1e-4f) << "C on the curve read back";
}

// The segments AB (y = x) and CD (x = 0) cross at X; M halves X and P(6, 6). CD dragged to the right
// by half a unit a move takes X along y = x, and M with it at every move, not a move later.
TEST_F(DependencyOrder, AMiddlePointOfACrossingFollowsEveryMoveOfADrag) {
    const std::string ab = sketch_.Segment(-4, -4, 4, 4);
    const std::string cd = sketch_.Segment(0, -4, 0, 4);
    CommandTest::SelectLine(ab);
    CommandTest::SelectLine(cd);
    IntersectionCommand::IntersectionPoint();
    const auto crossing = ToolTest::PointAt(Doc().gPoints.count());
    CommandTest::SelectNothing();
    const std::string p = sketch_.Point(6, 6);
    CommandTest::SelectPoints({crossing->ID.c_str(), p.c_str()});
    PointConstructions::MiddlePoint();
    const auto middle = ToolTest::PointAt(Doc().gPoints.count());
    CommandTest::SelectNothing();
    SelectTest::ExpectAt(*middle, 3, 3, 0, 1e-4f);

    Press(0, -2);
    for (const float x : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(x);
        MoveTo(x, -2);
        SelectTest::ExpectAt(*crossing, x, x, 0, 1e-4f);
        SelectTest::ExpectAt(*middle, (x + 6) / 2, (x + 6) / 2, 0, 1e-4f);
    }
    Release();
}

// How far the point stands from the ray from a through b.
float OffRay(const std::string& point, const std::string& a, const std::string& b) {
    const Position &p = *PointOf(point), &s = *PointOf(a), &e = *PointOf(b);
    const double dx = e.x - s.x, dy = e.y - s.y, length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::max(((p.x - s.x) * dx + (p.y - s.y) * dy) / length2, 0.0) : 0.0;
    return float(std::hypot(p.x - (s.x + t * dx), p.y - (s.y + t * dy)));
}

// D is moved by a player; the arc about D from E to F carries P, the circle about P through Q carries
// Z, and J lies on the ray from Z through W. Two ticks in, a command records a snapshot; after a
// second one, Undo reads the first back, at step 0 as every reading is: everything on its host.
TEST_F(DependencyOrder, AnUndoToASnapshotTakenMidRunPutsEveryLyingPointOnItsHost) {
    const std::string d = sketch_.Point(0, 0), e = sketch_.Point(4, 0), f = sketch_.Point(0, 4);
    CommandTest::SelectPoints({e.c_str(), d.c_str(), f.c_str()});
    FigureConstructions::CircularArc();
    CommandTest::SelectNothing();
    const std::string p = sketch_.Point(4 * std::cos(0.5f), 4 * std::sin(0.5f));
    ASSERT_EQ(PointOf(p)->ptype, PointKind::OnObject);
    const std::string q = sketch_.Point(5, 5);
    sketch_.Circle(PointOf(p)->x, PointOf(p)->y, 5, 5);
    const float r = std::hypot(5 - PointOf(p)->x, 5 - PointOf(p)->y);
    const std::string z = sketch_.Point(PointOf(p)->x - r, PointOf(p)->y);
    ASSERT_EQ(PointOf(z)->ptype, PointKind::OnObject);
    sketch_.settings.gLT = LineShape::Ray;
    const std::string ray = sketch_.Segment(PointOf(z)->x, PointOf(z)->y, PointOf(z)->x, -4);
    const std::string w = Doc().gLines.Item(ray)->pEnd->ID;
    const std::string j = sketch_.Point(PointOf(z)->x, -6);
    ASSERT_EQ(PointOf(j)->ptype, PointKind::OnObject);
    const auto player = PlayerTest::AddPlayer(Doc().TakeNextID("AC"), RunMode::NormalRepeat, 6);
    PlayerTest::AddTranslation(*player, Doc().TakeNextID("AN"), {d}, 3, -1);
    DocumentIO::PushUndo();
    Reopen();
    const auto running = Doc().gPlayers.Item(player->ID);
    running->Step1();
    running->Step1();
    VisibilityCommands::ToggleAllLabels();
    VisibilityCommands::ToggleAllLabels();

    ASSERT_TRUE(DocumentIO::Undo());

    EXPECT_LT(OffCircle(p, d, e), 1e-4f) << "P on the arc";
    EXPECT_LT(OffCircle(z, p, q), 1e-4f) << "Z on the circle";
    EXPECT_LT(OffRay(j, z, w), 1e-4f) << "J on the ray";
}

// A ray begun on W when a command records a snapshot: Undo to that snapshot gives the ray from W to
// W as the first press left it, whose both ends follow W dragged, as its text read back has them.
TEST_F(DependencyOrder, AFigureInProgressTakenBackByUndoFollowsItsPointAtBothEnds) {
    const std::string w = sketch_.Point(1, 1);
    sketch_.settings.gLT = LineShape::Ray;
    CCreateLine tool{sketch_.settings};
    ToolTest::Press(tool, 1, 1);
    VisibilityCommands::ToggleAllLabels();
    ToolTest::Move(tool, 5, 2);
    ToolTest::Press(tool, 5, 2);
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_EQ(Doc().gLines.count(), 1);
    const auto ray = Doc().gLines.Item(1);
    ASSERT_EQ(ray->pBegin->ID, w);
    ASSERT_EQ(ray->pEnd->ID, w);

    Press(1, 1);
    MoveTo(2, 3);
    Release();

    SelectTest::ExpectAt(*PointOf(w), 2, 3, 0, 1e-4f);
    SelectTest::ExpectAt(*ray->pBegin, 2, 3, 0, 1e-4f);
    SelectTest::ExpectAt(*ray->pEnd, 2, 3, 0, 1e-4f);
}

// A curve made in its dialog over -4..4.
std::shared_ptr<CFunCurve> CurveFromDialog(const std::string& expression) {
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = expression;
    dialog.minU = "-4";
    dialog.maxU = "4";
    dialog.stepsU = "40";
    EXPECT_TRUE(dialog.Ok());
    return Doc().gFunCurves.Item(Doc().gFunCurves.count());
}

// A parameter running from 1 to 3 on a new player of its own; the player.
std::shared_ptr<CPlayer> AddParameter(const char* name) {
    const std::string player = AnimationCommands::NewPlayer();
    ParameterDialog parameter;
    parameter.Form_Load();
    parameter.player = player;
    parameter.name = name;
    parameter.minimum = "1";
    parameter.maximum = "3";
    EXPECT_TRUE(parameter.Ok());
    return Doc().gPlayers.Item(player);
}

// Steps the player of a parameter made by AddParameter: the point stays on y = parameter * x at every tick.
void ExpectOnLineThroughTheOriginAtEveryTick(CPlayer& player, const std::string& point, int ticks) {
    const auto parameter = player.anis(1);
    ASSERT_NE(parameter, nullptr) << "the parameter was not made";
    for (int tick = 1; tick <= ticks; ++tick) {
        SCOPED_TRACE(tick);
        player.Step1();
        ASSERT_GT(parameter->RangeTo2, 1);
        EXPECT_NEAR(PointOf(point)->y, parameter->RangeTo2 * PointOf(point)->x, 1e-3f);
    }
}

void EditCurve(const std::string& id, const std::string& expression) {
    Doc().gEditMode = 1;
    Doc().gEditID = id;
    FunctionCurveDialog dialog;
    dialog.Form_Load();
    dialog.expression = expression;
    ASSERT_TRUE(dialog.Ok());
}

// C on y = x/2; the curve made y = x in its dialog, taken back by Undo, brought again by Redo, and a
// copy of the segment AB pasted: C is on the curve as it stands after each.
TEST_F(DependencyOrder, APointOnACurveFollowsItsDialogUndoRedoAndAPaste) {
    const auto curve = CurveFromDialog("x/2");
    const std::string c = sketch_.Point(2, 1);
    ASSERT_EQ(PointOf(c)->ptype, PointKind::OnObject);
    CommandTest::SelectLine(sketch_.Segment(-3, 4, -1, 5));
    const std::string copied = EditCommands::CopyText();
    CommandTest::SelectNothing();
    const auto expectOn = [&](float slope, const char* when) {
        EXPECT_NEAR(PointOf(c)->y, slope * PointOf(c)->x, 1e-3f) << when;
    };

    EditCurve(curve->ID, "x");
    expectOn(1, "after the dialog");
    ASSERT_TRUE(DocumentIO::Undo());
    expectOn(0.5f, "after Undo");
    ASSERT_TRUE(DocumentIO::Redo());
    expectOn(1, "after Redo");
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(EditCommands::Paste(copied));
    expectOn(0.5f, "after a paste");
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    expectOn(0.5f, "after the paste's Undo and Redo");
}

// The parameter a goes from 1 to 3 over the run; C on y = a*x goes with the curve at every tick.
TEST_F(DependencyOrder, APointOnACurveOfAParameterStaysOnItWhileThePlayerRuns) {
    const auto running = AddParameter("a");
    CurveFromDialog("a*x");
    const std::string c = sketch_.Point(2, 2);
    ASSERT_EQ(PointOf(c)->ptype, PointKind::OnObject);
    ExpectOnLineThroughTheOriginAtEveryTick(*running, c, 6);
}

// P runs along the segment AB; L lies on the segment CP, which ends at P, at every step.
TEST_F(DependencyOrder, APointOnASegmentEndingAtAPointOnAPathStaysOnItAtEveryStep) {
    const std::string ab = sketch_.Segment(0, 0, 9, 0);
    const std::string p = sketch_.Point(-3, 2);
    const std::string cp = sketch_.Segment(0, 4, -3, 2);
    const std::string c = Doc().gLines.Item(cp)->pBegin->ID;
    ASSERT_EQ(Doc().gLines.Item(cp)->pEnd->ID, p);
    const std::string l = sketch_.Point(-1.5f, 3);
    ASSERT_EQ(PointOf(l)->ptype, PointKind::OnObject);
    DynamicPointDialog dialog;
    dialog.Form_Load();
    dialog.player = AnimationCommands::NewPlayer();
    dialog.dynamicPoint = p;
    dialog.path = ab;
    ASSERT_TRUE(dialog.Ok());
    const auto player = Doc().gPlayers.Item(dialog.player);
    for (int tick = 1; tick <= 8; ++tick) {
        SCOPED_TRACE(tick);
        player->Step1();
        EXPECT_NEAR(PointOf(p)->y, 0, 1e-4f) << "P on AB";
        EXPECT_LT(OffSegment(l, c, p), 1e-4f) << "L on CP";
    }
}

// A hand-edited document whose records make a cycle: the record of one object names one built on it.
struct CycleCase {
    const char* what;
    // Builds the document and gives the IDs of the objects in the cycle, the edited one first, and
    // the ID its record names in place of the other's.
    std::function<std::vector<std::string>(Sketch&, std::string&)> build;
};

// The text with the ID replaced by another in the record of the object.
std::string EditedRecord(const std::string& text, const std::string& object, const std::string& from,
                         const std::string& to) {
    const size_t begin = text.find(";;" + object + " ") + 2;
    const size_t end = text.find(";;", begin);
    std::string record = text.substr(begin, end - begin);
    for (size_t at = record.find(from); at != std::string::npos; at = record.find(from, at + to.size()))
        record.replace(at, from.size(), to);
    return text.substr(0, begin) + record + text.substr(end);
}

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The point given the coordinates (x, y) in its property dialog.
void MoveInItsDialog(const std::string& id, float x, float y) {
    Doc().gEditMode = 1;
    Doc().gEditID = id;
    PointPropertiesDialog dialog;
    dialog.Form_Load();
    dialog.XText = std::to_string(x);
    dialog.YText = std::to_string(y);
    dialog.Ok();
}

// Whether the text holds the name as a word of its own.
bool NamedIn(const std::string& text, const std::string& name) {
    const auto isNamePart = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_'; };
    for (size_t at = text.find(name); !name.empty() && at != std::string::npos; at = text.find(name, at + 1)) {
        const size_t end = at + name.size();
        if ((at == 0 || !isNamePart(text[at - 1])) && (end == text.size() || !isNamePart(text[end]))) return true;
    }
    return false;
}

// M1 the middle of A and B, M2 that of M1 and C; M1's record naming M2 in place of B makes the cycle.
std::vector<std::string> MiddlePointsOfEachOther(Sketch& sketch, std::string& named) {
    const std::string a = sketch.Point(0, 0), b = sketch.Point(4, 0), c = sketch.Point(0, 4);
    CommandTest::SelectPoints({a.c_str(), b.c_str()});
    PointConstructions::MiddlePoint();
    const std::string m1 = ToolTest::PointAt(Doc().gPoints.count())->ID;
    CommandTest::SelectNothing();
    CommandTest::SelectPoints({m1.c_str(), c.c_str()});
    PointConstructions::MiddlePoint();
    const std::string m2 = ToolTest::PointAt(Doc().gPoints.count())->ID;
    CommandTest::SelectNothing();
    named = b;
    return {m1, m2};
}

TEST_F(DependencyOrder, ADocumentWhoseRecordsMakeACycleIsReadWithTheCycleBrokenAndAMessage) {
    // A further edit of one record (object, ID named, ID named instead), made before the cycle's.
    std::array<std::string, 3> builtOn;
    const CycleCase cases[] = {
        {"two middle points each naming the other", &MiddlePointsOfEachOther},
        // X, made first, the middle of A and M2; M1 the middle of A and M2, M2 that of M1 and B:
        // the first object left over is X, which is built on the cycle but not on it.
        {"the first object left over built on the cycle",
         [&builtOn](Sketch& sketch, std::string& named) {
             const std::string a = sketch.Point(0, 0), b = sketch.Point(4, 0), c = sketch.Point(0, 4);
             const auto middle = [](const std::string& p, const std::string& q) {
                 CommandTest::SelectPoints({p.c_str(), q.c_str()});
                 PointConstructions::MiddlePoint();
                 CommandTest::SelectNothing();
                 return ToolTest::PointAt(Doc().gPoints.count())->ID;
             };
             const std::string x = middle(a, b), m1 = middle(a, c), m2 = middle(m1, b);
             builtOn = {x, b, m2};
             named = c;
             return std::vector<std::string>{m1, m2};
         }},
        {"a segment ending at a point lying on it",
         [](Sketch& sketch, std::string& named) {
             const std::string ab = sketch.Segment(0, 0, 4, 0);
             named = Doc().gLines.Item(ab)->pEnd->ID;
             return std::vector<std::string>{ab, sketch.Point(2, 0)};
         }},
    };
    QTemporaryDir dir;
    for (const CycleCase& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().Reset();
        std::string named;
        const std::vector<std::string> cycle = c.build(sketch_, named);
        std::vector<std::string> names = cycle;
        for (const std::string& id : cycle)
            names.push_back(Doc().gPoints.Contains(id) ? PointOf(id)->PLabel : Doc().gLines.Item(id)->LLabel);
        const std::string path = dir.filePath("cycle.qzl").toStdString();
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        const std::string saved = FileText(path);
        std::string text = EditedRecord(saved, cycle[0], named, cycle[1]);
        if (!builtOn[0].empty()) text = EditedRecord(text, builtOn[0], builtOn[1], builtOn[2]);
        builtOn = {};
        ASSERT_NE(text, saved);
        std::ofstream(path, std::ios::binary) << text;
        ui.messages.clear();

        DocumentIO::OpenFile(path);

        EXPECT_EQ(ui.messages.size(), 1u);
        const std::string prompt = ui.messages.empty() ? "" : ui.messages[0].prompt;
        EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& name) {
            return NamedIn(prompt, name);
        })) << prompt;
        // The break is a repair the file does not hold: Save asks for a name.
        EXPECT_EQ(Doc().files.path, "");
        EXPECT_TRUE(Doc().files.modified);
        // Saved, the document holds no cycle: opened again, round after round, it opens as written,
        // tied and unmarked, and everything stays where the first opening put it.
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        const std::string placed = FileText(path);
        for (int round = 2; round <= 4; ++round) {
            ui.messages.clear();
            EXPECT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened) << "round " << round;
            for (const auto& message : ui.messages) ADD_FAILURE() << "round " << round << ": " << message.prompt;
            EXPECT_EQ(Doc().files.path, path);
            EXPECT_FALSE(Doc().files.modified);
            ASSERT_TRUE(DocumentIO::SaveFile(path));
            EXPECT_EQ(FileText(path), placed) << "round " << round;
        }
        // A change, its undo push and Undo re-derive the document without looping.
        const auto first = ToolTest::PointAt(1);
        MoveInItsDialog(first->ID, first->x + 1, first->y);
        EXPECT_TRUE(DocumentIO::Undo());
    }
}

// The record of the object in the text; empty when it holds none.
std::string RecordOf(const std::string& text, const std::string& object) {
    const size_t at = text.find(";;" + object + " ");
    if (at == std::string::npos) return {};
    const size_t begin = at + 2;
    return text.substr(begin, text.find(";;", begin) - begin);
}

// A read cycle is cut at its first step that can lose its reference: the steps a walk from outside
// the cycle meets before it (a segment's own end, which it cannot stand without) keep theirs, and
// every other reference in the document stays.
TEST_F(DependencyOrder, AReadCycleIsCutAtItsFirstStepThatCanLoseItsReference) {
    // A reference: the record of the object names the other object.
    struct Naming {
        std::string object, named;
    };
    struct Edited {
        std::string text;
        std::vector<Naming> dropped, kept;
    };
    struct Case {
        const char* what;
        std::function<Edited(Sketch&)> build;
    };
    const Case cases[] = {
        // X and P lie on AB, whose record names P in place of its end B: the walk from X meets AB
        // first, whose end P cannot go; P's host can.
        {"a segment ending at a point lying on it, met from another point on it",
         [](Sketch& sketch) {
             const std::string ab = sketch.Segment(0, 0, 4, 0), b = Doc().gLines.Item(ab)->pEnd->ID;
             const std::string x = sketch.Point(1, 0), p = sketch.Point(3, 0);
             return Edited{EditedRecord(DocumentIO::GetUndoVar(), ab, b, p), {{p, ab}}, {{ab, p}, {x, ab}}};
         }},
        // X and C lie on the sphere about C through R (their records name it in place of the
        // segment AB they lay on): the walk from X meets the sphere first, which loses its centre.
        {"a sphere about a point lying on it, met from another point on it",
         [](Sketch& sketch) {
             const std::string ab = sketch.Segment(0, 0, 6, 0);
             const std::string x = sketch.Point(1, 0), c = sketch.Point(3, 0), r = sketch.Point(3, 3);
             SphereDialog dialog;
             dialog.centrePoint = c;
             dialog.spherePoint = r;
             EXPECT_TRUE(dialog.Ok());
             const std::string sphere = Doc().gSpheres.Item(1)->ID;
             const std::string text = EditedRecord(EditedRecord(DocumentIO::GetUndoVar(), x, ab, sphere), c, ab, sphere);
             return Edited{text, {{sphere, c}}, {{c, sphere}, {x, sphere}, {sphere, r}}};
         }},
    };
    QTemporaryDir dir;
    const std::string path = dir.filePath("cycle.qzl").toStdString();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Doc().Reset();
        const Edited edited = c.build(sketch_);
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(path, edited.text, reason)) << reason;
        ui.messages.clear();

        DocumentIO::OpenFile(path);

        EXPECT_EQ(ui.messages.size(), 1u);
        const std::string read = DocumentIO::GetUndoVar();
        for (const Naming& n : edited.dropped)
            EXPECT_FALSE(NamedIn(RecordOf(read, n.object), n.named)) << n.object << " still names " << n.named;
        for (const Naming& n : edited.kept)
            EXPECT_TRUE(NamedIn(RecordOf(read, n.object), n.named)) << n.object << " no longer names " << n.named;
        // No cycle is left: saved, the document opens with no message.
        ASSERT_TRUE(DocumentIO::SaveFile(path));
        ui.messages.clear();
        EXPECT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
        for (const auto& message : ui.messages) ADD_FAILURE() << "reopened: " << message.prompt;
    }
}

// A step from a function curve to a point lying on it is cut on both sides: the point's host and the
// curve's list of lying points. (No reading makes such a cycle, since a curve stands on notes only:
// the step is given to the cut directly, followed by the step back.)
TEST_F(DependencyOrder, AStepFromACurveToItsLyingPointIsCutOnBothSides) {
    const auto curve = CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x/2", "-4", "4", 40));
    const auto p = PointOf(sketch_.Point(2, 1));
    ASSERT_EQ(curve->StruPNum(), 1);
    ASSERT_EQ(p->Parent(1), curve->ID);
    using Kind = OrderedKind;
    const std::vector<DerivationOrder::Link> cycle = {
        {Kind::Point, p.get(), p->ID, Kind::FunCurve, curve.get(), curve->ID},
        {Kind::FunCurve, curve.get(), curve->ID, Kind::Point, p.get(), p->ID},
    };

    EXPECT_TRUE(CycleCut::Cut(cycle));

    EXPECT_EQ(curve->StruPNum(), 0);
    EXPECT_EQ(p->ParentNum, 0);
}

// The order belongs to its document: a reset forgets the cycle the old one broke, and a document
// moved out and back finds its order as it left it, not one made for another document in between.
TEST_F(DependencyOrder, ANewOrResetDocumentSharesNoOrderStateWithAnotherOne) {
    std::string named;
    const std::vector<std::string> cycle = MiddlePointsOfEachOther(sketch_, named);
    ASSERT_TRUE(DocumentIO::OpenUnRe(EditedRecord(DocumentIO::GetUndoVar(), cycle[0], named, cycle[1])));
    ASSERT_FALSE(DerivationOrder::OfDocument().CycleBreaks().empty());
    Doc().Reset();
    EXPECT_TRUE(DerivationOrder::OfDocument().CycleBreaks().empty()) << "after a reset";

    sketch_.Segment(0, 0, 4, 0);
    sketch_.Point(2, 0);
    DerivationOrder::OfDocument().RederiveAll(false);
    DocumentContainer live = std::move(Doc());
    Doc() = DocumentContainer();
    sketch_.Point(1, 1);
    DerivationOrder::OfDocument().RederiveAll(false);
    Doc() = std::move(live);
    static int placed;
    placed = 0;
    DerivationOrder::Register(OrderedKind::Point, [](void*, const RederiveRun&) { ++placed; });
    DerivationOrder::OfDocument().RederiveChanged(ChangedObjects());
    ObjectPlacing::Register();
    EXPECT_EQ(placed, 0) << "points placed by a push that changed and added nothing";
}

// The placing functions registered at start belong to the process: a container made afterwards
// places what is built on a moved point without another call.
TEST_F(DependencyOrder, AContainerMadeAfterTheStartUpCallPlacesItsObjects) {
    DocumentContainer live = std::move(Doc());
    Doc() = DocumentContainer();
    const std::string a = sketch_.Point(0, 0), b = sketch_.Point(4, 0);
    CommandTest::SelectPoints({a.c_str(), b.c_str()});
    PointConstructions::MiddlePoint();
    const std::string middle = ToolTest::PointAt(Doc().gPoints.count())->ID;
    CommandTest::SelectNothing();
    MoveInItsDialog(b, 8, 2);
    SelectTest::ExpectAt(*PointOf(middle), 4, 1, 0, 1e-4f);
    Doc() = std::move(live);
}

// The parameters a and b, each with a player; C on y = a*x. The curve made y = b*x in its dialog
// (nothing added or removed), b's player run: C goes with the curve at every tick.
TEST_F(DependencyOrder, APointOnACurveEditedToNameAnotherParameterFollowsThatOnesPlayer) {
    AddParameter("a");
    const auto b = AddParameter("b");
    const auto curve = CurveFromDialog("a*x");
    const std::string c = sketch_.Point(2, 2);
    ASSERT_EQ(PointOf(c)->ptype, PointKind::OnObject);
    EditCurve(curve->ID, "b*x");
    ExpectOnLineThroughTheOriginAtEveryTick(*b, c, 4);
}

// The parameter k runs from 1 to 3; C on y = K*x, whose name differs in case, goes with it.
TEST_F(DependencyOrder, APointOnACurveFollowsAParameterNamedInAnotherCase) {
    const auto running = AddParameter("k");
    CurveFromDialog("K*x");
    const std::string c = sketch_.Point(2, 2);
    ASSERT_EQ(PointOf(c)->ptype, PointKind::OnObject);
    ExpectOnLineThroughTheOriginAtEveryTick(*running, c, 4);
}

// The circle about O through (2, 0) translated by (5, 0) as an image; M halves the image's centre
// and P (5, 4). O dragged right: the image's centre and M follow at every move of the drag.
TEST_F(DependencyOrder, WhatIsBuiltOnATransformedCirclesCentreFollowsEveryDragStep) {
    const std::string circle = sketch_.Circle(0, 0, 2, 0);
    TranslateDialog translate;
    translate.objects = {circle};
    translate.firstValue = "5";
    translate.secondValue = "0";
    ASSERT_TRUE(translate.Ok());
    const auto image = Doc().gCircles.Item(Doc().gCircles.count());
    ASSERT_NE(image->ID, circle);
    const std::string centre = image->StoredPCenter()->ID;
    const std::string p = sketch_.Point(5, 4);
    CommandTest::SelectPoints({centre.c_str(), p.c_str()});
    PointConstructions::MiddlePoint();
    const auto middle = ToolTest::PointAt(Doc().gPoints.count());
    CommandTest::SelectNothing();
    SelectTest::ExpectAt(*middle, 5, 2, 0, 1e-4f);

    Press(0, 0);
    for (const float x : {0.5f, 1.0f, 1.5f}) {
        SCOPED_TRACE(x);
        MoveTo(x, 0);
        SelectTest::ExpectAt(*PointOf(centre), x + 5, 0, 0, 1e-4f);
        SelectTest::ExpectAt(*middle, (x + 10) / 2, 2, 0, 1e-4f);
    }
    Release();
}

// M halves A and B; with the order made, M is swapped for a new middle point of A and B: every
// collection counts as many objects as before, and the new point follows B all the same.
TEST_F(DependencyOrder, TheOrderIsMadeAgainWhenAnObjectIsSwappedForAnotherOfItsKind) {
    const std::string a = sketch_.Point(0, 0), b = sketch_.Point(4, 0);
    CommandTest::SelectPoints({a.c_str(), b.c_str()});
    PointConstructions::MiddlePoint();
    const std::string m = ToolTest::PointAt(Doc().gPoints.count())->ID;
    CommandTest::SelectNothing();
    DerivationOrder::OfDocument().RederiveAll(false);
    const auto old = PointOf(m);  // held, so that the new point cannot take its address
    Doc().gPoints.Remove(m);
    const auto swapped = SelectTest::AddConstructed(Doc().TakeNextID("PT"), PointKind::Middle, a, b);
    swapped->Para1 = 2;
    swapped->Pos = 1;
    swapped->SetCoordinates(9, 9, 0);
    MoveInItsDialog(b, 8, 2);
    SelectTest::ExpectAt(*swapped, 4, 1, 0, 1e-4f);
}

// The arc about D from E (4, 0) to F (0, 4) carries a plain lying point P, then three equal parts'
// division points. F moved to (-4, 0): the division points stand at 60 and 120 degrees.
TEST_F(DependencyOrder, AnArcsDivisionPointsAfterAPlainLyingPointAreRespacedEvenly) {
    const std::string d = sketch_.Point(0, 0), e = sketch_.Point(4, 0), f = sketch_.Point(0, 4);
    CommandTest::SelectPoints({e.c_str(), d.c_str(), f.c_str()});
    FigureConstructions::CircularArc();
    CommandTest::SelectNothing();
    const auto arc = Doc().gArcs.Item(Doc().gArcs.count());
    const std::string p = sketch_.Point(4 * std::cos(0.3f), 4 * std::sin(0.3f));
    ASSERT_EQ(PointOf(p)->ptype, PointKind::OnObject);
    CommandTest::SelectArc(arc->ID);
    EquidistantPointsDialog divide;
    ASSERT_TRUE(divide.Ok());
    CommandTest::SelectNothing();
    ASSERT_EQ(arc->StruPNum, 3);
    ASSERT_EQ(arc->StruP(1)->ID, p);
    const std::string first = arc->StruP(2)->ID, second = arc->StruP(3)->ID;

    MoveInItsDialog(f, -4, 0);

    const float r = 4, third = 3.14159265f / 3;
    SelectTest::ExpectAt(*PointOf(first), r * std::cos(third), r * std::sin(third), 0, 1e-3f);
    SelectTest::ExpectAt(*PointOf(second), r * std::cos(2 * third), r * std::sin(2 * third), 0, 1e-3f);
}

// The arc on the circle about A from P to Q, copied and pasted alone: the copy stands on copies of
// P, Q and A, on the circle itself, and puts its centre A' at A. M halves A' and B. A moved in its
// dialog takes A' along, and M with it.
TEST_F(DependencyOrder, WhatIsBuiltOnThePastedCentreOfAnArcOnACircleFollowsTheCircle) {
    const std::string circle = sketch_.Circle(0, 0, 4, 0);
    const std::string a = Doc().gCircles.Item(circle)->StoredPCenter()->ID;
    const std::string p = sketch_.Point(0, 4), q = sketch_.Point(-4, 0);
    ASSERT_EQ(PointOf(p)->ptype, PointKind::OnObject);
    ASSERT_EQ(PointOf(q)->ptype, PointKind::OnObject);
    CommandTest::SelectPoints({p.c_str(), q.c_str()});
    CommandTest::SelectCircle(circle);
    FigureConstructions::ArcOnCircle();
    CommandTest::SelectNothing();
    CommandTest::SelectArc(Doc().gArcs.Item(Doc().gArcs.count())->ID);
    ASSERT_TRUE(EditCommands::Paste(EditCommands::CopyText()));
    CommandTest::SelectNothing();
    const auto pasted = Doc().gArcs.Item(Doc().gArcs.count());
    ASSERT_EQ(pasted->LKID3, circle);
    const std::string centre = pasted->StoredCenter()->ID;
    ASSERT_NE(centre, a);
    const std::string b = sketch_.Point(6, 6);
    CommandTest::SelectPoints({centre.c_str(), b.c_str()});
    PointConstructions::MiddlePoint();
    const std::string m = ToolTest::PointAt(Doc().gPoints.count())->ID;
    CommandTest::SelectNothing();
    SelectTest::ExpectAt(*PointOf(m), 3, 3, 0, 1e-4f);

    MoveInItsDialog(a, 2, -2);

    SelectTest::ExpectAt(*PointOf(centre), 2, -2, 0, 1e-4f);
    SelectTest::ExpectAt(*PointOf(m), 4, 2, 0, 1e-4f);
}

// The circle about M through P, M lifted off the plane z = 0 the circle is drawn in, turned by 90
// degrees about the x axis as a new circle: made, derived again and read back, the image is the
// drawn circle turned, about (0, 0, 2), not about M's image (0, -1, 2).
TEST_F(DependencyOrder, ACircleTurnedAboutALineIsItsDrawnSourceTurnedThoughItsCentreLiesOffItsPlane) {
    ToolTest::AddPoint("PT0001", 0, 0, 0, "O");
    ToolTest::AddPoint("PT0002", 1, 0, 0, "X");
    ToolTest::AddLine("LN0003", "PT0001", "PT0002");
    ToolTest::AddPoint("PT0004", 0, 2, 1, "M");
    ToolTest::AddPoint("PT0005", 1, 2, 0, "P");
    ToolTest::AddCircle("CR0006", "PT0004", "PT0005");
    DocumentIO::ResetUndo();
    RotateDialog turn;
    turn.objects = {"CR0006"};
    turn.angle = "90";
    turn.centreOrAxis = " LN0003";
    turn.transformItself = false;
    turn.generateNew = true;
    ASSERT_TRUE(turn.Ok());
    const auto image = [] { return Doc().gCircles.Item(Doc().gCircles.count()); };
    ASSERT_EQ(image()->CType, CircleKind::Spatial);
    SelectTest::ExpectAt(*PointOf(image()->PCircleR3()->ID), 0, -1, 2, 1e-4f);
    const auto expectTurned = [&](const char* when) {
        SCOPED_TRACE(when);
        SelectTest::ExpectAt(*image()->PCircleR3(), 0, 0, 2, 1e-4f);
        SelectTest::ExpectAt(*image()->PCircleR2, 0, 0, 2, 1e-4f);
        SelectTest::ExpectAt(*image()->PCircleR, 0, 1, 2, 1e-4f);
    };
    expectTurned("as made");
    DerivationOrder::OfDocument().RederiveAll(false);
    expectTurned("derived again");
    Reopen();
    expectTurned("read back");
    DerivationOrder::OfDocument().RederiveAll(false);
    expectTurned("read back and derived again");
}

// Commands adding objects to a document whose order is made: A (0, 0), B (4, 0), C (1, 3),
// D (1, -1), the segments AB and CD. Objects built only on older ones by their IDs join the order as
// they come; the others have it made again. Either way it holds the relations a making gives.
struct Addition {
    const char* name;
    void (*run)(Sketch& sketch);
    bool joins;                 // the order takes the new objects without being made again
    void (*before)() = nullptr;  // a change first, its order made before the objects are added
};

// The distance of A and B, a note the next row's curve names.
void AddDistanceNote() {
    CommandTest::SelectPoints({"PT0001", "PT0002"});
    ASSERT_TRUE(MeasurementCommands::Distance());
    CommandTest::SelectNothing();
}

const Addition kAdditions[] = {
    {"MiddlePoint",
     [](Sketch&) {
         CommandTest::SelectPoints({"PT0001", "PT0002"});
         PointConstructions::MiddlePoint();
     },
     true},
    {"MiddlePointOfANewMiddlePoint",
     [](Sketch&) {
         CommandTest::SelectPoints({"PT0001", "PT0002"});
         PointConstructions::MiddlePoint();
         CommandTest::SelectNothing();
         const std::string m = Doc().gPoints.Item(Doc().gPoints.count())->ID;
         CommandTest::SelectPoints({m.c_str(), "PT0003"});
         PointConstructions::MiddlePoint();
     },
     true},
    {"SegmentOnTwoPoints",
     [](Sketch&) {
         CommandTest::SelectPoints({"PT0001", "PT0003"});
         LineConstructions::ConnectingLine();
     },
     true},
    {"IntersectionOfTwoSegments",
     [](Sketch&) {
         CommandTest::SelectLine("LN0005");
         CommandTest::SelectLine("LN0006");
         IntersectionCommand::IntersectionPoint();
     },
     true},
    {"FreePoint", [](Sketch& sketch) { sketch.Point(6, 6); }, true},
    {"PointOnASegment", [](Sketch& sketch) { sketch.Point(3, 0); }, false},
    {"SegmentToANewPoint", [](Sketch& sketch) { sketch.Segment(0, 0, 6, 5); }, false},
    {"DistanceNote",
     [](Sketch&) {
         CommandTest::SelectPoints({"PT0001", "PT0002"});
         MeasurementCommands::Distance();
     },
     false},
    {"Perpendicular",
     [](Sketch&) {
         CommandTest::SelectPoints({"PT0003"});
         CommandTest::SelectLine("LN0005");
         LineConstructions::PerpendicularToLine();
     },
     false},
    // M names a point that is not there yet; the point added after it is built into M.
    {"PointAnOlderRecordNamed",
     [](Sketch&) {
         SelectTest::AddConstructed("PT0007", PointKind::Middle, "PT0001", "PT0099");
         DocumentIO::PushUndo();
         ToolTest::AddPoint("PT0099", 8, 0);
         DocumentIO::PushUndo();
     },
     false},
    // The curve is built on the note only through the name its expression uses.
    {"CurveNamingANote", [](Sketch&) { CurveFromDialog("x*" + Doc().gNotes.Item(1)->VarName); }, false,
     AddDistanceNote},
};

TEST_F(DependencyOrder, TheOrderAfterACommandAddingObjectsHoldsTheRelationsOfOneMadeAnew) {
    for (const Addition& row : kAdditions) {
        SCOPED_TRACE(row.name);
        Doc().Reset();
        ToolTest::AddPoint("PT0001", 0, 0, 0, "A");
        ToolTest::AddPoint("PT0002", 4, 0, 0, "B");
        ToolTest::AddPoint("PT0003", 1, 3, 0, "C");
        ToolTest::AddPoint("PT0004", 1, -1, 0, "D");
        ToolTest::AddLine("LN0005", "PT0001", "PT0002");
        ToolTest::AddLine("LN0006", "PT0003", "PT0004");
        DocumentIO::ResetUndo();
        if (row.before) row.before();
        DerivationOrder::OfDocument().MakeCurrent();
        const uint32_t makings = DerivationOrderProbe::Makings();
        const size_t objects = DerivationOrderProbe::Relations(DerivationOrder::OfDocument()).size();
        row.run(sketch_);
        CommandTest::SelectNothing();
        DerivationOrder::OfDocument().MakeCurrent();
        const std::vector<std::string> relations = DerivationOrderProbe::Relations(DerivationOrder::OfDocument());
        EXPECT_GT(relations.size(), objects) << "objects added";
        EXPECT_EQ(relations, DerivationOrderProbe::RelationsMadeAnew());
        EXPECT_EQ(DerivationOrderProbe::Makings() == makings, row.joins);
    }
}

}  // namespace OrderTest

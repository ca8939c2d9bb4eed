// A seeded random sequence of what the program does to a document, through the canvas as the window
// drives it, the dialogs and the commands, over a document with one of each construction a drag
// re-derives: the fixture of the tests that check the document after every step.
#pragma once

#include "common/VbError.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"
#include "document/SelectAll.h"
#include "document/SelectionByID.h"
#include "document/ToolMode.h"
#include "figures/ArcKind.h"
#include "figures/LineKind.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"
#include "tools/CanvasTools.h"
#include "tools/SelectTestSupport.h"
#include "window/ArcPropertiesDialog.h"
#include "window/CanvasInput.h"
#include "window/CirclePropertiesDialog.h"
#include "window/ClipboardRecords.h"
#include "window/DeleteCommands.h"
#include "window/LinePropertiesDialog.h"
#include "window/LineStyleDialog.h"
#include "window/PointPropertiesDialog.h"
#include "window/PointStyleDialog.h"
#include "window/PolygonPropertiesDialog.h"
#include "window/SurfaceStyleDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace EditingTest {

using namespace SelectTest;

// Answers the text tool's prompt without a window: it fills the dialog in and accepts it at once,
// so a sequence never waits for a user.
class WrittenText : public TextPrompt {
public:
    bool Show(TextDialog& dialog) override {
        // The counter is raised before it is used, so the first text reads "note 1", the next
        // "note 2", and texts placed in one sequence can be told apart.
        dialog.Content = "note " + std::to_string(++count_);
        return dialog.Ok();
    }

private:
    int count_ = 0;
};

// A document with one of each construction a drag re-derives: points on a line and on a circle, a
// crossing, a triangle centre, a middle point, an image point and an image line, a follower, a
// polygon, arcs (one on a circle) and texts.
// The link records of an arc of kind 1 on its centre, begin and end points.
inline void LinkArc(const std::string& arc, const char* centre, const char* begin, const char* end) {
    // The centre comes first in the list but carries position 2, between begin (1) and end (3).
    // For AR0022 that puts 2 on PT0001, 1 on PT0002 and 3 on PT0003. The points have to exist
    // already, as the lookup result is used unchecked.
    for (const auto& [id, pos] : {std::pair{centre, 2}, std::pair{begin, 1}, std::pair{end, 3}}) {
        auto link = std::make_shared<CLinkObj>();
        link->ID = arc;
        link->GEType = 5;
        link->Pos = int16_t(pos);
        link->AType = ArcKind::CentreAndEnds;
        PointWithID(id)->AddLinkObj(link);
    }
}

// Constructions name their parents by ID, so the order matters: points come before the lines and
// circles through them, and those before whatever lies on or crosses them. The IDs are fixed,
// which lets later lines refer to earlier objects directly.
inline void BuildDocument() {
    AddPoint("PT0001", 0, 0, 0, "A");
    AddPoint("PT0002", 6, 0, 0, "B");
    AddPoint("PT0003", 2, 5, 0, "C");
    AddPoint("PT0004", -4, 3, 0, "D");
    AddPoint("PT0005", 8, 6, 0, "E");
    AddLine("LN0006", "PT0001", "PT0002");
    AddLine("LN0007", "PT0003", "PT0004", 2);
    AddLine("LN0008", "PT0002", "PT0005", 3);
    AddCircle("CR0009", "PT0001", "PT0003");
    AddCircleThrough("CR0010", "PT0002", "PT0004", "PT0005");
    AddOnLine("PT0011", "LN0006", 0.25f);
    AddOnCircle("PT0012", "CR0009", 1.0f);
    AddConstructed("PT0013", 4, "LN0006", "LN0007");
    AddConstructed("PT0014", 21, "PT0001", "PT0002", "PT0003");
    const auto middle = AddConstructed("PT0015", 9, "PT0004", "PT0005");
    // Type 9 serves here and for PT0029 on the arc below. Para1 2 with Pos 1 is the middle of D
    // and E; Para1 3 with Pos 1 is the first division point.
    middle->Para1 = 2;
    middle->Pos = 1;
    const auto image = AddConstructed("PT0016", 10, "PT0005");
    image->TransType = 1;
    image->MoveType = 2;
    image->Para1 = 1;
    image->Para2 = -2;
    const auto follower = AddPoint("PT0017", -2, -3, 0, "F");
    follower->ptype = PointKind::Following;
    // The dependency is recorded on both sides: the follower names D as its parent, and D lists
    // the follower as its child.
    follower->AddParent("PT0004");
    PointWithID("PT0004")->AddChild("PT0017");
    AddRegion("RG0018", {"PT0001", "PT0002", "PT0003"});
    AddPoint("PT0019", 3, -4, 0, "G");
    AddPoint("PT0020", 5, -5, 0, "H");
    // Added as an ordinary line between G and H, then turned into an image of LN0006 by the fields
    // set below.
    const auto copy = AddLine("LN0021", "PT0019", "PT0020");
    copy->LType = LineKind::Image;
    copy->TransType = 3;
    copy->Para1 = 2;
    copy->LKID = "LN0006";
    AddArc("AR0022", "PT0001", "PT0002", "PT0003");
    LinkArc("AR0022", "PT0001", "PT0002", "PT0003");
    AddPoint("PT0023", -3, 0, 0, "I");
    AddPoint("PT0024", 0, 3, 0, "J");
    const auto onCircle = AddArc("AR0025", "PT0001", "PT0023", "PT0024");
    // This arc gets no LinkArc() records, which are of the centre-and-ends kind; it names its two
    // end points and its circle through the three LKID fields instead.
    onCircle->AType = ArcKind::OnCircle;
    onCircle->LKID = "PT0023";
    onCircle->LKID2 = "PT0024";
    onCircle->LKID3 = "CR0009";
    Doc().gTexts.Add("TT0026", 20, 80, 0, 1, "first", 3, 0, "TT0026");
    Doc().gTexts.Add("TT0027", 60, 30, 0, 1, "second", 3, 255, "TT0027");
    Bump("TT0027");
    // An arc about D from E to F carrying the first of three division points, which a move of its
    // ends spaces again.
    AddArc("AR0028", "PT0004", "PT0005", "PT0017");
    LinkArc("AR0028", "PT0004", "PT0005", "PT0017");
    // Where the segment AB leaves the circle about A through C: hidden while AB is shorter.
    const auto exit = AddConstructed("PT0030", 4, "LN0006", "CR0009");
    exit->Pos = 1;
    // The circle about A (0, 0) through C (2, 5) has radius sqrt(4 + 25) = 5.3851648, and AB runs
    // along the x axis to 6, so it leaves the circle at that x.
    exit->SetCoordinates(5.3851648f, 0, 0);
    const auto division = AddConstructed("PT0029", 9, "AR0028");
    division->Para1 = 3;
    division->Pos = 1;
    // The arc receives a copy, separate from the PT0029 in the document's points. It is taken
    // after Para1 and Pos are set so that it carries them too.
    auto lying = std::make_shared<Position>(*division);
    Doc().gArcs.Item("AR0028")->AddStruP(lying, 0.5f);
}

// The test parameter is the seed, and every random choice is drawn from the one generator it
// starts, so a build repeats the same sequence for the same seed. Actions() lists the possible
// steps, Choose() picks one by weight, and running it changes the global document that SetUp()
// built.
class EditingSequence : public testing::TestWithParam<unsigned> {
protected:
    // An 800 x 600 canvas showing x -400..400 and y -300..300 one unit a pixel, looking down z.
    void SetUp() override {
        CanvasState& canvas = Doc().canvas;
        // This has to agree with Px() and Py(): x = 100 scales to 0.25, which on a viewport 800
        // wide is pixel (0.25 + 1) * 400 = 500, the same as Px(100).
        canvas.projection = {1.0 / 400, 0, 0, 0, 0, 1.0 / 300, 0, 0, 0, 0, -1.0 / 1000, 0, 0, 0, 0, 1};
        canvas.modelview = CanvasState::kIdentity;
        canvas.rotation = CanvasState::kIdentity;
        canvas.viewport = {0, 0, 800, 600};
        canvas.logicalWidth = 800;
        canvas.logicalHeight = 600;
        Doc().sceneView->NewDocument2D();
        // There is no rendered depth buffer to read. Under this projection z = 0 falls at depth
        // 0.5, so a constant 0.5 puts the pointer on the plane the document lies in.
        input.SetDepthReader([](int32_t, int32_t) { return 0.5f; });
        input.SetRedraw([] {});
        input.SetPressHit([this] { return tools.selectState.gMoved; });
        Doc().gCommandType = ToolMode::Selection;
        BuildDocument();
        // Comes last so that the undo history starts from the finished document, not from a partly
        // built one.
        DocumentIO::ResetUndo();
    }

    // Canvas pixels of a document place.
    static float Px(float x) { return x + 400; }
    // Canvas y grows downwards and document y upwards, hence the flip: C at (2, 5) is pixel (402,
    // 295).
    static float Py(float y) { return 300 - y; }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // Gives 0 to count - 1. The count must be at least 1, because count - 1 wraps round for 0;
    // Any() tests for an empty collection before calling.
    size_t Below(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    template <class Collection>
    auto Any(const Collection& collection) {
        // Collections count from 1 while Below() counts from 0, hence the + 1. An empty collection
        // gives null, which callers must either test for or rule out beforehand.
        return collection.count() > 0 ? collection.Item(static_cast<long>(Below(size_t(collection.count()))) + 1)
                                      : nullptr;
    }

    // A place on some object (a point, the middle of a line, the top of a circle, inside a text's box)
    // or on empty canvas.
    Position Target() {
        const DocumentContainer& d = Doc();
        Position place;
        // Kinds 0 to 3 apply only while the document still has such an object. Once deletions have
        // emptied a collection, its kind falls through to the random place that kind 4 uses.
        const size_t kind = Below(5);
        if (kind == 0 && d.gPoints.count() > 0) {
            place.CopyCoordinatesFrom(*Any(d.gPoints));
        } else if (kind == 1 && d.gLines.count() > 0) {
            const auto l = Any(d.gLines);
            place.SetCoordinates((l->pBegin->x + l->pEnd->x) / 2, (l->pBegin->y + l->pEnd->y) / 2, 0);
        } else if (kind == 2 && d.gCircles.count() > 0) {
            const auto c = Any(d.gCircles);
            const auto centre = c->PCenter();
            // A circle without a centre point leaves the place at the coordinates a new Position
            // has.
            if (centre) place.SetCoordinates(centre->x, centre->y + c->R(), 0);
        } else if (kind == 3 && d.gTexts.count() > 0) {
            const auto t = Any(d.gTexts);
            // Text positions are percentages of the canvas, with PosY measured from the bottom.
            // The text at (20, 80) gives 25 across and 18.5 down, so x = 25 * 8 - 400 = -200 and y
            // = 300 - 18.5 * 6 = 189, a little inside its box.
            const float percentX = t->PosX + 5, percentDown = 100 - (t->PosY + 1.5f);
            place.SetCoordinates(percentX * 8 - 400, 300 - percentDown * 6, 0);
        } else {
            place.SetCoordinates(Uniform(-12, 12), Uniform(-12, 12), 0);
        }
        // A copied point may bring a z of its own; targets are kept in the plane z = 0.
        place.z = 0;
        return place;
    }

    void Press(const Position& p) { input.Press(CanvasInput::Left, Px(p.x), Py(p.y)); }
    void MoveTo(float x, float y, int buttons) { input.Move(buttons, Px(x), Py(y)); }
    void Release(float x, float y) { input.Release(CanvasInput::Left, Px(x), Py(y)); }

    void UseTool(int32_t mode) { Doc().gCommandType = mode; }

    // Presses on a target and drags it along a few small steps.
    void Drag() {
        // Set each time, because an earlier action may have left another tool active.
        UseTool(ToolMode::Selection);
        Position at = Target();
        Press(at);
        // Zero to three moves. With zero the button goes down and up in the same place, so plain
        // clicks are covered as well as drags.
        for (int step = 0, steps = int(Below(4)); step < steps; ++step) {
            at.x += Uniform(-1.5f, 1.5f);
            at.y += Uniform(-1.5f, 1.5f);
            MoveTo(at.x, at.y, CanvasInput::Left);
        }
        Release(at.x, at.y);
    }

    // A band from one empty corner to another.
    void Band() {
        UseTool(ToolMode::Selection);
        // The range is wider than Target()'s 12 units and takes in all the points BuildDocument()
        // places, which start within 8 units of the origin on each axis.
        const float x1 = Uniform(-14, 14), y1 = Uniform(-14, 14);
        input.Press(CanvasInput::Left, Px(x1), Py(y1));
        const float x2 = Uniform(-14, 14), y2 = Uniform(-14, 14);
        MoveTo(x2, y2, CanvasInput::Left);
        Release(x2, y2);
    }

    void Hover() {
        UseTool(ToolMode::Selection);
        const Position at = Target();
        MoveTo(at.x, at.y, 0);
    }

    void PointTool() {
        UseTool(ToolMode::Point);
        ToolSettings& settings = tools.settings;
        // The settings live as long as the fixture, so a Following type left by an earlier call
        // has to be reset before the choice below.
        settings.gPType = PointKind::Free;
        if (Chance(0.3) && Doc().gPoints.count() > 0) {
            settings.gPType = PointKind::Following;
            settings.gFollowID = Any(Doc().gPoints)->ID;
        }
        const Position at = Target();
        MoveTo(at.x, at.y, 0);
        Press(at);
    }

    // A line or a circle from two targets; now and then a command records a snapshot between the
    // presses, or the second press is a cancel.
    void TwoPressTool(int32_t mode) {
        UseTool(mode);
        // Line types 1 to 3. The value is set for circles too, since both tools share this path.
        tools.settings.gLT = int32_t(Below(3)) + 1;
        Press(Target());
        // A snapshot taken here catches the document while a figure is half drawn, with its first
        // press made and its second still to come.
        if (Chance(0.3)) {
            DocumentQueries::ShowAll();
            DocumentIO::PushUndo();
        }
        const Position end = Target();
        // Without this move the second press arrives at a place the pointer was never seen moving
        // to.
        if (Chance(0.7)) MoveTo(end.x, end.y, 0);
        if (Chance(0.15))
            input.Press(CanvasInput::Right, Px(end.x), Py(end.y));
        else
            Press(end);
    }

    void TextTool() {
        UseTool(ToolMode::Text);
        // Drawn directly in canvas pixels, without Px() and Py(), and at least 50 pixels from each
        // edge of the 800 x 600 canvas. The prompt this press raises is answered by WrittenText.
        input.Press(CanvasInput::Left, Uniform(50, 750), Uniform(50, 550));
        UseTool(ToolMode::Selection);
    }

    // The edit protocol names an object for a property dialog.
    template <class Collection>
    bool Edit(const Collection& collection) {
        const auto object = Any(collection);
        // With nothing of this type left, the edit fields stay untouched and the caller gives up.
        // Otherwise both are set before the caller runs the dialog's Form_Load().
        if (!object) return false;
        Doc().gEditMode = 1;
        Doc().gEditID = object->ID;
        return true;
    }

    void PointDialog() {
        if (!Edit(Doc().gPoints)) return;
        PointPropertiesDialog dialog;
        dialog.Form_Load();
        dialog.Label = Chance(0.5) ? dialog.Label + "'" : dialog.Label;
        // The cast drops the fraction towards zero, so -3.7 is entered as "-3". The field is
        // filled in only when the dialog lets this point's coordinates be edited.
        if (dialog.CoordinatesEnabled) dialog.XText = std::to_string(int(Uniform(-9, 9)));
        dialog.HideLabel = Chance(0.3);
        dialog.Hide = Chance(0.1);
        dialog.SwatchColour = int32_t(Below(3)) * 0x40;
        dialog.Ok();
    }

    // Dialog is named by the caller and Collection deduced. Any dialog used here needs
    // Form_Load(), Label, HideLabel, Hide, SwatchColour and Ok().
    template <class Dialog, class Collection>
    void FigureDialog(const Collection& collection) {
        if (!Edit(collection)) return;
        Dialog dialog;
        dialog.Form_Load();
        dialog.Label += "x";
        dialog.HideLabel = Chance(0.5);
        dialog.Hide = Chance(0.1);
        dialog.SwatchColour = int32_t(Below(4)) * 0x30;
        dialog.Ok();
    }

    void StyleDialogs() {
        // These dialogs name no object through Edit() and skip Form_Load(), so fields not assigned
        // here keep the values the dialog was constructed with.
        switch (Below(3)) {
            case 0: {
                PointStyleDialog dialog;
                dialog.SizeIndex = int32_t(Below(4));
                dialog.SwatchColour = 0x0000FF;
                dialog.Ok();
                break;
            }
            case 1: {
                LineStyleDialog dialog;
                dialog.StyleIndex = int32_t(Below(3));
                dialog.SwatchColour = 0x00FF00;
                dialog.Ok();
                break;
            }
            default: {
                SurfaceStyleDialog dialog;
                dialog.AlphaIndex = int32_t(Below(5));
                dialog.Ok();
                break;
            }
        }
    }

    // A text of the document edited through the Text dialog.
    void TextDialogEdit() {
        if (!Edit(Doc().gTexts)) return;
        ::TextDialog dialog;
        dialog.Form_Load();
        dialog.Content += "!";
        dialog.Ok();
    }

    // A point moved in place by a translation, or given a translated image.
    void Translation() {
        const auto point = Any(Doc().gPoints);
        if (!point) return;
        point->MoveType = 2;
        point->Para1 = Uniform(-2, 2);
        point->Para2 = Uniform(-2, 2);
        // Offsets stay within 2 units on x and y, and none is given on z, so the document remains
        // flat.
        point->Para3 = 0;
        Doc().changed.Mark(point);
        point->Move0(Chance(0.5) ? 1 : 0);
    }

    // The weight is a share of the sum over the list, not a percentage: the weights below add up
    // to 58, so a drag with 10 comes up about once in six.
    struct Action {
        const char* name;
        int weight;
        std::function<void()> run;
    };

    // The order and weights of the entries decide what each seed leads to, so adding, moving or
    // reweighting one changes the existing sequences. Many entries capture the fixture, so the
    // list must not outlive it.
    std::vector<Action> Actions() {
        return {
            {"hover", 6, [this] { Hover(); }},
            {"drag", 10, [this] { Drag(); }},
            {"band", 3, [this] { Band(); }},
            {"select all", 1, [] { DocumentQueries::SelectAllOfType(DocumentQueries::kSelectEverything); }},
            {"select none", 2, [] { DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing); }},
            {"select points", 1, [] { DocumentQueries::SelectAllOfType(DocumentQueries::kSelectPoints); }},
            {"select texts", 1, [] { DocumentQueries::SelectAllOfType(DocumentQueries::kSelectTexts); }},
            {"hide selected", 2,
             [] {
                 DocumentQueries::HideSelected();
                 DocumentIO::PushUndo();
             }},
            {"show all", 2,
             [] {
                 DocumentQueries::ShowAll();
                 DocumentIO::PushUndo();
             }},
            {"hide one", 1,
             [this] {
                 // Hides or shows the point with equal chance. Unlike the two entries above, this
                 // one pushes no snapshot itself.
                 if (const auto p = Any(Doc().gPoints)) DocumentQueries::SetHideByID(p->ID, Chance(0.5));
             }},
            {"delete", 2, [] { EditCommands::Delete(); }},
            {"copy and paste", 2, [] { EditCommands::Paste(EditCommands::CopyText()); }},
            {"undo", 3, [] { DocumentIO::Undo(); }},
            {"redo", 2, [] { DocumentIO::Redo(); }},
            {"point tool", 4, [this] { PointTool(); }},
            {"line tool", 3, [this] { TwoPressTool(ToolMode::Line); }},
            {"circle tool", 2, [this] { TwoPressTool(ToolMode::Circle); }},
            {"text tool", 1, [this] { TextTool(); }},
            {"point dialog", 2, [this] { PointDialog(); }},
            {"line dialog", 1, [this] { FigureDialog<LinePropertiesDialog>(Doc().gLines); }},
            {"circle dialog", 1, [this] { FigureDialog<CirclePropertiesDialog>(Doc().gCircles); }},
            {"arc dialog", 1, [this] { FigureDialog<ArcPropertiesDialog>(Doc().gArcs); }},
            {"polygon dialog", 1, [this] { FigureDialog<PolygonPropertiesDialog>(Doc().gRegions); }},
            {"style dialogs", 2, [this] { StyleDialogs(); }},
            {"text dialog", 1, [this] { TextDialogEdit(); }},
            {"translation", 1, [this] { Translation(); }},
        };
    }

    // Returns a reference into the list passed in, which must therefore outlive its use. The
    // weights have to add up to at least 1 for Below().
    const Action& Choose(const std::vector<Action>& actions) {
        int total = 0;
        for (const Action& a : actions) total += a.weight;
        int pick = int(Below(size_t(total)));
        for (const Action& a : actions) {
            // Walks the list, taking off each weight passed. A pick of 17 leaves 11 after hover
            // (6) and 1 after drag (10), which is below band's 3, so band is chosen.
            if (pick < a.weight) return a;
            pick -= a.weight;
        }
        // With positive weights the loop has already returned, since the pick is below their
        // total; this gives the function a result on every path.
        return actions.back();
    }

    std::mt19937 random{GetParam()};
    // The order of these three members matters: tools is built on prompt and input on tools, and
    // members are constructed in declaration order and destroyed in reverse.
    WrittenText prompt;
    CanvasTools tools{prompt};
    CanvasInput input{tools};
};

}  // namespace EditingTest

// Scenarios on the canvas: the tools chosen from the Draw menu and the second toolbar and used by
// clicks, the selection tool's clicks, drags and band, and the double click that opens an object's
// properties.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/ToolMode.h"
#include "figures/DrawMode.h"
#include "tools/ToolTestSupport.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <cmath>

using namespace Steps;

namespace {

void ExpectNear(QPointF scene, float x, float y) {
    EXPECT_NEAR(x, scene.x(), 0.05);
    EXPECT_NEAR(y, scene.y(), 0.05);
}

void SelectionTool(ScenarioWindow& user) {
    const QPoint f = user.At(-7, -4);  // the tutorial's free point F
    const auto point = Doc().gPoints.Item("PT0016");
    user.Menu({"Draw", "Point", "Free Point"});
    user.Menu({"Draw", "Select"});
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    user.Click(f);
    ASSERT_EQ(Doc().gSelPoints.count(), 1);
    EXPECT_EQ(Doc().gSelPoints.Item(1)->ID, "PT0016");
    user.Hover(EmptyPlace(user));
    EXPECT_TRUE(user.Frame().Has(f, CanvasFrame::kSelectedPoint));
    const QPoint to = f + QPoint(30, -40);
    user.Drag(f, to);
    ExpectNear(user.Scene(to), point->x, point->y);
    EXPECT_TRUE(user.Frame().Ink(to));
    EXPECT_FALSE(user.Frame().Ink(f));
    EXPECT_TRUE(user.Window().Action("mnuFUndo")->isEnabled());
    // A nudge of five pixels drags too.
    const float before = point->x;
    user.Drag(to, to + QPoint(5, 0));
    EXPECT_GT(point->x, before) << "the five-pixel move was taken as a click";

    user.Menu({"Draw", "Line", "Segment"});
    user.Button("barPoints");
    EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    user.Click(user.At(5, 2));
    EXPECT_EQ(Doc().gSelPoints.Item(Doc().gSelPoints.count())->ID, "PT0014");
}

// A click on empty canvas, the pointer not moved after, leaves nothing drawn selected; Undo and Redo
// select nothing again and Delete removes nothing the user deselected. A click that only selects
// records no step.
void DeselectingOnEmptyCanvas(ScenarioWindow& user) {
    const QPoint f = user.At(-7, -4), outline = user.At(5, 3.5);  // free point F, the circle's top
    SelectTool(user);
    user.Drag(f, f + QPoint(20, 0));  // one step to undo and redo
    const size_t steps = Doc().undo.gUndoNum();
    user.Hover(outline);
    user.Click(outline);
    ASSERT_TRUE(Doc().gSelCircles.Contains("CR0013"));
    EXPECT_TRUE(user.Frame().Has(outline, CanvasFrame::kSelectedOutline));
    EXPECT_EQ(Doc().undo.gUndoNum(), steps) << "the click recorded a step";

    user.Click(EmptyPlace(user));
    EXPECT_EQ(Doc().gSelCircles.count(), 0);
    EXPECT_EQ(Doc().gCircles.Item("CR0013")->DrawMode, DrawMode::Own);
    EXPECT_FALSE(user.Frame().Has(outline, CanvasFrame::kSelectedOutline)) << "the circle is drawn red still";
    user.Keys(QKeySequence("Ctrl+Z"));
    user.Keys(QKeySequence("Ctrl+Y"));
    user.Frame();
    EXPECT_EQ(Doc().gSelCircles.count(), 0);
    EXPECT_EQ(Doc().gCircles.Item("CR0013")->DrawMode, DrawMode::Own);
    EXPECT_FALSE(user.Frame().Has(outline, CanvasFrame::kSelectedOutline));
    user.Keys(QKeySequence(Qt::Key_Delete));
    EXPECT_TRUE(Doc().gCircles.Contains("CR0013")) << "Delete removed the deselected circle";
}

void PointTool(ScenarioWindow& user) {
    user.NewDocument();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"menu", [&] { user.Menu({"Draw", "Point", "Free Point"}); }},
        {"button", [&] { user.Button("barFun2DCart"); }},
        {"drop-down", [&] { user.DropDown("barFun2DCart", "Free Point"); }},
    };
    long made = 0;
    for (const auto& [how, choose] : ways) {
        SCOPED_TRACE(how);
        SelectTool(user);
        choose();
        EXPECT_EQ(Doc().gCommandType, ToolMode::Point);
        const QPoint at(120 + 100 * int(made), 150);
        user.Click(at);
        ASSERT_EQ(Doc().gPoints.count(), ++made);
        const auto point = Doc().gPoints.Item(made);
        ExpectNear(user.Scene(at), point->x, point->y);
        EXPECT_TRUE(user.Frame().Ink(at));
    }
    EXPECT_EQ(Doc().gPoints.Item(1)->PLabel, "A");
}

// Each line kind, drawn left to right on a row of its own: the kind and how far it reaches.
void LineTools(ScenarioWindow& user) {
    user.NewDocument();
    struct Way {
        const char* how;
        std::function<void()> choose;
        int kind;  // 1 segment, 2 line, 3 ray, 4 vector
    };
    const Way ways[] = {
        {"Segment", [&] { user.Menu({"Draw", "Line", "Segment"}); }, 1},
        {"Line", [&] { user.Menu({"Draw", "Line", "Line"}); }, 2},
        {"Ray", [&] { user.Menu({"Draw", "Line", "Ray"}); }, 3},
        {"Vector", [&] { user.Menu({"Draw", "Line", "Vector"}); }, 4},
        {"button", [&] { user.Button("barFun2DPolar"); }, 1},
        {"drop-down Segment", [&] { user.DropDown("barFun2DPolar", "Segment"); }, 1},
        {"drop-down Line", [&] { user.DropDown("barFun2DPolar", "Line"); }, 2},
        {"drop-down Ray", [&] { user.DropDown("barFun2DPolar", "Ray"); }, 3},
        {"drop-down Vector", [&] { user.DropDown("barFun2DPolar", "Vector"); }, 4},
    };
    long made = 0;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.how);
        const int y = 40 + 50 * int(made);
        const QPoint a(150, y), b(300, y);
        SelectTool(user);
        way.choose();
        user.Click(a);
        user.Hover(b);
        user.Click(b);
        ASSERT_EQ(Doc().gLines.count(), ++made);
        EXPECT_EQ(Doc().gLines.Item(made)->lt, way.kind);
        const CanvasFrame frame = user.Frame();
        EXPECT_TRUE(frame.Ink({225, y}));
        EXPECT_EQ(frame.Ink({80, y}), way.kind == 2);
        EXPECT_EQ(frame.Ink({380, y}), way.kind == 2 || way.kind == 3);
    }
}

void CircleTool(ScenarioWindow& user) {
    user.NewDocument();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"menu", [&] { user.Menu({"Draw", "Circle", "Circle With Center Through Point"}); }},
        {"button", [&] { user.Button("barFun25DCart"); }},
        {"drop-down", [&] { user.DropDown("barFun25DCart", "Circle With Center Through Point"); }},
    };
    long made = 0;
    for (const auto& [how, choose] : ways) {
        SCOPED_TRACE(how);
        SelectTool(user);
        choose();
        const QPoint centre(130 + 170 * int(made), 250);
        user.Click(centre);
        user.Hover(centre + QPoint(60, 0));
        user.Click(centre + QPoint(60, 0));
        ASSERT_EQ(Doc().gCircles.count(), ++made);
        const CanvasFrame frame = user.Frame();
        EXPECT_TRUE(frame.Ink(centre + QPoint(0, -60)));
        EXPECT_TRUE(frame.Ink(centre + QPoint(-60, 0)));
        EXPECT_FALSE(frame.Ink(centre + QPoint(0, 30)));
    }
}

// A text typed into the Text dialog lands where the canvas was clicked.
void TextTool(ScenarioWindow& user) {
    user.NewDocument();
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"menu", [&] { user.Menu({"Draw", "Text"}); }},
        {"button", [&] { user.Button("barGeomHyper"); }},
    };
    long made = 0;
    for (const auto& [how, choose] : ways) {
        SCOPED_TRACE(how);
        SelectTool(user);
        choose();
        const QPoint at(150, 150 + 100 * int(made));
        const QString typed = QString("Hello %1").arg(made + 1);
        user.AnswerDialog("Text", [typed](QDialog& form) {
            // The keys go where the dialog put the focus.
            QTest::keyClicks(form.focusWidget(), typed);
            FormInput::Click(form, "ok");
        });
        user.Click(at);
        ASSERT_EQ(Doc().gTexts.count(), ++made);
        const auto text = Doc().gTexts.Item(made);
        EXPECT_EQ(text->Content, typed.toStdString());
        const QWidget* canvas = user.Window().Canvas();
        EXPECT_NEAR(text->PosX, 100.0 * at.x() / canvas->width(), 0.5);
        EXPECT_NEAR(text->PosY, 100.0 - 100.0 * at.y() / canvas->height(), 0.5);
        EXPECT_GT(user.Frame().InkIn(QRect(at.x(), at.y() - 20, 80, 22)), 10);
        EXPECT_EQ(Doc().gCommandType, ToolMode::Selection);
    }
}

// A text of three lines typed into the Text dialog shows each line under the one before, from where
// the first starts, and keeps the line breaks.
void TextOfThreeLines(ScenarioWindow& user) {
    user.NewDocument();
    user.Menu({"Draw", "Text"});
    user.AnswerDialog("Text", [](QDialog& form) {
        QTest::keyClicks(form.focusWidget(), "First line");
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        QTest::keyClicks(form.focusWidget(), "Second");
        QTest::keyClick(form.focusWidget(), Qt::Key_Return);
        QTest::keyClicks(form.focusWidget(), "Third");
        FormInput::Click(form, "ok");
    });
    const QPoint at(150, 150);
    user.Click(at);
    ASSERT_EQ(Doc().gTexts.count(), 1);
    const std::string content = Doc().gTexts.Item(1)->Content;
    EXPECT_NE(content.find('\n'), std::string::npos) << content;
    const CanvasFrame frame = user.Frame();
    EXPECT_GT(frame.InkIn(QRect(at.x(), at.y() - 14, 60, 13)), 10) << "the first line above the click";
    EXPECT_GT(frame.InkIn(QRect(at.x(), at.y() + 2, 30, 14)), 10) << "the second line under it, from its start";
    EXPECT_GT(frame.InkIn(QRect(at.x(), at.y() + 40, 60, 20)), 10) << "the third line under the second";
}

// A band from empty canvas selects the segment inside it with its ends, and not the other.
void BoxSelection(ScenarioWindow& user) {
    user.NewDocument();
    DrawSegment(user, {150, 150}, {250, 150});
    DrawSegment(user, {150, 300}, {250, 300});
    SelectTool(user);
    user.Drag({120, 120}, {280, 200});
    EXPECT_EQ(Doc().gSelPoints.count(), 2);
    ASSERT_EQ(Doc().gSelLines.count(), 1);
    EXPECT_EQ(Doc().gSelLines.Item(1)->ID, Doc().gLines.Item(1)->ID);
    user.Hover(EmptyPlace(user));
    const CanvasFrame frame = user.Frame();
    EXPECT_TRUE(frame.Has({200, 150}, CanvasFrame::kSelectedOutline));
    EXPECT_FALSE(frame.Has({200, 300}, CanvasFrame::kSelectedOutline));
    EXPECT_TRUE(frame.Ink({200, 300}));
}

// While a band is dragged from empty canvas, its outline follows the pointer.
void RubberBand(ScenarioWindow& user) {
    user.NewDocument();
    SelectTool(user);
    const QPoint from(120, 120), to(260, 220);
    user.Drag(from, to, false);
    const CanvasFrame frame = user.Frame();
    EXPECT_TRUE(frame.Ink({190, from.y()}));
    EXPECT_TRUE(frame.Ink({190, to.y()}));
    EXPECT_TRUE(frame.Ink({from.x(), 170}));
    EXPECT_TRUE(frame.Ink({to.x(), 170}));
    user.Release(to);
}

// A double click on each kind opens its properties; what the dialog changes shows on the canvas.
void DoubleClicks(ScenarioWindow& user) {
    user.AnswerDialog("Point Properties", [](QDialog& form) {
        FormInput::Type(form, "label", "Apex");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(user.At(1, -4));
    EXPECT_EQ(Doc().gPoints.Item("PT0005")->PLabel, "Apex");

    const QPoint segment = user.At(3, -4);
    user.AnswerDialog("Line Properties", [](QDialog& form) {
        FormInput::Click(form, "hideLine");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(segment);
    EXPECT_TRUE(Doc().gLines.Item("LN0007")->Hide);
    EXPECT_FALSE(user.Frame().Ink(segment + QPoint(0, 0), 1));

    user.AnswerDialog("Circle Properties", [](QDialog& form) {
        FormInput::Type(form, "label", "Round");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(user.At(3, 3));
    EXPECT_EQ(Doc().gCircles.Item("CR0010")->CLabel, "Round");

    const std::string before = Doc().gArcs.Item("AR0014")->Label;
    user.AnswerDialog("Arc Properties", [](QDialog& form) {
        FormInput::Type(form, "label", "Bow");
        FormInput::Click(form, "cancel");
    });
    user.DoubleClick(user.At(-4 + 1.5 * std::sqrt(0.5), 2 + 1.5 * std::sqrt(0.5)));
    EXPECT_EQ(Doc().gArcs.Item("AR0014")->Label, before);

    const QPoint polygon = user.At(-4, -3);
    EXPECT_TRUE(user.Frame().Ink(polygon));
    user.AnswerDialog("Polygon Properties", [](QDialog& form) {
        FormInput::Click(form, "hidePolygon");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(polygon);
    EXPECT_TRUE(Doc().gRegions.Item("RG0004")->Hide);
    EXPECT_FALSE(user.Frame().Ink(polygon));
}

// A polygon whose first three vertices lie on one line, alone on the canvas.
void CollinearStartPolygonDocument() {
    using namespace ToolTest;
    AddPoint("PT0001", 1, 1, 0, "A");
    AddPoint("PT0002", 2, 1, 0, "B");
    AddPoint("PT0003", 3, 1, 0, "C");
    AddPoint("PT0004", 1, 3, 0, "D");
    AddRegion("RG0005", {"PT0001", "PT0002", "PT0003", "PT0004"})->SetDrawMode(DrawMode::Own);
    Doc().gLastLabel = "D";
}

// Such a polygon is hovered, picked, takes a point and opens its properties as any other.
void PolygonWithCollinearFirstVertices(ScenarioWindow& user) {
    const auto region = Doc().gRegions.Item("RG0005");
    const QPoint inside = user.At(1.5, 1.5);
    user.Menu({"Draw", "Select"});
    user.Hover(inside);
    EXPECT_EQ(region->DrawMode, DrawMode::Hover);
    user.Click(inside);
    EXPECT_TRUE(Doc().gSelRegions.Contains("RG0005"));

    user.Menu({"Draw", "Point", "Free Point"});
    user.Click(inside);
    ASSERT_EQ(region->StruPNum, 1);
    EXPECT_EQ(Doc().gPoints.Item(Doc().gPoints.count())->Parent(1), "RG0005");

    user.Menu({"Draw", "Select"});
    user.AnswerDialog("Polygon Properties", [](QDialog& form) {
        FormInput::Click(form, "hidePolygon");
        FormInput::Click(form, "ok");
    });
    user.DoubleClick(user.At(1.2, 2));
    EXPECT_TRUE(region->Hide);
}

// Where a tutorial text is on the canvas: inside its box, near its left end.
QPoint OnText(ScenarioWindow& user, const CText& text) {
    const QWidget* canvas = user.Window().Canvas();
    return QPoint(int(canvas->width() * (text.PosX + 5) / 100), int(canvas->height() * (100 - text.PosY - 1.5) / 100));
}

// The tutorial's texts are canvas objects like the others: selected by a click and dragged.
void TutorialTexts(ScenarioWindow& user) {
    const auto text = Doc().gTexts.Item("TT0002");
    ASSERT_NE(text, nullptr);
    user.Click(OnText(user, *text));
    EXPECT_EQ(Doc().gSelTexts.count(), 1);
    EXPECT_TRUE(text->Selected);
    const float x = text->PosX, y = text->PosY;
    const QWidget* canvas = user.Window().Canvas();
    user.Drag(OnText(user, *text), OnText(user, *text) + QPoint(80, 60));
    EXPECT_NEAR(text->PosX, x + 8000.0 / canvas->width(), 0.5);
    EXPECT_NEAR(text->PosY, y - 6000.0 / canvas->height(), 0.5);
    EXPECT_TRUE(user.Window().Action("mnuFUndo")->isEnabled());
}

// A double click on a tutorial text opens the Text dialog with its words.
void DoubleClickOnATutorialText(ScenarioWindow& user) {
    const auto text = Doc().gTexts.Item("TT0002");
    ASSERT_NE(text, nullptr);
    user.AnswerDialog("Text", [](QDialog& form) {
        EXPECT_TRUE(FormTest::Find<QPlainTextEdit>(form, "content").toPlainText().startsWith("1. Choose Draw"));
        FormInput::Click(form, "cancel");
    });
    user.DoubleClick(OnText(user, *text));
}

}  // namespace

std::vector<Scenario> CanvasScenarios() {
    return {
        {"SelectionTool", {"mnuSelect", "barPoints", "mnuDrawP", "mnuDrawSeg"}, SelectionTool},
        {"PointTool", {"mnuDrawP", "barFun2DCart", "barFreePoint"}, PointTool},
        {"LineTools",
         {"mnuDrawSeg", "mnuDrawLine", "mnuDrawRay", "mnuDrawVec", "barFun2DPolar", "barSegment", "barLine", "barRay",
          "barVect"},
         LineTools},
        {"CircleTool", {"mnuDrawCircle", "barFun25DCart", "barCircle1"}, CircleTool},
        {"TextTool", {"mnuDrawText", "barGeomHyper"}, TextTool},
        {"TextOfThreeLines", {"mnuDrawText"}, TextOfThreeLines},
        {"BoxSelection", {}, BoxSelection},
        {"RubberBandWhileDragging", {}, RubberBand},
        {"DoubleClickOpensTheProperties", {}, DoubleClicks, ShapesDocument},
        {"PolygonWithCollinearFirstVertices", {}, PolygonWithCollinearFirstVertices, CollinearStartPolygonDocument},
        {"TutorialTextsAreSelectedAndDragged", {}, TutorialTexts},
        {"DeselectingOnEmptyCanvas", {"mnuFUndo", "mnuFRedo", "mnuEditDelete"}, DeselectingOnEmptyCanvas},
        {"DoubleClickOnATutorialText", {}, DoubleClickOnATutorialText},
    };
}

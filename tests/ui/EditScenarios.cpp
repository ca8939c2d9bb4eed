// Scenarios of the Edit menu, its buttons and the pop-up menus' edit entries: undo and redo, the
// clipboard, delete, selection by kind and the style dialogs of the selection.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "scene/CanvasCapture.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

using namespace Steps;

namespace {

// One drawn point is undone and redone in four ways. Each pass must end with the point back and
// nothing left to redo, because the next way starts from that state.
void UndoAndRedo(ScenarioWindow& user) {
    user.NewDocument();
    const QPoint p(200, 150);
    DrawPoint(user, p);
    ASSERT_EQ(Doc().gPoints.count(), 1);
    EXPECT_TRUE(user.Frame().Ink(p));
    SelectTool(user);
    const QPoint empty = EmptyPlace(user);
    // Each way to undo, then its way to redo.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> ways = {
        {[&] { user.Keys(QKeySequence("Ctrl+Z")); }, [&] { user.Keys(QKeySequence("Ctrl+Y")); }},
        {[&] { user.Button("varDel"); }, [&] { user.Button("barHelp"); }},
        {[&] { user.Menu({"Edit", "Undo"}); }, [&] { user.Menu({"Edit", "Redo"}); }},
        {[&] { user.Choose("Undo"); user.RightClick(empty); }, [&] { user.Choose("Redo"); user.RightClick(empty); }},
    };
    // The document and the canvas are both checked after each half, so a step that restores the
    // object without repainting fails too.
    for (size_t i = 0; i < ways.size(); ++i) {
        SCOPED_TRACE("way " + std::to_string(i + 1));
        ways[i].first();
        EXPECT_EQ(Doc().gPoints.count(), 0);
        EXPECT_FALSE(user.Frame().Ink(p));
        EXPECT_TRUE(user.Window().Action("mnuFRedo")->isEnabled());
        ways[i].second();
        EXPECT_EQ(Doc().gPoints.count(), 1);
        EXPECT_TRUE(user.Frame().Ink(p));
        // One step was undone and has been redone, so the list of steps to redo is empty again.
        EXPECT_FALSE(user.Window().Action("mnuFRedo")->isEnabled());
    }
}

// Undo and Redo restore objects, not a selection the user dropped: the tutorial's point F, dragged
// (which selects it) and deselected by a click on an empty place, stays unselected through both, and
// Delete then removes nothing.
void UndoAndRedoKeepADroppedSelection(ScenarioWindow& user) {
    SelectTool(user);
    const QPoint f = user.At(-7, -4);
    user.Drag(f, user.At(-6, -3));
    const auto point = Doc().gPoints.Item("PT0016");
    // Makes sure the drag moved the point; if it had not, the check after Undo would pass without
    // Undo doing anything.
    ASSERT_NE(point->x, -7.0f);
    ASSERT_EQ(Doc().gSelPoints.count(), 1);
    user.Click(EmptyPlace(user));
    ASSERT_EQ(Doc().gSelPoints.count(), 0);
    user.Menu({"Edit", "Undo"});
    // The point is looked up by its ID again, so the check does not depend on Undo keeping the
    // object that point refers to. The comparison is exact: Undo has to bring back the very same
    // coordinate.
    EXPECT_EQ(Doc().gPoints.Item("PT0016")->x, -7.0f);
    user.Menu({"Edit", "Redo"});
    EXPECT_NE(Doc().gPoints.Item("PT0016")->x, -7.0f);
    EXPECT_EQ(Doc().gSelPoints.count(), 0);
    EXPECT_NE(Doc().gPoints.Item("PT0016")->DrawMode, 2) << "drawn selected";
    // Delete works on the selection, so a point that Redo had quietly selected again would vanish
    // here.
    user.Keys(QKeySequence(Qt::Key_Delete));
    EXPECT_TRUE(Doc().gPoints.Contains("PT0016"));
}

QString Clipboard() { return QApplication::clipboard()->text(); }

// Runs copy, cut and paste through the keys, the toolbar and the Edit menu. The counts follow from
// one segment with its two ends: pasting the copy makes 2 lines and 4 points, cutting everything
// leaves no line, and pasting that brings both lines back.
void CopyCutAndPaste(ScenarioWindow& user) {
    user.NewDocument();
    // The middle lies halfway between the ends, (80 + 260) / 2 = 170, clear of both end points, so
    // ink there comes from a segment and not from a point's mark.
    const QPoint a(80, 300), b(260, 300), middle(170, 300);
    DrawSegment(user, a, b);
    user.Keys(QKeySequence("Ctrl+A"));
    EXPECT_EQ(Doc().gSelLines.count(), 1);
    EXPECT_EQ(Doc().gSelPoints.count(), 2);
    user.Hover(EmptyPlace(user));
    EXPECT_TRUE(user.Frame().Has(middle, CanvasFrame::kSelectedOutline));
    user.Keys(QKeySequence("Ctrl+C"));
    EXPECT_TRUE(Clipboard().contains("LN")) << Clipboard().toStdString();
    user.Keys(QKeySequence("Ctrl+V"));
    EXPECT_EQ(Doc().gLines.count(), 2);
    EXPECT_EQ(Doc().gPoints.count(), 4);

    user.Keys(QKeySequence("Ctrl+A"));
    user.Button("barCut");
    EXPECT_EQ(Doc().gLines.count(), 0);
    EXPECT_FALSE(user.Frame().Ink(middle));
    user.Button("barPaste");
    EXPECT_EQ(Doc().gLines.count(), 2);
    EXPECT_TRUE(user.Frame().Ink(middle));

    user.Menu({"Edit", "Select All"});
    // The earlier cut left its text on the clipboard, and that would satisfy the check below even
    // if the button copied nothing.
    QApplication::clipboard()->clear();
    user.Button("barCopy");
    EXPECT_TRUE(Clipboard().contains("LN"));
    user.Menu({"Edit", "Cut"});
    EXPECT_EQ(Doc().gLines.count(), 0);
    user.Menu({"Edit", "Paste"});
    EXPECT_EQ(Doc().gLines.count(), 2);
    user.Menu({"Edit", "Select All"});
    QApplication::clipboard()->clear();
    user.Menu({"Edit", "Copy"});
    EXPECT_TRUE(Clipboard().contains("LN"));
}

// The picture of the canvas, two columns narrower when its width needs it, with the drawing on it.
void CopyAsBitmap(ScenarioWindow& user) {
    const QPoint segment = user.At(-2.5, -3);  // on the tutorial's segment AB
    for (const char* how : {"menu", "button"}) {
        SCOPED_TRACE(how);
        // Without this the second way could pass on the picture the first one left.
        QApplication::clipboard()->clear();
        if (std::string(how) == "menu")
            user.Menu({"Edit", "Copy As BMP"});
        else
            user.Button("barCopyAs");
        const QImage image = QApplication::clipboard()->image();
        const QWidget* canvas = user.Window().Canvas();
        const qreal ratio = canvas->devicePixelRatioF();
        ASSERT_FALSE(image.isNull());
        // The canvas measures itself in logical pixels and the picture in device pixels, so the
        // size is scaled and rounded first: a width of 801 at a ratio of 1.5 is 1201.5, and
        // CopiedWidth gets 1202. The height is scaled but not narrowed.
        EXPECT_EQ(image.width(), CanvasCapture::CopiedWidth(int32_t(std::lround(canvas->width() * ratio))));
        EXPECT_EQ(image.height(), std::lround(canvas->height() * ratio));
        EXPECT_TRUE(CanvasFrame::Of(image, ratio).Ink(segment));
    }
}

void DeleteAndDeleteAll(ScenarioWindow& user) {
    user.NewDocument();
    // With nothing selected, Delete in each of its ways records no step and leaves the document
    // unchanged.
    const QString title = user.Window().windowTitle();
    user.Keys(QKeySequence(Qt::Key_Delete));
    user.Button("barDele");
    user.Menu({"Edit", "Delete"});
    // No step to undo, no modified mark and the same title: three separate traces that an empty
    // Delete could leave.
    EXPECT_FALSE(user.Window().Action("mnuFUndo")->isEnabled());
    EXPECT_FALSE(Doc().files.modified);
    EXPECT_EQ(user.Window().windowTitle(), title);
    const QPoint a(80, 200), b(260, 200), c(80, 300), d(260, 300);
    DrawSegment(user, a, b);
    DrawSegment(user, c, d);
    SelectTool(user);
    // The click selects the end point alone, not its segment, so the line's removal below comes
    // from its dependence on the point.
    user.Click(a);
    ASSERT_EQ(Doc().gSelPoints.count(), 1);
    user.Keys(QKeySequence(Qt::Key_Delete));
    // Of the four ends a alone is gone; b stays as a free point although its segment was removed.
    EXPECT_EQ(Doc().gPoints.count(), 3);
    EXPECT_EQ(Doc().gLines.count(), 1);  // the segment built on it went with it
    EXPECT_FALSE(user.Frame().Ink((a + b) / 2));
    EXPECT_TRUE(user.Frame().Ink((c + d) / 2));
    user.Click(c);
    user.Button("barDele");
    EXPECT_EQ(Doc().gLines.count(), 0);
    EXPECT_FALSE(user.Frame().Ink((c + d) / 2));
    // Nothing needs to be selected for this item: it takes the two ends still standing, b and d.
    user.Menu({"Edit", "Delete All"});
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_FALSE(user.Frame().Ink(b));
    // Unlike the empty deletions at the start, these recorded steps.
    EXPECT_TRUE(user.Window().Action("mnuFUndo")->isEnabled());
}

// Each kind's item selects every object of the kind, and the selection is drawn red.
void SelectByKind(ScenarioWindow& user) {
    // One row for each menu item. The lambdas capture nothing, so they convert to plain function
    // pointers. A null drawnAt, which is also the scene's origin, means that the look on the
    // canvas is not checked.
    struct Kind {
        const char* caption;
        long (*selected)();
        long (*all)();
        QPointF drawnAt;  // a scene point on an object of the kind, drawn in the selected look
        QColor look;
    };
    // The scene points must lie on objects of ShapesDocument. The arc's is taken at 45 degrees on
    // a radius of 1.5 about (-4, 2): 1.5 * 0.7071 is about 1.06, which gives (-2.94, 3.06).
    const Kind kinds[] = {
        {"Select All Points", [] { return Doc().gSelPoints.count(); }, [] { return Doc().gPoints.count(); }, {1, -4},
         CanvasFrame::kSelectedPoint},
        {"Select All Lines", [] { return Doc().gSelLines.count(); }, [] { return Doc().gLines.count(); }, {3, -4},
         CanvasFrame::kSelectedOutline},
        {"Select All Circles", [] { return Doc().gSelCircles.count(); }, [] { return Doc().gCircles.count(); },
         {3, 3}, CanvasFrame::kSelectedOutline},
        {"Select All Arcs", [] { return Doc().gSelArcs.count(); }, [] { return Doc().gArcs.count(); },
         {-4 + 1.5 * 0.7071, 2 + 1.5 * 0.7071}, CanvasFrame::kSelectedOutline},
        {"Select All Polygons", [] { return Doc().gSelRegions.count(); }, [] { return Doc().gRegions.count(); },
         {-4, -3}, CanvasFrame::kSelectedFace},
        {"Select All Texts", [] { return Doc().gSelTexts.count(); }, [] { return Doc().gTexts.count(); }, {}, {}},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.caption);
        user.Menu({"Edit", "Classification Selection", kind.caption});
        // Without an object of the kind, the comparison below would hold as 0 == 0 and prove
        // nothing.
        EXPECT_GT(kind.all(), 0);
        EXPECT_EQ(kind.selected(), kind.all());
        if (kind.drawnAt.isNull()) continue;
        EXPECT_TRUE(user.Frame().Has(user.At(kind.drawnAt.x(), kind.drawnAt.y()), kind.look))
            << "the selection is drawn without the pointer's move";
    }
    // The texts have no canvas point in the table, so the object's own flag is checked instead.
    // This relies on their row being the last one selected.
    EXPECT_TRUE(Doc().gTexts.Item(1)->Selected);
}

// The style dialogs change every selected object of their kind, through the menu items, through
// Properties... and through the canvas pop-up menu.
void StyleDialogs(ScenarioWindow& user) {
    // Builds the answer for a style dialog: pick an entry in one list, then press ok. The answer
    // runs later, inside the dialog, so list and entry are captured by value; references to these
    // parameters would be gone by then.
    auto choose = [](const char* list, const char* entry) {
        return [=](QDialog& form) {
            FormInput::Choose(form, list, entry);
            FormInput::Click(form, "ok");
        };
    };
    user.Menu({"Edit", "Classification Selection", "Select All Points"});
    // The answer is given before the menu item is chosen, because the dialog that item opens waits
    // for one.
    user.AnswerDialog("Point Properties", choose("size", "7"));
    user.Menu({"Edit", "Point Properties..."});
    for (long i = 1; i <= Doc().gPoints.count(); ++i) EXPECT_EQ(Doc().gPoints.Item(i)->Size, 7);
    EXPECT_TRUE(user.Window().windowTitle().endsWith("*"));

    user.Menu({"Edit", "Classification Selection", "Select All Lines"});
    user.AnswerDialog("Line Properties", choose("width", "3"));
    user.Menu({"Edit", "Line Properties..."});
    EXPECT_EQ(Doc().gLines.Item(1)->GELineWidth(), 3);

    user.Menu({"Edit", "Classification Selection", "Select All Polygons"});
    user.AnswerDialog("Region Properties", [](QDialog& form) {
        // Picks whatever entry the list ends with, so the check below expects that last entry to
        // mean an Alpha of 1.
        auto& alpha = FormTest::Find<QComboBox>(form, "alpha");
        FormInput::Choose(form, "alpha", alpha.itemText(alpha.count() - 1));
        FormInput::Click(form, "ok");
    });
    user.Menu({"Edit", "Region Properties..."});
    EXPECT_FLOAT_EQ(Doc().gRegions.Item(1)->Alpha, 1.0f);

    // Properties... of a selection of one kind opens that kind's dialog.
    SelectTool(user);
    user.Click(EmptyPlace(user));  // clears the selection
    user.Menu({"Edit", "Classification Selection", "Select All Circles"});
    // Circles share the dialog of the lines, so its title is expected here too.
    user.AnswerDialog("Line Properties", choose("width", "4"));
    user.Menu({"Edit", "Properties..."});
    EXPECT_EQ(Doc().gCircles.Item(1)->GELineWidth(), 4);
    // Answers are used in turn, so the order matters: the pop-up menu opened by the right click
    // takes the first and the dialog its item opens takes the second. The width goes from 4 to 2
    // so that the earlier change cannot pass for this one.
    user.Choose("Properties...");
    user.AnswerDialog("Line Properties", choose("width", "2"));
    user.RightClick(EmptyPlace(user));
    EXPECT_EQ(Doc().gCircles.Item(1)->GELineWidth(), 2);
}

// The function list's pop-up menu works on the canvas selection.
void FunctionListMenu(ScenarioWindow& user) {
    // The lines are selected through the Edit menu, yet the pop-up of the function list has to act
    // on them.
    user.Menu({"Edit", "Classification Selection", "Select All Lines"});
    QApplication::clipboard()->clear();
    user.Choose("Copy");
    user.RightClickFunctionList();
    EXPECT_TRUE(Clipboard().contains("LN"));
    user.Choose("Delete");
    user.RightClickFunctionList();
    EXPECT_EQ(Doc().gLines.count(), 0);
    user.Keys(QKeySequence("Ctrl+Z"));
    // One undo has to bring back all three deleted lines; the test stops here otherwise, since Cut
    // would have nothing to work on.
    ASSERT_EQ(Doc().gLines.count(), 3);
    // Selects again after the undo instead of counting on the restored lines being selected.
    user.Menu({"Edit", "Classification Selection", "Select All Lines"});
    QApplication::clipboard()->clear();
    user.Choose("Cut");
    user.RightClickFunctionList();
    EXPECT_EQ(Doc().gLines.count(), 0);
    EXPECT_TRUE(Clipboard().contains("LN"));
}

}  // namespace

// Each entry gives a name, the actions the scenario exercises, its function and, for two of them,
// ShapesDocument. The others take the default document, and three depend on its content: the
// dropped selection needs PT0016 at (-7, -4), the bitmap a segment through (-2.5, -3), and the
// function list exactly three lines. The remaining three call NewDocument first.
std::vector<Scenario> EditScenarios() {
    return {
        {"UndoAndRedo", {"mnuFUndo", "mnuFRedo", "varDel", "barHelp", "mnuGraphUndo", "mnuGraphRedo"}, UndoAndRedo},
        {"UndoAndRedoKeepADroppedSelection", {"mnuFUndo", "mnuFRedo", "mnuEditDelete"},
         UndoAndRedoKeepADroppedSelection},
        {"CopyCutAndPaste",
         {"mnuEditCopy", "mnuEditCut", "mnuEditPaste", "mnuEditSelAll", "barCopy", "barCut", "barPaste"},
         CopyCutAndPaste},
        {"CopyAsBitmap", {"mnuEditCopyAs", "barCopyAs"}, CopyAsBitmap},
        {"DeleteAndDeleteAll", {"mnuEditDelete", "barDele", "mnuEditDelAll"}, DeleteAndDeleteAll},
        {"SelectByKind", {"mnuSelPoints", "mnuSelLines", "mnuSelCircles", "mnuSelArcs", "mnuSelPoly", "mnuSelTexts"},
         SelectByKind, ShapesDocument},
        {"StyleDialogsOfTheSelection",
         {"mnuEditPoint", "mnuEditLine", "mnuEditRegion", "mnuEditProp", "mnuGraphProp", "mnuSelPoints",
          "mnuSelLines", "mnuSelPoly", "mnuSelCircles"},
         StyleDialogs, ShapesDocument},
        {"FunctionListMenu", {"mnuFunCopy", "mnuFunCut", "mnuFunDelete"}, FunctionListMenu},
    };
}

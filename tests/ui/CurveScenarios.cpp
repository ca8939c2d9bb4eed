// Scenarios of the function curves: Draw > Curve through the dialog's widgets, a refused field,
// Cancel, and the double click on the curve that edits it.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

namespace {

using Steps::Shown;

void CurveDialog(ScenarioWindow& user) {
    user.NewDocument();
    const size_t snapshots = Doc().undo.gUndoNum();
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "expression", "sin(x)");
        FormInput::Type(form, "minU", "-3");
        FormInput::Type(form, "maxU", "3");
        FormInput::Type(form, "stepsU", "0.5");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible());  // refused: the dialog stays open
        FormInput::Type(form, "stepsU", "60");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Steps x must be larger than 1.", QMessageBox::Ok);
    user.Menu({"Draw", "Curve..."});
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
    const auto curve = Doc().gFunCurves.Item(1);
    EXPECT_EQ(curve->ExpressY, "sin(x)");
    EXPECT_EQ(curve->StepU, 60);
    EXPECT_TRUE(user.Frame().Ink(user.At(1.5708, 1)));

    // Cancel changes nothing.
    const std::string text = curve->Save();
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "expression", "cos(x)");
        FormInput::Click(form, "cancel");
    });
    user.Button("barGeomEllipse");
    EXPECT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(curve->Save(), text);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);

    // A double click on the curve edits it in the modeless dialog: it shows the curve's fields, OK
    // writes them.
    const QPoint top = user.At(1.5708, 1);
    const QPoint doubled = user.At(1.5708, 2);
    EXPECT_FALSE(user.Frame().Ink(doubled));
    user.DoubleClick(top);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 2) << "the press selected the curve, as a click does";
    QDialog* form = Shown("2D Function Graph Properties");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormTest::Find<QLineEdit>(*form, "expression").text(), "sin(x)");
    FormInput::Type(*form, "expression", "2*sin(x)");
    FormInput::Click(*form, "ok");
    EXPECT_EQ(Shown("2D Function Graph Properties"), nullptr);
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(curve->ExpressY, "2*sin(x)");
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 3);
    EXPECT_TRUE(user.Frame().Ink(doubled));
    EXPECT_FALSE(user.Frame().Ink(top));
}

}  // namespace

std::vector<Scenario> CurveScenarios() {
    return {
        {"CurveDialog", {"mnuDraw2Curve", "barGeomEllipse"}, CurveDialog},
    };
}

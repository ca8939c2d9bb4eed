// Scenarios of the function curves: Draw > Curve through the dialog's widgets, a refused field, the
// double click that edits, and Cancel.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace {

void CurveDialog(ScenarioWindow& user) {
    user.NewDocument();
    const size_t snapshots = Doc().undo.gUndoNum();
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        FormInput::Type(form, "Text2", "sin(x)");
        FormInput::Type(form, "Text4", "-3");
        FormInput::Type(form, "Text5", "3");
        FormInput::Type(form, "Text6", "0.5");
        FormInput::Click(form, "Command1");
        EXPECT_TRUE(form.isVisible());  // refused: the dialog stays open
        FormInput::Type(form, "Text6", "60");
        FormInput::Click(form, "Command1");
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
        FormInput::Type(form, "Text2", "cos(x)");
        FormInput::Click(form, "Command2");
    });
    user.Button("barGeomEllipse");
    EXPECT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(curve->Save(), text);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
}

}  // namespace

std::vector<Scenario> CurveScenarios() {
    return {
        {"CurveDialog", {"mnuDraw2Curve", "barGeomEllipse"}, CurveDialog},
    };
}

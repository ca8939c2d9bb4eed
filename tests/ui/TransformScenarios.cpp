// Scenarios of the Transform menu: each dialog opened from the menu, its "Select" buttons taking the
// canvas selection, its parameters typed, bad input refused with the dialog left open, and OK
// changing the document and the canvas with one undo step.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

// The open transformation dialog with that title; null when none shows.
QDialog& Open(ScenarioWindow& user, const QString& item, const QString& title) {
    user.Menu({"Transform", item});
    QDialog* dialog = Shown(title);
    if (!dialog) throw std::runtime_error("no dialog " + title.toStdString());
    return *dialog;
}

QStringList Listed(QDialog& dialog) {
    QStringList ids;
    auto& list = FormTest::Find<QListWidget>(dialog, "objects");
    for (int i = 0; i < list.count(); ++i) ids << list.item(i)->text();
    return ids;
}

void ScaleAndUndo(ScenarioWindow& user) {
    SelectTool(user);
    user.Click(user.At(3, -4));  // the segment DE
    QDialog& dialog = Open(user, "Scale Transform", "Scaling Transformation");
    FormInput::Click(dialog, "selectObjects");
    EXPECT_EQ(Listed(dialog), QStringList{"LN0007"});
    FormInput::Click(dialog, "generateNew");
    FormInput::Type(dialog, "scale", "x");
    user.AnswerMessage("Illegal data exist.\n\"Scale\" is not a number.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");
    ASSERT_TRUE(Shown("Scaling Transformation"));
    EXPECT_EQ(Doc().gLines.count(), 1);
    FormInput::Type(dialog, "scale", "-1");
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Scaling Transformation"));
    ASSERT_EQ(Doc().gLines.count(), 2);
    const auto image = Doc().gLines.Item(2);
    EXPECT_EQ(image->LKID, "LN0007");
    EXPECT_EQ(Doc().gPoints.Item(image->pBegin->ID)->PLabel, "D'");
    const QPoint middle = user.At(-3, 4);
    EXPECT_TRUE(user.Frame().Ink(middle));
    user.Menu({"Edit", "Undo"});
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_FALSE(user.Frame().Ink(middle));
    user.Menu({"Edit", "Redo"});
    EXPECT_EQ(Doc().gLines.count(), 2);
    EXPECT_TRUE(user.Frame().Ink(middle));
}

void RotateAboutAPoint(ScenarioWindow& user) {
    SelectTool(user);
    QDialog& dialog = Open(user, "Rotation Transformation", "Rotating Transformation");
    user.Click(user.At(1, -4));  // D, the centre
    FormInput::Click(dialog, "selectCentreOrAxis");
    EXPECT_EQ(FormTest::TextOf(dialog, "centreOrAxis"), " PT0005");
    user.Click(user.At(3, -4));  // the segment DE
    FormInput::Click(dialog, "selectObjects");
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Rotating Transformation"));
    const auto e = Doc().gPoints.Item("PT0006");
    EXPECT_NEAR(e->x, 1, 1e-4);
    EXPECT_NEAR(e->y, 0, 1e-4);
    EXPECT_EQ(Doc().gLines.count(), 1);
    EXPECT_TRUE(user.Frame().Ink(user.At(1, -2)));
    EXPECT_FALSE(user.Frame().Ink(user.At(3, -4)));
}

void MirrorInAPoint(ScenarioWindow& user) {
    SelectTool(user);
    QDialog& dialog = Open(user, "Symmetrical Transformation", "Symmetrical Transformation");
    user.Click(user.At(3, 3));  // the circle about F
    FormInput::Click(dialog, "selectObjects");
    EXPECT_EQ(Listed(dialog), QStringList{"CR0010"});
    FormInput::Click(dialog, "generateNew");
    user.AnswerMessage("The selected object is not exist.", QMessageBox::Ok);
    FormInput::Click(dialog, "ok");  // no mirror chosen yet
    ASSERT_TRUE(Shown("Symmetrical Transformation"));
    user.Click(user.At(4.5, 1.5));  // G, the circle's point
    FormInput::Click(dialog, "selectCentreOrAxis");
    EXPECT_EQ(FormTest::TextOf(dialog, "centreOrAxis"), " PT0009");
    const QPoint top = user.At(6, 3);
    EXPECT_FALSE(user.Frame().Ink(top));
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Symmetrical Transformation"));
    ASSERT_EQ(Doc().gCircles.count(), 2);
    const auto image = Doc().gCircles.Item(2);
    EXPECT_EQ(image->TransType, 4);
    EXPECT_EQ(image->LKID2, "PT0009");
    EXPECT_NEAR(image->StoredPCenter()->x, 6, 1e-5);
    EXPECT_TRUE(user.Frame().Ink(top));
}

void TranslateAPolygon(ScenarioWindow& user) {
    SelectTool(user);
    QDialog& dialog = Open(user, "Translation Transform", "Translation Transformation");
    FormInput::Click(dialog, "polar");  // Polar
    EXPECT_EQ(FormTest::TextOf(dialog, "firstValue"), "90");
    FormInput::Click(dialog, "cartesian");  // Cartesian: dx 0, dy 3, dz 0
    EXPECT_EQ(FormTest::TextOf(dialog, "secondValue"), "3");
    user.Click(user.At(-4, -3));  // inside the triangle ABC
    FormInput::Click(dialog, "selectObjects");
    EXPECT_EQ(Listed(dialog), QStringList{"RG0004"});
    const QPoint above = user.At(-6, -1);  // the image of A
    const QPoint face = user.At(-3.7, -0.4);  // inside the image, outside the triangle
    EXPECT_FALSE(user.Frame().Ink(above));
    EXPECT_FALSE(user.Frame().Ink(face));
    FormInput::Click(dialog, "ok");
    EXPECT_FALSE(Shown("Translation Transformation"));
    ASSERT_EQ(Doc().gRegions.count(), 2);
    EXPECT_EQ(Doc().gPoints.count(), 13);
    EXPECT_TRUE(user.Frame().Ink(above));
    EXPECT_TRUE(user.Frame().Ink(face));  // the image's face shows at once, as its source's does
    // Cancel leaves the document as it is.
    QDialog& again = Open(user, "Translation Transform", "Translation Transformation");
    FormInput::Click(again, "selectObjects");
    FormInput::Click(again, "cancel");
    EXPECT_FALSE(Shown("Translation Transformation"));
    EXPECT_EQ(Doc().gRegions.count(), 2);
}

}  // namespace

std::vector<Scenario> TransformScenarios() {
    return {
        {"ScaleGeneratesAnImageUndoneAndRedone", {"mnuTZoom"}, ScaleAndUndo, ShapesDocument},
        {"RotateASegmentAboutItsEnd", {"mnuTRotate"}, RotateAboutAPoint, ShapesDocument},
        {"MirrorACircleInAPoint", {"mnuMirrorP"}, MirrorInAPoint, ShapesDocument},
        {"TranslateAPolygon", {"mnuTMoving"}, TranslateAPolygon, ShapesDocument},
    };
}

// Scenarios of the 3D function graph dialog through its widgets: Draw > Surface makes a graph after a
// refused field, the combos label the fields, a double click edits a graph in a modeless tool window
// that keeps its colours, a double click on another graph rebinds it, Cancel changes nothing, and the
// texture's file is chosen in an Open dialog with a preview.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace Steps;

namespace {

constexpr const char* kTitle = "3D Function Graph Properties";

QString LabelOf(QDialog& form, const char* name) { return FormTest::Find<QLabel>(form, name).text(); }
bool Hidden(QDialog& form, const char* name) { return FormTest::Find<QWidget>(form, name).isHidden(); }

// The modeless graph dialog that is open, or null.
QDialog* OpenGraphDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible() && dialog->windowTitle() == kTitle)
            return dialog;
    return nullptr;
}

void MakeSurface(ScenarioWindow& user) {
    user.NewDocument();
    const size_t snapshots = Doc().undo.gUndoNum();
    user.AnswerDialog(kTitle, [](QDialog& form) {
        for (const char* combo : {"coordinate", "graphType", "form", "colourMap"})
            EXPECT_FALSE(FormTest::Find<QComboBox>(form, combo).isEditable()) << combo;
        EXPECT_EQ(LabelOf(form, "firstExpressionLabel"), "z(x,y)");
        FormInput::Choose(form, "graphType", "Curve");
        EXPECT_EQ(LabelOf(form, "minULabel"), "Min x[y]");
        EXPECT_TRUE(Hidden(form, "minV"));
        EXPECT_EQ(FormTest::Find<QCheckBox>(form, "showTangent").text(), "Show Tangent Line");
        FormInput::Choose(form, "graphType", "Surface");
        FormInput::Choose(form, "form", "f(x,y,z)=0");
        EXPECT_EQ(LabelOf(form, "firstExpressionLabel"), "f(x,y,z)");
        EXPECT_FALSE(Hidden(form, "stepsW"));
        EXPECT_TRUE(FormTest::Find<QRadioButton>(form, "singleFill").isChecked());
        EXPECT_FALSE(FormTest::Find<QRadioButton>(form, "colourMapFill").isEnabled());
        FormInput::Choose(form, "coordinate", "Cylindrical");
        EXPECT_EQ(LabelOf(form, "firstExpressionLabel"), "f(a,r,z)");
        EXPECT_EQ(LabelOf(form, "stepsWLabel"), "Steps z");
        // Steps z of 0 are refused as the other steps are.
        const QString stepsW = FormTest::TextOf(form, "stepsW");
        FormInput::Type(form, "firstExpression", "a^2+r^2+z^2-1");
        FormInput::Type(form, "stepsW", "0");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible()) << "refused: the dialog stays open";
        FormInput::Type(form, "stepsW", stepsW);
        FormInput::Choose(form, "coordinate", "Cartesian");
        FormInput::Choose(form, "form", "z=f(x,y)");
        EXPECT_TRUE(Hidden(form, "stepsW"));
        FormTest::Screenshot(form, "function-surface");

        FormInput::Type(form, "graphName", "square");
        FormInput::Type(form, "firstExpression", "0");
        FormInput::Type(form, "minU", "1");
        FormInput::Type(form, "maxU", "4");
        FormInput::Type(form, "stepsU", "0.5");
        FormInput::Type(form, "minV", "1,0");
        FormInput::Type(form, "maxV", "3");
        FormInput::Type(form, "stepsV", "4");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible()) << "refused: the dialog stays open";
        EXPECT_EQ(FormTest::TextOf(form, "minV"), "1.0") << "the cleaned text is shown";
        FormInput::Type(form, "stepsU", "6");
        // On a tab not shown: a tangent plane at a position typed with a trailing zero.
        FormTest::Find<QCheckBox>(form, "showTangent").setChecked(true);
        FormTest::Find<QLineEdit>(form, "tangentX").setText("2.50");
        FormTest::Find<QLineEdit>(form, "tangentY").setText("pi/4");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Steps z must be larger than 1.", QMessageBox::Ok);
    user.AnswerMessage("Steps x,y ,a,r or b must be larger than 1.", QMessageBox::Ok);
    user.Menu({"Draw", "Surface..."});
    ASSERT_EQ(Doc().gSurfaces.count(), 1);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
    const auto graph = Doc().gSurfaces.Item(1);
    EXPECT_EQ(graph->NameS, "square");
    EXPECT_EQ(graph->StepU, 6);
    EXPECT_EQ(graph->MinV, "1.0");
    // A plain number is held and written as the number it is, bare; a name quoted.
    EXPECT_EQ(graph->TangentX.Item(1), "2.5");
    EXPECT_NE(graph->Save().find(" 1 1 2.5 @pi/4@ "), std::string::npos) << graph->Save();
    EXPECT_TRUE(user.Frame().Ink(user.At(2.5, 2)));

    // Cancel changes nothing; the toolbar button opens the same dialog.
    const std::string text = graph->Save();
    user.AnswerDialog(kTitle, [](QDialog& form) {
        FormInput::Type(form, "firstExpression", "1");
        FormInput::Click(form, "cancel");
    });
    user.Button("barGeomLengTai");
    EXPECT_EQ(Doc().gSurfaces.count(), 1);
    EXPECT_EQ(graph->Save(), text);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);
}

// A flat square surface over 1..4 x 1..3 in one green colour and a space curve along y = -3.
void GraphsDocument() {
    CSurface square =
        CSurface::Init({"SF0001", "square", 2, 3, "x", "y", "0", 6, 4, "1", "4", "1", "3", 4, 0x00FF00, 0x00A000, 4, 3, 2});
    square.FunForm = 2;
    square.TexMode = 1;
    square.DrawMode = 1;
    Doc().gSurfaces.Add(square, "SF0001");
    CSurface line = CSurface::Init({"C30002", "line", 1, 3, "u", "-3", "0", 20, 20, "-5", "-1", "-5", "-1", 0, 0x00A000});
    line.FunForm = 3;
    line.DrawMode = 1;
    Doc().gSurfaces.Add(line, "C30002");
    Doc().gIDNum = 2;
}

void EditByDoubleClick(ScenarioWindow& user) {
    const auto square = Doc().gSurfaces.Item("SF0001");
    const auto curve = Doc().gSurfaces.Item("C30002");
    SelectTool(user);
    user.DoubleClick(user.At(2.5, 2));
    const size_t snapshots = Doc().undo.gUndoNum();
    QDialog* form = OpenGraphDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->isModal());
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::Tool)) << "stays above the main window";
    EXPECT_EQ(form->parentWidget(), &user.Window());
    EXPECT_EQ(FormTest::TextOf(*form, "graphName"), "square");
    EXPECT_EQ(LabelOf(*form, "firstExpressionLabel"), "z(x,y)");
    EXPECT_TRUE(FormTest::Find<QRadioButton>(*form, "singleFill").isChecked());
    FormTest::Screenshot(*form, "function-surface-edit");
    FormInput::Type(*form, "graphName", "tile");
    FormInput::Type(*form, "firstExpression", "0.5");
    FormInput::Click(*form, "ok");
    QApplication::processEvents();
    EXPECT_EQ(OpenGraphDialog(), nullptr);
    EXPECT_EQ(square->NameS, "tile");
    EXPECT_EQ(square->ExpressZ, "0.5");
    EXPECT_EQ(square->SecondColor, 0x00A000) << "the colours are kept";
    EXPECT_EQ(square->FirstColor, 0x00FF00);
    EXPECT_EQ(square->FillStyle, 4);
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1);

    // A double click on the curve while the square's dialog is open binds it to the curve.
    user.DoubleClick(user.At(2.5, 2, 0.5));
    ASSERT_NE(OpenGraphDialog(), nullptr);
    user.DoubleClick(user.At(-3, -3));
    form = OpenGraphDialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormTest::TextOf(*form, "graphName"), "line");
    const std::string squareText = square->Save(), curveText = curve->Save();
    const size_t before = Doc().undo.gUndoNum();
    FormInput::Type(*form, "graphName", "changed");
    FormInput::Click(*form, "cancel");
    QApplication::processEvents();
    EXPECT_EQ(OpenGraphDialog(), nullptr);
    EXPECT_EQ(square->Save(), squareText);
    EXPECT_EQ(curve->Save(), curveText);
    EXPECT_EQ(Doc().undo.gUndoNum(), before);
}

// The texture's "..." opens the Open dialog with a preview beside its list: the picture under the
// cursor is shown there, and the file chosen fills the texture box.
void TextureChosenWithPreview(ScenarioWindow& user) {
    user.NewDocument();
    const QString picture = user.Path("wood.bmp");
    QImage wood(40, 20, QImage::Format_RGB32);
    wood.fill(QColor(150, 90, 30));
    ASSERT_TRUE(wood.save(picture));
    user.AnswerDialog(kTitle, [&user, picture](QDialog& form) {
        user.Answers().Next("the texture's Open dialog", [picture](QWidget& widget) {
            auto* dialog = qobject_cast<QFileDialog*>(&widget);
            ASSERT_NE(dialog, nullptr) << widget.windowTitle().toStdString();
            EXPECT_EQ(dialog->windowTitle(), "Open File");
            EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
            EXPECT_EQ(dialog->selectedNameFilter(), "(*.bmp)");
            auto& preview = FormTest::Find<QLabel>(*dialog, "preview");
            EXPECT_TRUE(preview.isVisible());
            emit dialog->currentChanged(picture);
            EXPECT_EQ(preview.pixmap().size(), QSize(160, 80)) << "the picture, scaled into the preview";
            emit dialog->currentChanged(QFileInfo(picture).absolutePath());
            EXPECT_TRUE(preview.pixmap().isNull()) << "a folder shows nothing";
            FormTest::Find<QLineEdit>(*dialog, "fileNameEdit").setText(picture);
            static_cast<QDialog*>(dialog)->accept();
        });
        FormInput::Click(form, "browseTexture");
        EXPECT_EQ(FormTest::TextOf(form, "textureFile"), picture);
        FormInput::Click(form, "cancel");
    });
    user.Menu({"Draw", "Surface..."});
    EXPECT_EQ(Doc().gSurfaces.count(), 0);
}

}  // namespace

std::vector<Scenario> SurfaceDialogScenarios() {
    return {
        {"SurfaceDialogMakesAGraph", {"mnuDraw2Sur", "barGeomLengTai"}, MakeSurface},
        {"SurfaceDialogEditsByDoubleClick", {}, EditByDoubleClick, GraphsDocument},
        {"SurfaceDialogTextureOpensWithPreview", {}, TextureChosenWithPreview},
    };
}

// The 2D function graph form through its widgets: every tab shown at the opening size, the frames
// around the rows, the captions, rows shown and analyses enabled for
// each form and coordinate system, the form list refilled on a change of coordinates, the position
// lists' Add, Remove and Reset, an edited curve shown and changed by OK, and the cleaned texts OK
// leaves in the boxes.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "window/ui/FunctionCurveForm.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QTabBar>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using namespace FormTest;

namespace {

class FunctionCurveFormTest : public testing::Test {
protected:
    void SetUp() override { Doc().Reset(); }
    void TearDown() override { Doc().Reset(); }

    // Chooses an entry as the user does, so the form hears of it.
    static void Choose(QWidget& form, const char* name, int index) {
        auto& box = Find<QComboBox>(form, name);
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
    // The caption of the row a field stands in.
    static QString Caption(QWidget& form, const char* field) {
        QWidget& widget = Find<QWidget>(form, field);
        auto* layout = qobject_cast<QFormLayout*>(widget.parentWidget()->layout());
        auto* label = layout ? qobject_cast<QLabel*>(layout->labelForField(&widget)) : nullptr;
        return label ? label->text() : QString("(none)");
    }
    static bool RowShown(QWidget& form, const char* field) {
        QWidget& widget = Find<QWidget>(form, field);
        auto* layout = qobject_cast<QFormLayout*>(widget.parentWidget()->layout());
        QWidget* label = layout ? layout->labelForField(&widget) : nullptr;
        EXPECT_TRUE(label && label->isHidden() == widget.isHidden()) << field << ": its caption goes with it";
        return !widget.isHidden();
    }
    static QPushButton& Button(QWidget& form, const char* list, const QString& caption) {
        for (QPushButton* b : Find<QWidget>(form, list).parentWidget()->findChildren<QPushButton*>())
            if (b->text() == caption) return *b;
        throw std::runtime_error("no button " + caption.toStdString());
    }
    static QStringList Entries(QWidget& form, const char* list) {
        QStringList entries;
        auto& widget = Find<QListWidget>(form, list);
        for (int i = 0; i < widget.count(); ++i) entries << widget.item(i)->text();
        return entries;
    }

    RecordingUserInterface ui_;
};

// The analyses of every form but y = f(x) are off; those that find points (extremum, inflexion, root,
// curvature) are for the Cartesian y = f(x) only.
TEST_F(FunctionCurveFormTest, RowsAndAnalysesFollowTheFormAndCoordinates) {
    struct Case {
        int coords, form;
        const char *expression, *second, *from, *steps, *minV;
        bool secondRow, stepsRow, rangeRows, analyses, pointAnalyses;
    };
    const Case cases[] = {
        {0, 0, "y(x)", "y(u)", "Min x", "Steps x", "Min y", false, true, false, true, true},
        {0, 1, "x(u)", "y(u)", "Min u", "Steps u", "Min y", true, true, false, false, false},
        {0, 2, "f(x,y)", "y(u)", "Min x", "Steps x", "Min y", false, false, true, false, false},
        {0, 3, "f(x,y)", "y(u)", "Min x", "Steps x", "Min y", false, false, true, false, false},
        {1, 0, "r(a)", "r(u)", "Min a", "Steps a", "Min r", false, true, false, true, false},
        {1, 1, "a(u)", "r(u)", "Min u", "Steps u", "Min r", true, true, false, false, false},
        {1, 2, "f(a,r)", "r(u)", "Min a", "Steps a", "Min r", false, false, true, false, false},
        {1, 3, "f(a,r)", "r(u)", "Min a", "Steps a", "Min r", false, false, true, false, false},
    };
    FunctionCurveForm form;
    Show(form);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "coordinates " << c.coords << ", form " << c.form);
        Choose(form, "coordinates", c.coords);
        Choose(form, "functionForm", c.form);
        EXPECT_EQ(Caption(form, "expression"), c.expression);
        EXPECT_EQ(Caption(form, "secondExpression"), c.second);
        EXPECT_EQ(Caption(form, "minU"), c.from);
        EXPECT_EQ(Caption(form, "stepsU"), c.steps);
        EXPECT_EQ(Caption(form, "minV"), c.minV);
        EXPECT_EQ(RowShown(form, "secondExpression"), c.secondRow);
        EXPECT_EQ(RowShown(form, "stepsU"), c.stepsRow);
        EXPECT_EQ(RowShown(form, "minV"), c.rangeRows);
        EXPECT_EQ(RowShown(form, "maxV"), c.rangeRows);
        for (const char* check : {"showInverse", "showDerivative", "showIntegral", "showParity", "showLength",
                                  "showTangent", "showNormal", "tangentPositions"})
            EXPECT_EQ(Find<QWidget>(form, check).isEnabled(), c.analyses) << check;
        for (const char* check : {"showMaximum", "showMinimum", "showInflexion", "showRoot", "showCurvature",
                                  "curvaturePositions", "rootSymbol"})
            EXPECT_EQ(Find<QWidget>(form, check).isEnabled(), c.pointAnalyses) << check;
    }
}

// At the opening size every tab stands whole in the tab bar (none behind scroll arrows), and the
// rows of each look and of the domain stand in their captioned frames, the check boxes outside.
TEST_F(FunctionCurveFormTest, EveryTabIsShownAndTheRowsStandInTheirFrames) {
    FunctionCurveForm form;
    Show(form);
    auto& tabs = Find<QTabWidget>(form, "tabs");
    ASSERT_EQ(tabs.count(), 12);
    const QRect bar = tabs.tabBar()->rect();
    for (int i = 0; i < tabs.count(); ++i)
        EXPECT_TRUE(bar.contains(tabs.tabBar()->tabRect(i))) << tabs.tabText(i).toStdString();
    EXPECT_LE(form.frameGeometry().width(), 1024) << "fits a screen 1024 pixels wide";

    const auto frameOf = [&](const char* name) {
        auto* group = qobject_cast<QGroupBox*>(Find<QWidget>(form, name).parentWidget());
        return group ? group->title() : QString("(no frame)");
    };
    const std::pair<const char*, const char*> framed[] = {
        {"expression", "Function"},          {"secondExpression", "Function"},
        {"minU", "Domain Of Variables"},     {"stepsU", "Domain Of Variables"},
        {"maxV", "Domain Of Variables"},     {"maximumColour", "Maximum Properties"},
        {"maximumSymbol", "Maximum Properties"}, {"minimumSize", "Minimum Properties"},
        {"inflexionColour", "Inflexion Properties"}, {"parityWidth", "Set x To -x"},
        {"curvatureColour", "Curvature Circle Properties"}, {"tangentWidth", "Tangent Properties"},
        {"normalColour", "Normal Properties"}, {"normalPositions", "Position"},
        {"showMaximum", "(no frame)"},       {"showParity", "(no frame)"},
        {"showTangent", "(no frame)"},       {"rootColour", "(no frame)"},
    };
    for (const auto& [name, frame] : framed) EXPECT_EQ(frameOf(name), frame) << name;
    for (const char* list : {"curvaturePositions", "tangentPositions", "normalPositions"}) {
        QWidget* position = Find<QWidget>(form, list).parentWidget();
        EXPECT_TRUE(qobject_cast<QGroupBox*>(position->parentWidget()))
            << list << ": the Position frame is inside the look's";
    }
}

// A change of coordinates lists that system's forms and keeps the form chosen.
TEST_F(FunctionCurveFormTest, CoordinatesRefillTheFormsKeepingTheChoice) {
    FunctionCurveForm form;
    Show(form);
    Choose(form, "functionForm", 2);
    Choose(form, "coordinates", 1);
    auto& forms = Find<QComboBox>(form, "functionForm");
    QStringList items;
    for (int i = 0; i < forms.count(); ++i) items << forms.itemText(i);
    EXPECT_EQ(items, (QStringList{"r=f(a)", "a=f1(u),r=f2(u)", "f(a,r)=0", "f(a,r)<=0"}));
    EXPECT_EQ(forms.currentIndex(), 2);
    EXPECT_EQ(Caption(form, "expression"), "f(a,r)");
    Choose(form, "coordinates", 0);
    EXPECT_EQ(forms.itemText(0), "y=f(x)");
    EXPECT_EQ(forms.currentIndex(), 2);
    EXPECT_EQ(Caption(form, "expression"), "f(x,y)");
}

TEST_F(FunctionCurveFormTest, PositionListsAddRemoveAndReset) {
    FunctionCurveForm form;
    Show(form);
    for (const char* value : {"1.5", "2", "-3"}) {
        SetText(form, "curvatureInput", value);
        Button(form, "curvaturePositions", "Add").click();
    }
    EXPECT_EQ(Entries(form, "curvaturePositions"), (QStringList{"1.5", "2", "-3"}));
    EXPECT_EQ(TextOf(form, "curvatureInput"), "") << "the box empties for the next value";
    Find<QListWidget>(form, "curvaturePositions").setCurrentRow(1);
    Button(form, "curvaturePositions", "Remove").click();
    EXPECT_EQ(Entries(form, "curvaturePositions"), (QStringList{"1.5", "-3"}));
    Find<QListWidget>(form, "curvaturePositions").setCurrentRow(-1);
    Button(form, "curvaturePositions", "Remove").click();
    EXPECT_EQ(Entries(form, "curvaturePositions"), (QStringList{"1.5", "-3"})) << "nothing chosen, nothing removed";
    SetText(form, "tangentInput", "0.5");
    Button(form, "tangentPositions", "Add").click();
    EXPECT_EQ(Entries(form, "tangentPositions"), (QStringList{"0.5"})) << "each list its own";
    Button(form, "curvaturePositions", "Reset").click();
    EXPECT_TRUE(Entries(form, "curvaturePositions").empty());
    EXPECT_EQ(Entries(form, "tangentPositions"), (QStringList{"0.5"}));

    // OK makes the curve with the lists as they stand.
    Find<QCheckBox>(form, "showCurvature").setChecked(true);
    SetText(form, "curvatureInput", "1");
    Button(form, "curvaturePositions", "Add").click();
    ASSERT_TRUE(PressOk(form));
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(Doc().gFunCurves.Item(1)->CurvX, (std::vector<float>{1}));
    EXPECT_TRUE(Doc().gFunCurves.Item(1)->ShowCurvature);
}

// Opened on a curve, the form shows it and OK changes that curve; a polar one lists the polar forms
// and offers no point analyses.
TEST_F(FunctionCurveFormTest, AnEditedCurveIsShownAndChangedInPlace) {
    auto polar = CurveTest::Make(CurveForm::Explicit, "a", "2+sin(a)", "0", "6", 40, CurveCoords::Polar);
    const auto curve = CurveTest::AddToDocument(*polar);
    CurveTest::AddToDocument(*CurveTest::Make(CurveForm::Explicit, "x", "x", "0", "1", 4));
    DocumentIO::ResetUndo();
    Doc().gEditMode = 1;
    Doc().gEditID = curve->ID;
    FunctionCurveForm form;
    Show(form);
    EXPECT_EQ(TextOf(form, "expression"), "2+sin(a)");
    EXPECT_EQ(TextOf(form, "stepsU"), "40");
    EXPECT_EQ(Find<QComboBox>(form, "coordinates").currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(form, "functionForm").currentText(), "r=f(a)");
    EXPECT_EQ(Caption(form, "expression"), "r(a)");
    EXPECT_TRUE(Find<QWidget>(form, "showInverse").isEnabled());
    EXPECT_FALSE(Find<QWidget>(form, "showRoot").isEnabled());
    SetText(form, "expression", "3");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(Doc().gFunCurves.count(), 2);
    EXPECT_EQ(curve->ExpressY, "3");
    EXPECT_EQ(Doc().gFunCurves.Item(2)->ExpressY, "x") << "the other curve is left alone";
    EXPECT_EQ(Doc().undo.gUndoNum(), 2u);
}

// OK shows each box it cleaned with its cleaned text (a typed "," as ".", blanks dropped), also when
// a later check refuses; the steps box, which it does not clean, keeps what was typed.
TEST_F(FunctionCurveFormTest, OkShowsTheCleanedTextsEvenWhenItRefuses) {
    FunctionCurveForm form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
    Show(form);
    SetText(form, "expression", "0,5 * x");
    SetText(form, "minU", "-1,5");
    SetText(form, "stepsU", "0,9");
    SetText(form, "lengthFrom", "1,25");
    EXPECT_FALSE(PressOk(form));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Steps x must be larger than 1.");
    EXPECT_EQ(TextOf(form, "expression"), "0.5*x");
    EXPECT_EQ(TextOf(form, "minU"), "-1.5");
    EXPECT_EQ(TextOf(form, "lengthFrom"), "1.25");
    EXPECT_EQ(TextOf(form, "stepsU"), "0,9");
    EXPECT_EQ(Doc().gFunCurves.count(), 0);

    SetText(form, "stepsU", "20");
    ASSERT_TRUE(PressOk(form));
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(Doc().gFunCurves.Item(1)->MinU, "-1.5");
}

}  // namespace

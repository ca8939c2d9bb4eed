// The 2D function graph form through its widgets: the captions, rows shown and analyses enabled for
// each form and coordinate system, the form list refilled on a change of coordinates, the position
// lists' Add, Remove and Reset, and an edited curve shown and changed by OK.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "graphs/CurveTestSupport.h"
#include "support/RecordingUserInterface.h"
#include "window/ui/FunctionCurveForm.h"

#include <QCheckBox>
#include <QFormLayout>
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
        Choose(form, "Combo1", c.coords);
        Choose(form, "Combo3", c.form);
        EXPECT_EQ(Caption(form, "Text2"), c.expression);
        EXPECT_EQ(Caption(form, "Text3"), c.second);
        EXPECT_EQ(Caption(form, "Text4"), c.from);
        EXPECT_EQ(Caption(form, "Text6"), c.steps);
        EXPECT_EQ(Caption(form, "Text10"), c.minV);
        EXPECT_EQ(RowShown(form, "Text3"), c.secondRow);
        EXPECT_EQ(RowShown(form, "Text6"), c.stepsRow);
        EXPECT_EQ(RowShown(form, "Text10"), c.rangeRows);
        EXPECT_EQ(RowShown(form, "Text11"), c.rangeRows);
        for (const char* check : {"Check1", "Check2", "Check4", "Check7", "Check13", "Check14", "Check15", "List2"})
            EXPECT_EQ(Find<QWidget>(form, check).isEnabled(), c.analyses) << check;
        for (const char* check : {"Check5", "Check6", "Check8", "Check9", "Check10", "List1", "Combo13"})
            EXPECT_EQ(Find<QWidget>(form, check).isEnabled(), c.pointAnalyses) << check;
    }
}

// A change of coordinates lists that system's forms and keeps the form chosen.
TEST_F(FunctionCurveFormTest, CoordinatesRefillTheFormsKeepingTheChoice) {
    FunctionCurveForm form;
    Show(form);
    Choose(form, "Combo3", 2);
    Choose(form, "Combo1", 1);
    auto& forms = Find<QComboBox>(form, "Combo3");
    QStringList items;
    for (int i = 0; i < forms.count(); ++i) items << forms.itemText(i);
    EXPECT_EQ(items, (QStringList{"r=f(a)", "a=f1(u),r=f2(u)", "f(a,r)=0", "f(a,r)<=0"}));
    EXPECT_EQ(forms.currentIndex(), 2);
    EXPECT_EQ(Caption(form, "Text2"), "f(a,r)");
    Choose(form, "Combo1", 0);
    EXPECT_EQ(forms.itemText(0), "y=f(x)");
    EXPECT_EQ(forms.currentIndex(), 2);
    EXPECT_EQ(Caption(form, "Text2"), "f(x,y)");
}

TEST_F(FunctionCurveFormTest, PositionListsAddRemoveAndReset) {
    FunctionCurveForm form;
    Show(form);
    for (const char* value : {"1.5", "2", "-3"}) {
        SetText(form, "Text12", value);
        Button(form, "List1", "Add").click();
    }
    EXPECT_EQ(Entries(form, "List1"), (QStringList{"1.5", "2", "-3"}));
    EXPECT_EQ(TextOf(form, "Text12"), "") << "the box empties for the next value";
    Find<QListWidget>(form, "List1").setCurrentRow(1);
    Button(form, "List1", "Remove").click();
    EXPECT_EQ(Entries(form, "List1"), (QStringList{"1.5", "-3"}));
    Find<QListWidget>(form, "List1").setCurrentRow(-1);
    Button(form, "List1", "Remove").click();
    EXPECT_EQ(Entries(form, "List1"), (QStringList{"1.5", "-3"})) << "nothing chosen, nothing removed";
    SetText(form, "Text15", "0.5");
    Button(form, "List2", "Add").click();
    EXPECT_EQ(Entries(form, "List2"), (QStringList{"0.5"})) << "each list its own";
    Button(form, "List1", "Reset").click();
    EXPECT_TRUE(Entries(form, "List1").empty());
    EXPECT_EQ(Entries(form, "List2"), (QStringList{"0.5"}));

    // OK makes the curve with the lists as they stand.
    Find<QCheckBox>(form, "Check10").setChecked(true);
    SetText(form, "Text12", "1");
    Button(form, "List1", "Add").click();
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
    EXPECT_EQ(TextOf(form, "Text2"), "2+sin(a)");
    EXPECT_EQ(TextOf(form, "Text6"), "40");
    EXPECT_EQ(Find<QComboBox>(form, "Combo1").currentIndex(), 1);
    EXPECT_EQ(Find<QComboBox>(form, "Combo3").currentText(), "r=f(a)");
    EXPECT_EQ(Caption(form, "Text2"), "r(a)");
    EXPECT_TRUE(Find<QWidget>(form, "Check1").isEnabled());
    EXPECT_FALSE(Find<QWidget>(form, "Check9").isEnabled());
    SetText(form, "Text2", "3");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(Doc().gFunCurves.count(), 2);
    EXPECT_EQ(curve->ExpressY, "3");
    EXPECT_EQ(Doc().gFunCurves.Item(2)->ExpressY, "x") << "the other curve is left alone";
    EXPECT_EQ(Doc().undo.gUndoNum(), 2u);
}

}  // namespace

// Scenarios of the function curves: Draw > Curve through the dialog's widgets (every tab shown),
// refused fields and steps, Cancel, and the double click on the curve that edits it; the analyses'
// reports in the result box.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Steps::Shown;

void CurveDialog(ScenarioWindow& user) {
    user.NewDocument();
    const size_t snapshots = Doc().undo.gUndoNum();
    user.AnswerDialog("2D Function Graph Properties", [](QDialog& form) {
        // Every tab stands whole in the bar at the opening size and a click on it opens it.
        auto& tabs = FormTest::Find<QTabWidget>(form, "tabs");
        QTabBar& bar = *tabs.tabBar();
        for (int i = tabs.count() - 1; i >= 0; --i) {
            EXPECT_TRUE(bar.rect().contains(bar.tabRect(i))) << tabs.tabText(i).toStdString();
            QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(i).center());
            EXPECT_EQ(tabs.currentIndex(), i);
        }
        // The integral's and the length's bounds stand in their frames "Range", shown on their tabs.
        using Range = std::array<const char*, 4>;  // tab, frame, from, to
        for (const auto& [tab, frame, from, to] : {Range{"Integration", "integralRange", "integralFrom", "integralTo"},
                                                   Range{"Length", "lengthRange", "lengthFrom", "lengthTo"}}) {
            for (int i = 0; i < tabs.count(); ++i)
                if (tabs.tabText(i) == tab) QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(i).center());
            auto& range = FormTest::Find<QGroupBox>(form, frame);
            EXPECT_EQ(range.title(), "Range") << tab;
            EXPECT_TRUE(range.isVisible()) << tab;
            for (const char* bound : {from, to}) {
                auto& box = FormTest::Find<QLineEdit>(form, bound);
                EXPECT_TRUE(box.isVisible()) << bound;
                EXPECT_EQ(box.parentWidget(), &range) << bound;
            }
        }
        FormInput::Type(form, "expression", "sin(x)");
        FormInput::Type(form, "minU", "-3");
        FormInput::Type(form, "maxU", "3");
        for (const char* refused : {"1e9", "0.5", "abc"}) {
            FormInput::Type(form, "stepsU", refused);
            FormInput::Click(form, "ok");
            EXPECT_TRUE(form.isVisible());  // refused: the dialog stays open
        }
        FormInput::Type(form, "stepsU", "60");
        // A function the engine does not know is refused naming the expression's box.
        FormInput::Type(form, "expression", "floor(x)");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible());
        FormInput::Type(form, "expression", "sin(x)");
        // A refused box is named, and an empty number box is refused; the empty value boxes beside
        // the position lists stay empty.
        FormInput::Type(form, "minU", "abc");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible());
        for (const char* box : {"curvatureInput", "tangentInput", "normalInput"})
            EXPECT_EQ(FormTest::TextOf(form, box), "") << box;
        FormInput::Type(form, "minU", "-3");
        FormInput::Type(form, "integralFrom", " ");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible());
        FormInput::Type(form, "integralFrom", "0");
        // A tangent placed by an expression of no value is refused, never placed at the marker.
        FormInput::Click(form, "showTangent");
        FormInput::Click(form, "tangentByExpression");
        FormInput::Type(form, "tangentExpression", "k");
        FormInput::Click(form, "ok");
        EXPECT_TRUE(form.isVisible());
        FormInput::Click(form, "showTangent");
        FormInput::Click(form, "ok");
    });
    user.AnswerMessage("Steps x must not be larger than 100000.", QMessageBox::Ok);
    user.AnswerMessage("Steps x must be larger than 1.", QMessageBox::Ok);
    user.AnswerMessage("Illegal data exist.\n\"Steps x\" is not a number.", QMessageBox::Ok);
    user.AnswerMessage("Illegal data exist.\n\"y(x)\": Character 1:  Undefined symbol : 'floor'", QMessageBox::Ok);
    user.AnswerMessage("Illegal data exist.\n\"Min x\": Character 1:  Undefined symbol : 'abc'", QMessageBox::Ok);
    user.AnswerMessage("Illegal data exist.\n\"Integration From\" is empty.", QMessageBox::Ok);
    user.AnswerMessage("Illegal data exist.\n\"Tangent Position Expression\": Character 1:  Undefined symbol : 'k'",
                       QMessageBox::Ok);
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
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 1) << "the press selected the curve and recorded no step";
    QDialog* form = Shown("2D Function Graph Properties");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FormTest::Find<QLineEdit>(*form, "expression").text(), "sin(x)");
    FormInput::Type(*form, "expression", "2*sin(x)");
    FormInput::Click(*form, "ok");
    EXPECT_EQ(Shown("2D Function Graph Properties"), nullptr);
    ASSERT_EQ(Doc().gFunCurves.count(), 1);
    EXPECT_EQ(curve->ExpressY, "2*sin(x)");
    EXPECT_EQ(Doc().undo.gUndoNum(), snapshots + 2);
    EXPECT_TRUE(user.Frame().Ink(doubled));
    EXPECT_FALSE(user.Frame().Ink(top));
}

// The result box below the canvas shows the reports of every shown curve, curve by curve, and only
// while there is one: a hidden curve's report leaves it and Show All brings it back.
void AnalysesInTheResultBox(ScenarioWindow& user) {
    user.NewDocument();
    const auto* result = user.Window().findChild<QPlainTextEdit*>("Result");
    ASSERT_NE(result, nullptr);
    const auto shown = [result] {
        QCoreApplication::processEvents();
        return result->parentWidget()->isVisible();
    };
    // The x of each root line, in the order of the box.
    const auto roots = [result] {
        std::vector<double> xs;
        const QRegularExpression line(QStringLiteral("^    Root: x=([-0-9.E]+),y="), QRegularExpression::MultilineOption);
        for (auto found = line.globalMatch(result->toPlainText()); found.hasNext();) xs.push_back(found.next().captured(1).toDouble());
        return xs;
    };
    // Roots near each expected one in turn (a root on a sample may be told twice), nothing else.
    const auto expectRoots = [&roots, result](const std::vector<double>& expected) {
        const std::vector<double> xs = roots();
        size_t next = 0;
        for (const double x : xs) {
            if (next < expected.size() && std::fabs(x - expected[next]) < 0.01) {
                ++next;
                continue;
            }
            EXPECT_TRUE(next > 0 && std::fabs(x - expected[next - 1]) < 0.01) << "a root at " << x;
        }
        EXPECT_EQ(next, expected.size()) << result->toPlainText().toStdString();
    };
    EXPECT_FALSE(shown()) << "no report yet";
    for (const char* expression : {"x^2-1", "x-0.5"}) {
        user.AnswerDialog("2D Function Graph Properties", [expression](QDialog& form) {
            FormInput::Type(form, "expression", expression);
            FormInput::Type(form, "minU", "-2");
            FormInput::Type(form, "maxU", "2");
            FormInput::Click(form, "showRoot");
            FormInput::Click(form, "ok");
        });
        user.Menu({"Draw", "Curve..."});
    }
    ASSERT_EQ(Doc().gFunCurves.count(), 2);
    EXPECT_TRUE(shown());
    expectRoots({-1, 1, 0.5});

    Steps::SelectTool(user);
    user.Click(user.At(0, -1));  // the lowest point of x^2 - 1
    ASSERT_EQ(Doc().gSelFunCurves.count(), 1);
    user.Menu({"View", "Hide Selected"});
    EXPECT_TRUE(shown());
    expectRoots({0.5});
    user.Menu({"View", "Show All"});
    expectRoots({-1, 1, 0.5});

    user.NewDocument();
    EXPECT_FALSE(shown()) << "emptied with the document";
    EXPECT_TRUE(result->toPlainText().isEmpty());
}

// The Integration and Length tabs with the bounds exchanged report the forward values negated; a
// pole beside a large smooth part reports no area.
void IntegralAndLengthWithExchangedBounds(ScenarioWindow& user) {
    user.NewDocument();
    const auto* result = user.Window().findChild<QPlainTextEdit*>("Result");
    ASSERT_NE(result, nullptr);
    const auto draw = [&user](const char* expression, const char* from, const char* to, bool length) {
        user.AnswerDialog("2D Function Graph Properties", [=](QDialog& form) {
            FormInput::Type(form, "expression", expression);
            FormInput::Type(form, "minU", "1.1");
            FormInput::Type(form, "maxU", "4");
            FormInput::Click(form, "showIntegral");
            FormInput::Type(form, "integralFrom", from);
            FormInput::Type(form, "integralTo", to);
            if (length) {
                FormInput::Click(form, "showLength");
                FormInput::Type(form, "lengthFrom", "3");
                FormInput::Type(form, "lengthTo", "2");
            }
            FormInput::Click(form, "ok");
        });
        user.Menu({"Draw", "Curve..."});
    };
    // The number a line of the box ends with after its label; NaN when there is none.
    const auto reported = [result](const QString& label) {
        const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral("(\\S+)"));
        const QRegularExpressionMatch found = line.match(result->toPlainText());
        bool number = false;
        const double value = found.hasMatch() ? found.captured(1).toDouble(&number) : 0;
        return number ? value : std::nan("");
    };
    draw("log(x-1)", "2", "1", true);
    EXPECT_NEAR(reported("Area is "), 1, 1e-4) << result->toPlainText().toStdString();
    // The length of y = log(x - 1) from 2 to 3: sqrt(5) - sqrt(2) + asinh(1) - asinh(1/2).
    const double length = std::sqrt(5.0) - std::sqrt(2.0) + std::asinh(1.0) - std::asinh(0.5);
    EXPECT_NEAR(reported("The length of curve from 3 to 2 is "), -length, 1e-4) << result->toPlainText().toStdString();

    user.NewDocument();
    draw("1000+1/(x-0.3)", "-10", "10", false);
    EXPECT_TRUE(result->toPlainText().contains("Area is undefined")) << result->toPlainText().toStdString();
}

// y = x^2 over 0..2 and y = sin(x) over 0..pi, each with its integral over its whole range, in either
// order: the area under sin above x^2 (x below 0.87) and the area under sin past x = 2 are shaded as
// well as the rest, in the integral's colour; above both the canvas stays white.
void TwoIntegralsShadeTheirAreas(ScenarioWindow& user) {
    const QColor shading(255, 128, 0);  // the dialog's integral colour
    const auto draw = [&user](const char* expression, const char* to) {
        user.AnswerDialog("2D Function Graph Properties", [=](QDialog& form) {
            FormInput::Type(form, "expression", expression);
            FormInput::Type(form, "minU", "0");
            FormInput::Type(form, "maxU", to);
            FormInput::Click(form, "showIntegral");
            FormInput::Type(form, "integralFrom", "0");
            FormInput::Type(form, "integralTo", to);
            FormInput::Click(form, "ok");
        });
        user.Menu({"Draw", "Curve..."});
    };
    for (const bool sineFirst : {false, true}) {
        SCOPED_TRACE(sineFirst ? "sin first" : "x^2 first");
        user.NewDocument();
        if (sineFirst) draw("sin(x)", "3.14159");
        draw("x^2", "2");
        if (!sineFirst) draw("sin(x)", "3.14159");
        ASSERT_EQ(Doc().gFunCurves.count(), 2);
        // Half way between the curves, where they stand apart by 5 pixels or more.
        for (const double x : {0.4, 0.5, 0.6})
            EXPECT_TRUE(user.Frame().Has(user.At(x, (x * x + std::sin(x)) / 2), shading, 0)) << "under sin above x^2 at " << x;
        EXPECT_TRUE(user.Frame().Has(user.At(2.5, 0.3), shading, 0)) << "under sin past x^2";
        EXPECT_TRUE(user.Frame().Has(user.At(1.8, 2), shading, 0)) << "under x^2 above sin";
        EXPECT_FALSE(user.Frame().Ink(user.At(0.5, 1.6), 0)) << "above both";
    }
}

}  // namespace

std::vector<Scenario> CurveScenarios() {
    return {
        {"CurveDialog", {"mnuDraw2Curve", "barGeomEllipse"}, CurveDialog},
        // The analyses' reports in the main window.
        {"AnalysesInTheResultBox", {"mnuDraw2Curve", "mnuDrawHideSel", "mnuDisShowAll"}, AnalysesInTheResultBox},
        {"IntegralAndLengthWithExchangedBounds", {"mnuDraw2Curve"}, IntegralAndLengthWithExchangedBounds},
        {"TwoIntegralsShadeTheirAreas", {"mnuDraw2Curve"}, TwoIntegralsShadeTheirAreas},
    };
}

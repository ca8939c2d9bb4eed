// The function graph dialog's widgets over its logic.
#include "window/ui/FunctionCurveForm.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;

namespace {

// The position in this list is what logic_.formIndex holds, so the order matters. Both lists keep
// matching forms at the same index: index 1 is the pair of functions of u in each, which lets
// FillForms carry the chosen position over when the coordinates change.
const std::vector<std::string> kCartesianForms = {"y=f(x)", "x=f1(u),y=f2(u)", "f(x,y)=0", "f(x,y)<=0"};
const std::vector<std::string> kPolarForms = {"r=f(a)", "a=f1(u),r=f2(u)", "f(a,r)=0", "f(a,r)<=0"};
// A look stores its symbol as the position in this list, so "HollowCircle" is kept as symbolIndex
// 1. Reordering the entries changes what a stored index means.
const std::vector<std::string> kSymbols = {"SolidCircle", "HollowCircle", "SolidRectangle",
                                           "SolidTriangle", "Diamond",      "CrossHair"};

// Counting starts at 1, so Numbers(8) gives "1" to "8". A last below 1 gives an empty list.
std::vector<std::string> Numbers(int last) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= last; ++i) numbers.push_back(std::to_string(i));
    return numbers;
}

// The frame "Range" holding the boxes "From" and "To".
QGroupBox* RangeFrame(QWidget* tab, const char* name, QLineEdit* from, QLineEdit* to) {
    auto* frame = new QGroupBox(QStringLiteral("Range"), tab);
    // The integration and length frames share the title "Range", so the object name is what tells
    // them apart.
    frame->setObjectName(name);
    auto* rows = new QFormLayout(frame);
    // The boxes were made as children of the tab. Adding them to the frame's layout makes them
    // children of the frame, which then owns them.
    rows->addRow(QStringLiteral("From"), from);
    rows->addRow(QStringLiteral("To"), to);
    return frame;
}

}  // namespace

// Builds each tab from the loaded logic. While doing so the builders fill four lists: readers_,
// cleanedShows_, analysisControls_ and pointControls_. Nothing typed reaches logic_ until OK,
// apart from the coordinate and form choice, which Refresh copies at once, and the position
// buttons, which work on the logic directly.
FunctionCurveForm::FunctionCurveForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("2D Function Graph Properties"));
    // Must come before the tab builders, because they take the first contents of their widgets
    // from logic_.
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    // Every tab is shown at the opening size: the dialog is as wide as its tabs.
    tabs->setUsesScrollButtons(false);
    tabs->addTab(FunctionTab(), QStringLiteral("Function"));
    tabs->addTab(PropertiesTab(), QStringLiteral("Properties"));
    tabs->addTab(LookTab("showInverse", "Show Inverse Function Graph", logic_.inverse, "inverseColour", "inverseWidth",
                         false, nullptr),
                 QStringLiteral("Inverse"));
    tabs->addTab(LookTab("showDerivative", "Show Derivative Function Graph", logic_.derivative, "derivativeColour",
                         "derivativeWidth", false, nullptr),
                 QStringLiteral("Derivative"));
    tabs->addTab(IntegrationTab(), QStringLiteral("Integration"));
    tabs->addTab(ExtremumTab(), QStringLiteral("Extremum"));
    tabs->addTab(LookTab("showParity", "Estimate Parity By Setting x To -x", logic_.parity, "parityColour",
                         "parityWidth", false, nullptr, "Set x To -x"),
                 QStringLiteral("Parity"));
    // With mark true the tab offers sizes up to 9, and its controls are enabled by
    // PointAnalysesEnabled() instead of AnalysesEnabled().
    QWidget* rootTab = LookTab("showRoot", "Show Root", logic_.root, "rootColour", "rootSize", true, "rootSymbol");
    tabs->addTab(rootTab, QStringLiteral("Root"));
    tabs->addTab(PositionTab("showCurvature", "Show Curvature Circle", logic_.curvature, "curvatureColour",
                             "curvatureWidth", "Curvature Circle Properties", logic_.curvaturePositions,
                             "curvature", true),
                 QStringLiteral("Curvature"));
    tabs->addTab(LengthTab(), QStringLiteral("Length"));
    tabs->addTab(PositionTab("showTangent", "Show Tangent", logic_.tangent, "tangentColour", "tangentWidth",
                             "Tangent Properties", logic_.tangentPositions, "tangent", false),
                 QStringLiteral("Tangent"));
    tabs->addTab(PositionTab("showNormal", "Show Normal", logic_.normal, "normalColour", "normalWidth",
                             "Normal Properties", logic_.normalPositions, "normal", false),
                 QStringLiteral("Normal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    // The steps depend on this order: the readers bring logic_ up to date with the screen, Ok
    // works on those values, and then the boxes are rewritten from what it left. Its answer is
    // held in closes so that the rewriting happens before the return, whatever the answer is.
    layout->addLayout(OkCancel(this, [this] {
        for (const auto& read : readers_) read();
        const bool closes = logic_.Ok();
        for (const auto& show : cleanedShows_) show();
        return closes;
    }));
    // Has to be last. It gives the captions their first texts and goes through both control lists,
    // which are complete only when all the tabs exist.
    Refresh();
}

// Widgets that Refresh or FillForms must reach later are kept in members. The others are locals,
// held alive by their Qt parent and reached again through the pointers copied into the reader.
QWidget* FunctionCurveForm::FunctionTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* name = Text(tab, "name", logic_.name);
    coords_ = List(tab, "coordinates", {"Cartesian", "Polar"}, logic_.coordinateIndex);
    // The list has to match the loaded coordinates from the start, since formIndex means a
    // position in one particular list. Index 1 of the coordinates is Polar here and in FillForms.
    form_ = List(tab, "functionForm", logic_.coordinateIndex == 1 ? kPolarForms : kCartesianForms, logic_.formIndex);
    auto* expression = Text(tab, "expression", logic_.expression);
    secondExpression_ = Text(tab, "secondExpression", logic_.secondExpression);
    auto* minU = Text(tab, "minU", logic_.minU);
    auto* maxU = Text(tab, "maxU", logic_.maxU);
    stepsU_ = Text(tab, "stepsU", logic_.stepsU);
    stepsU_->setToolTip(QStringLiteral("Recommended Value: 100 - 300"));
    minV_ = Text(tab, "minV", logic_.minV);
    maxV_ = Text(tab, "maxV", logic_.maxV);
    // The captions are created empty, because their wording depends on coordinates and form.
    // Refresh sets it at the end of the constructor and after each change of either list.
    expressionCaption_ = new QLabel(tab), secondCaption_ = new QLabel(tab), minUCaption_ = new QLabel(tab),
    maxUCaption_ = new QLabel(tab);
    stepsCaption_ = new QLabel(tab), minVCaption_ = new QLabel(tab), maxVCaption_ = new QLabel(tab);
    stepsCaption_->setToolTip(QStringLiteral("Recommended Value: 30 - 100"));
    layout->addRow(QStringLiteral("Name"), name);
    layout->addRow(QStringLiteral("Coordinate"), coords_);
    layout->addRow(QStringLiteral("Form"), form_);
    auto* function = new QGroupBox(QStringLiteral("Function"), tab);
    auto* functionRows = new QFormLayout(function);
    functionRows->addRow(expressionCaption_, expression);
    functionRows->addRow(secondCaption_, secondExpression_);
    layout->addRow(function);
    auto* domain = new QGroupBox(QStringLiteral("Domain Of Variables"), tab);
    auto* domainRows = new QFormLayout(domain);
    domainRows->addRow(minUCaption_, minU);
    domainRows->addRow(maxUCaption_, maxU);
    domainRows->addRow(stepsCaption_, stepsU_);
    domainRows->addRow(minVCaption_, minV_);
    domainRows->addRow(maxVCaption_, maxV_);
    layout->addRow(domain);
    // The activated signal comes from a choice by the user, not from changes made in code.
    // FillForms can therefore clear and refill form_ without setting off the connection below.
    connect(coords_, &QComboBox::activated, this, [this] { FillForms(); });
    connect(form_, &QComboBox::activated, this, [this] { Refresh(); });
    // Each box is paired with the same field that the reader below fills from it, so a cleaned
    // text comes back to the box it was typed in.
    for (const auto& [box, field] : {std::pair{expression, &logic_.expression}, {secondExpression_, &logic_.secondExpression},
                                     {minU, &logic_.minU}, {maxU, &logic_.maxU}, {minV_, &logic_.minV},
                                     {maxV_, &logic_.maxV}})
        ShowsCleaned(box, *field);
    // Boxes that Refresh has hidden are read as well. A second expression typed for one form
    // therefore stays in logic_ when another form is chosen.
    readers_.push_back([=, this] {
        logic_.name = Std(name->text());
        logic_.coordinateIndex = coords_->currentIndex();
        logic_.formIndex = form_->currentIndex();
        logic_.expression = Std(expression->text());
        logic_.secondExpression = Std(secondExpression_->text());
        logic_.minU = Std(minU->text());
        logic_.maxU = Std(maxU->text());
        logic_.stepsU = Std(stepsU_->text());
        logic_.minV = Std(minV_->text());
        logic_.maxV = Std(maxV_->text());
    });
    return tab;
}

// These controls join neither analysisControls_ nor pointControls_, so Refresh leaves them enabled
// for every form.
QWidget* FunctionCurveForm::PropertiesTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* show = Check(tab, "showGraph", "Show Function Graph", logic_.showGraph);
    auto* swatch = new ColourSwatch(logic_.lineColour, tab, "lineColour");
    auto* width = EditableList(tab, "lineWidth", Numbers(8), logic_.lineWidthText);
    auto* style = List(tab, "lineStyle", {"Solid", "Dash", "Dot", "Dot Dash"}, logic_.lineStyleIndex);
    layout->addRow(show);
    layout->addRow(QStringLiteral("Color"), swatch);
    layout->addRow(QStringLiteral("Width"), width);
    layout->addRow(QStringLiteral("Style"), style);
    readers_.push_back([=, this] {
        logic_.showGraph = show->isChecked();
        logic_.lineColour = swatch->Colour();
        // The width travels as the text shown, while the style travels as a position in its list,
        // where "Dash" is 1. Reordering the styles would change what a stored index means.
        logic_.lineWidthText = Std(width->currentText());
        logic_.lineStyleIndex = style->currentIndex();
    });
    return tab;
}

// The flag mark decides three things together: the size list runs to 9 instead of 8, the row is
// called "Size" instead of "Width", and the controls go to pointControls_ instead of
// analysisControls_.
QFormLayout* FunctionCurveForm::AddLook(QFormLayout* layout, const char* check, const char* caption,
                                        FunctionCurveDialog::Look& look, const char* swatchName,
                                        const char* widthName, bool mark, const char* symbolName, const char* frame) {
    // The layout must already be set on a widget, as the callers do with new QFormLayout(tab).
    // That widget becomes the parent of the check box and of the optional frame.
    QWidget* tab = layout->parentWidget();
    auto* box = Check(tab, check, caption, look.check);
    layout->addRow(box);
    // Without a frame, the remaining rows go straight under the check box. With one, both
    // variables are switched to the group, so the check box stays outside the frame and the other
    // controls sit inside it.
    QWidget* holder = tab;
    QFormLayout* rows = layout;
    if (frame) {
        auto* group = new QGroupBox(QString::fromUtf8(frame), tab);
        layout->addRow(group);
        holder = group;
        rows = new QFormLayout(group);
    }
    auto* swatch = new ColourSwatch(look.colour, holder, swatchName);
    auto* width = EditableList(holder, widthName, Numbers(mark ? 9 : 8), look.widthText);
    rows->addRow(QStringLiteral("Color"), swatch);
    rows->addRow(mark ? QStringLiteral("Size") : QStringLiteral("Width"), width);
    QComboBox* symbol = nullptr;
    if (symbolName) {
        symbol = List(holder, symbolName, kSymbols, look.symbolIndex);
        rows->addRow(QStringLiteral("Symbol"), symbol);
    }
    // A look without a symbol adds exactly these three entries at the end of the list. PositionTab
    // counts on that number when it moves them to the other list.
    for (QWidget* w : std::initializer_list<QWidget*>{box, swatch, width})
        (mark ? pointControls_ : analysisControls_).push_back(w);
    if (symbol) (mark ? pointControls_ : analysisControls_).push_back(symbol);
    // The reader copies what it captures, and capturing the reference look would copy the whole
    // Look. The pointer makes it write to the member of logic_ instead.
    FunctionCurveDialog::Look* target = &look;
    readers_.push_back([=] {
        target->check = box->isChecked();
        target->colour = swatch->Colour();
        target->widthText = Std(width->currentText());
        // A look without a symbol list keeps the symbolIndex it was loaded with.
        if (symbol) target->symbolIndex = symbol->currentIndex();
    });
    // The caller gets the inner rows, so it can add more of them inside the frame. PositionTab
    // puts its "Position" group there.
    return rows;
}

// The result is a plain widget with a form layout of its own, so it serves as a whole tab or as
// one block among several, as in ExtremumTab.
QWidget* FunctionCurveForm::LookTab(const char* check, const char* caption, FunctionCurveDialog::Look& look,
                                    const char* swatchName, const char* widthName, bool mark, const char* symbolName,
                                    const char* frame) {
    auto* tab = new QWidget;
    AddLook(new QFormLayout(tab), check, caption, look, swatchName, widthName, mark, symbolName, frame);
    return tab;
}

QWidget* FunctionCurveForm::ExtremumTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    // Each of the three blocks registers its own reader and point controls through AddLook, so
    // this method has nothing of its own to read back.
    layout->addWidget(LookTab("showMaximum", "Show Maximum", logic_.maximum, "maximumColour", "maximumSize", true,
                              "maximumSymbol", "Maximum Properties"));
    layout->addWidget(LookTab("showMinimum", "Show Minimum", logic_.minimum, "minimumColour", "minimumSize", true,
                              "minimumSymbol", "Minimum Properties"));
    layout->addWidget(LookTab("showInflexion", "Show Inflexion", logic_.inflexion, "inflexionColour", "inflexionSize",
                              true, "inflexionSymbol", "Inflexion Properties"));
    return tab;
}

QWidget* FunctionCurveForm::IntegrationTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* box = Check(tab, "showIntegral", "Curve Integration", logic_.showIntegral);
    auto* swatch = new ColourSwatch(logic_.integralColour, tab, "integralColour");
    auto* from = Text(tab, "integralFrom", logic_.integralFrom);
    auto* to = Text(tab, "integralTo", logic_.integralTo);
    layout->addRow(box);
    layout->addRow(QStringLiteral("Color"), swatch);
    layout->addRow(RangeFrame(tab, "integralRange", from, to));
    // These are all the controls of the tab, so it is enabled or disabled as a whole by
    // AnalysesEnabled().
    analysisControls_.insert(analysisControls_.end(), {box, swatch, from, to});
    ShowsCleaned(from, logic_.integralFrom);
    ShowsCleaned(to, logic_.integralTo);
    readers_.push_back([=, this] {
        logic_.showIntegral = box->isChecked();
        logic_.integralColour = swatch->Colour();
        logic_.integralFrom = Std(from->text());
        logic_.integralTo = Std(to->text());
    });
    return tab;
}

QWidget* FunctionCurveForm::LengthTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* box = Check(tab, "showLength", "Compute The Length Of Curve", logic_.showLength);
    auto* from = Text(tab, "lengthFrom", logic_.lengthFrom);
    auto* to = Text(tab, "lengthTo", logic_.lengthTo);
    layout->addRow(box);
    layout->addRow(RangeFrame(tab, "lengthRange", from, to));
    analysisControls_.push_back(box);
    ShowsCleaned(from, logic_.lengthFrom);
    ShowsCleaned(to, logic_.lengthTo);
    readers_.push_back([=, this] {
        logic_.showLength = box->isChecked();
        logic_.lengthFrom = Std(from->text());
        logic_.lengthTo = Std(to->text());
    });
    return tab;
}

// Puts a look and a choice of positions on one tab. The positions come either from an expression
// or from a list of values, which the three buttons edit. One builder serves curvature, tangent
// and normal, and points says which of the two control lists everything here belongs to.
QWidget* FunctionCurveForm::PositionTab(const char* check, const char* caption, FunctionCurveDialog::Look& look,
                                        const char* swatch, const char* width, const char* lookFrame,
                                        FunctionCurveDialog::PositionFrame& frame, const std::string& prefix,
                                        bool points) {
    auto* tab = new QWidget;
    // The look is built with mark false even for the curvature circle, because it needs a line
    // width from 1 to 8 and no symbol. That puts its controls in analysisControls_ at first.
    QFormLayout* lookRows =
        AddLook(new QFormLayout(tab), check, caption, look, swatch, width, false, nullptr, lookFrame);
    if (points) {
        // The curvature circle's controls go with the point analyses.
        for (int k = 0; k < 3; ++k) {
            // The three entries are the check box, swatch and width that AddLook has just added,
            // so this must run before anything else is appended. They arrive in reverse order,
            // which does no harm because Refresh treats all entries of a list alike.
            pointControls_.push_back(analysisControls_.back());
            analysisControls_.pop_back();
        }
    }
    // Since a look frame is passed, this parent is that frame and not the tab, so the position
    // group is nested inside it.
    auto* group = new QGroupBox(QStringLiteral("Position"), lookRows->parentWidget());
    auto* form = new QFormLayout(group);
    // Both radio buttons have the same parent, so Qt lets just one of them be on. That is why the
    // reader needs to ask byExpression alone.
    auto* byExpression = new QRadioButton(QStringLiteral("Expression"), group);
    // The prefix keeps the object names of the three position tabs apart: "tangent" gives
    // "tangentByExpression", "tangentExpression", "tangentInput" and "tangentPositions".
    byExpression->setObjectName(QString::fromStdString(prefix + "ByExpression"));
    auto* byValues = new QRadioButton(QStringLiteral("Values"), group);
    (frame.expression ? byExpression : byValues)->setChecked(true);
    // The joined name is a temporary that lives until the end of this statement, so its characters
    // can be used only during the call.
    auto* expression = Text(group, (prefix + "Expression").c_str(), frame.expressionText);
    auto* value = Text(group, (prefix + "Input").c_str(), "");
    auto* list = new QListWidget(group);
    list->setObjectName(QString::fromStdString(prefix + "Positions"));
    for (const std::string& e : frame.entries) list->addItem(QString::fromStdString(e));
    auto* add = new QPushButton(QStringLiteral("Add"), group);
    auto* remove = new QPushButton(QStringLiteral("Remove"), group);
    auto* reset = new QPushButton(QStringLiteral("Reset"), group);
    form->addRow(byExpression, expression);
    form->addRow(byValues);
    form->addRow(QStringLiteral("Input A x(or a) Value"), value);
    form->addRow(QStringLiteral("Selected x(or a) Values"), list);
    form->addRow(add);
    form->addRow(remove);
    form->addRow(reset);
    lookRows->addRow(group);
    FunctionCurveDialog::PositionFrame* target = &frame;
    // Rebuilds the list and the input box from the logic after a button has changed it. Clearing
    // the list also drops the current row, so a row must be chosen again before the next removal.
    // The handlers below each hold a copy of this function.
    const auto show = [=] {
        list->clear();
        for (const std::string& e : target->entries) list->addItem(QString::fromStdString(e));
        value->setText(QString::fromStdString(target->input));
    };
    connect(add, &QPushButton::clicked, this, [=] {
        // Just the input is copied before the step. The other controls of the dialog wait for OK.
        target->input = Std(value->text());
        target->Add();
        show();
    });
    connect(remove, &QPushButton::clicked, this, [=] {
        // With no row chosen currentRow() is -1, and Remove is called with selected at that value.
        target->selected = list->currentRow();
        target->Remove();
        show();
    });
    connect(reset, &QPushButton::clicked, this, [=] {
        target->Reset();
        show();
    });
    (points ? pointControls_ : analysisControls_).insert((points ? pointControls_ : analysisControls_).end(),
                                                         {list, value, add, remove, reset});
    ShowsCleaned(value, frame.input);
    // The list itself is not read back. The buttons change target directly and the widget only
    // mirrors target->entries. A value typed but not yet added still reaches input before Ok runs.
    readers_.push_back([=] {
        target->expression = byExpression->isChecked();
        target->expressionText = Std(expression->text());
        target->input = Std(value->text());
    });
    return tab;
}

// The callback keeps a reference to field, so the string must live as long as the form. The
// callers pass strings inside logic_, which is a member and meets that.
void FunctionCurveForm::ShowsCleaned(QLineEdit* box, const std::string& field) {
    cleanedShows_.push_back([box, &field] {
        const QString text = QString::fromStdString(field);
        // Setting a text moves the cursor and clears the undo history, so a box that already shows
        // the right text is left alone.
        if (box->text() != text) box->setText(text);
    });
}

// Swaps the list of forms while keeping the position. With Cartesian "f(x,y)=0" chosen, at index
// 2, a change to Polar selects "f(a,r)=0".
void FunctionCurveForm::FillForms() {
    // Must be read before clear(), which resets the current index. An empty choice, -1, is taken
    // as the first form.
    const int position = std::max(form_->currentIndex(), 0);
    form_->clear();
    for (const std::string& f : coords_->currentIndex() == 1 ? kPolarForms : kCartesianForms)
        form_->addItem(QString::fromStdString(f));
    form_->setCurrentIndex(position);
    // Needed here because setCurrentIndex does not emit activated, so the connection on form_ will
    // not call it.
    Refresh();
}

// Brings the dialog into line with the chosen coordinates and form. It runs on each choice, so it
// copies those two indices alone and leaves typed texts in their boxes until OK.
void FunctionCurveForm::Refresh() {
    // Both indices must be in logic_ before the calls below, which ask it for captions, visibility
    // and enabling.
    logic_.coordinateIndex = coords_->currentIndex();
    logic_.formIndex = form_->currentIndex();
    expressionCaption_->setText(QString::fromStdString(logic_.ExpressionCaption()));
    secondCaption_->setText(QString::fromStdString(logic_.SecondExpressionCaption()));
    using Range = FunctionCurveDialog::Range;
    const auto caption = [this](Range range) { return QString::fromStdString(logic_.RangeCaption(range)); };
    minUCaption_->setText(caption(Range::MinU));
    maxUCaption_->setText(caption(Range::MaxU));
    stepsCaption_->setText(caption(Range::StepsU));
    minVCaption_->setText(caption(Range::MinV));
    maxVCaption_->setText(caption(Range::MaxV));
    // A caption and its box are separate widgets, so both are switched with the same answer.
    // Otherwise a label would be left without its box.
    secondCaption_->setVisible(logic_.ShowsSecondExpression());
    secondExpression_->setVisible(logic_.ShowsSecondExpression());
    stepsCaption_->setVisible(logic_.ShowsSteps());
    stepsU_->setVisible(logic_.ShowsSteps());
    // The casts give the list one element type. Labels and line edits mixed together would not let
    // the compiler deduce it.
    for (QWidget* w : {static_cast<QWidget*>(minVCaption_), static_cast<QWidget*>(maxVCaption_),
                       static_cast<QWidget*>(minV_), static_cast<QWidget*>(maxV_)})
        w->setVisible(logic_.ShowsSecondRange());
    // Disabling leaves the contents as they are, and the readers do not look at it. A check box
    // that was on when it was disabled is still read as on.
    for (QWidget* w : analysisControls_) w->setEnabled(logic_.AnalysesEnabled());
    for (QWidget* w : pointControls_) w->setEnabled(logic_.PointAnalysesEnabled());
}

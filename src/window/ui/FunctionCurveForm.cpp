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

const std::vector<std::string> kCartesianForms = {"y=f(x)", "x=f1(u),y=f2(u)", "f(x,y)=0", "f(x,y)<=0"};
const std::vector<std::string> kPolarForms = {"r=f(a)", "a=f1(u),r=f2(u)", "f(a,r)=0", "f(a,r)<=0"};
const std::vector<std::string> kSymbols = {"SolidCircle", "HollowCircle", "SolidRectangle",
                                           "SolidTriangle", "Diamond",      "CrossHair"};

std::vector<std::string> Numbers(int last) {
    std::vector<std::string> numbers;
    for (int i = 1; i <= last; ++i) numbers.push_back(std::to_string(i));
    return numbers;
}

}  // namespace

FunctionCurveForm::FunctionCurveForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("2D Function Graph Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    tabs->addTab(FunctionTab(), QStringLiteral("Function"));
    tabs->addTab(PropertiesTab(), QStringLiteral("Properties"));
    tabs->addTab(LookTab("Check1", "Show Inverse Function Graph", logic_.inverse, "Picture2", "Combo4", false, nullptr),
                 QStringLiteral("Inverse"));
    tabs->addTab(LookTab("Check2", "Show Derivative Function Graph", logic_.derivative, "Picture3", "Combo5", false,
                         nullptr),
                 QStringLiteral("Derivative"));
    tabs->addTab(IntegrationTab(), QStringLiteral("Integration"));
    tabs->addTab(ExtremumTab(), QStringLiteral("Extremum"));
    tabs->addTab(LookTab("Check7", "Estimate Parity By Setting x To -x", logic_.parity, "Picture7", "Combo10", false,
                         nullptr),
                 QStringLiteral("Parity"));
    QWidget* rootTab = LookTab("Check9", "Show Root", logic_.root, "Picture9", "Combo12", true, "Combo13");
    tabs->addTab(rootTab, QStringLiteral("Root"));
    tabs->addTab(PositionTab("Check10", "Show Curvature Circle", logic_.curvature, "Picture10", "Combo14",
                             logic_.curvaturePositions, "Text12", "List1", true),
                 QStringLiteral("Curvature"));
    tabs->addTab(LengthTab(), QStringLiteral("Length"));
    tabs->addTab(PositionTab("Check14", "Show Tangent", logic_.tangent, "Picture11", "Combo15",
                             logic_.tangentPositions, "Text15", "List2", false),
                 QStringLiteral("Tangent"));
    tabs->addTab(PositionTab("Check15", "Show Normal", logic_.normal, "Picture12", "Combo16", logic_.normalPositions,
                             "Text16", "List3", false),
                 QStringLiteral("Normal"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [this] {
        for (const auto& read : readers_) read();
        const bool closes = logic_.Command1_Click();
        return closes;
    }));
    Refresh();
}

QWidget* FunctionCurveForm::FunctionTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* name = Text(tab, "Text1", logic_.Text1);
    coords_ = List(tab, "Combo1", {"Cartesian", "Polar"}, logic_.Combo1Index);
    form_ = List(tab, "Combo3", logic_.Combo1Index == 1 ? kPolarForms : kCartesianForms, logic_.Combo3Index);
    auto* text2 = Text(tab, "Text2", logic_.Text2);
    text3_ = Text(tab, "Text3", logic_.Text3);
    auto* text4 = Text(tab, "Text4", logic_.Text4);
    auto* text5 = Text(tab, "Text5", logic_.Text5);
    text6_ = Text(tab, "Text6", logic_.Text6);
    text6_->setToolTip(QStringLiteral("Recommended Value: 100 - 300"));
    text10_ = Text(tab, "Text10", logic_.Text10);
    text11_ = Text(tab, "Text11", logic_.Text11);
    label3_ = new QLabel(tab), label4_ = new QLabel(tab), label5_ = new QLabel(tab), label6_ = new QLabel(tab);
    label7_ = new QLabel(tab), label14_ = new QLabel(tab), label15_ = new QLabel(tab);
    label7_->setToolTip(QStringLiteral("Recommended Value: 30 - 100"));
    layout->addRow(QStringLiteral("Name"), name);
    layout->addRow(QStringLiteral("Coordinate"), coords_);
    layout->addRow(QStringLiteral("Form"), form_);
    layout->addRow(label3_, text2);
    layout->addRow(label4_, text3_);
    layout->addRow(label5_, text4);
    layout->addRow(label6_, text5);
    layout->addRow(label7_, text6_);
    layout->addRow(label14_, text10_);
    layout->addRow(label15_, text11_);
    connect(coords_, &QComboBox::activated, this, [this] { FillForms(); });
    connect(form_, &QComboBox::activated, this, [this] { Refresh(); });
    readers_.push_back([=, this] {
        logic_.Text1 = Std(name->text());
        logic_.Combo1Index = coords_->currentIndex();
        logic_.Combo3Index = form_->currentIndex();
        logic_.Text2 = Std(text2->text());
        logic_.Text3 = Std(text3_->text());
        logic_.Text4 = Std(text4->text());
        logic_.Text5 = Std(text5->text());
        logic_.Text6 = Std(text6_->text());
        logic_.Text10 = Std(text10_->text());
        logic_.Text11 = Std(text11_->text());
    });
    return tab;
}

QWidget* FunctionCurveForm::PropertiesTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* show = Check(tab, "Check3", "Show Function Graph", logic_.Check3);
    auto* swatch = new ColourSwatch(logic_.LineColour, tab, "Picture1");
    auto* width = EditableList(tab, "Combo2", Numbers(8), logic_.Combo2Text);
    auto* style = List(tab, "Combo18", {"Solid", "Dash", "Dot", "Dot Dash"}, logic_.Combo18Index);
    layout->addRow(show);
    layout->addRow(QStringLiteral("Color"), swatch);
    layout->addRow(QStringLiteral("Width"), width);
    layout->addRow(QStringLiteral("Style"), style);
    readers_.push_back([=, this] {
        logic_.Check3 = show->isChecked();
        logic_.LineColour = swatch->Colour();
        logic_.Combo2Text = Std(width->currentText());
        logic_.Combo18Index = style->currentIndex();
    });
    return tab;
}

QWidget* FunctionCurveForm::LookTab(const char* check, const char* caption, FunctionCurveDialog::Look& look,
                                    const char* swatchName, const char* widthName, bool mark, const char* symbolName) {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* box = Check(tab, check, caption, look.check);
    auto* swatch = new ColourSwatch(look.colour, tab, swatchName);
    auto* width = EditableList(tab, widthName, Numbers(mark ? 9 : 8), look.widthText);
    layout->addRow(box);
    layout->addRow(QStringLiteral("Color"), swatch);
    layout->addRow(mark ? QStringLiteral("Size") : QStringLiteral("Width"), width);
    QComboBox* symbol = nullptr;
    if (symbolName) {
        symbol = List(tab, symbolName, kSymbols, look.symbolIndex);
        layout->addRow(QStringLiteral("Symbol"), symbol);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{box, swatch, width})
        (mark ? pointControls_ : analysisControls_).push_back(w);
    if (symbol) (mark ? pointControls_ : analysisControls_).push_back(symbol);
    FunctionCurveDialog::Look* target = &look;
    readers_.push_back([=] {
        target->check = box->isChecked();
        target->colour = swatch->Colour();
        target->widthText = Std(width->currentText());
        if (symbol) target->symbolIndex = symbol->currentIndex();
    });
    return tab;
}

QWidget* FunctionCurveForm::ExtremumTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(LookTab("Check5", "Show Maximum", logic_.maximum, "Picture5", "Combo7", true, "Combo6"));
    layout->addWidget(LookTab("Check6", "Show Minimum", logic_.minimum, "Picture6", "Combo9", true, "Combo8"));
    layout->addWidget(LookTab("Check8", "Show Inflexion", logic_.inflexion, "Picture8", "Combo11", true, "Combo17"));
    return tab;
}

QWidget* FunctionCurveForm::IntegrationTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* box = Check(tab, "Check4", "Curve Integration", logic_.Check4);
    auto* swatch = new ColourSwatch(logic_.IntColour, tab, "Picture4");
    auto* from = Text(tab, "Text13", logic_.Text13);
    auto* to = Text(tab, "Text14", logic_.Text14);
    layout->addRow(box);
    layout->addRow(QStringLiteral("Color"), swatch);
    layout->addRow(QStringLiteral("From"), from);
    layout->addRow(QStringLiteral("To"), to);
    analysisControls_.insert(analysisControls_.end(), {box, swatch, from, to});
    readers_.push_back([=, this] {
        logic_.Check4 = box->isChecked();
        logic_.IntColour = swatch->Colour();
        logic_.Text13 = Std(from->text());
        logic_.Text14 = Std(to->text());
    });
    return tab;
}

QWidget* FunctionCurveForm::LengthTab() {
    auto* tab = new QWidget;
    auto* layout = new QFormLayout(tab);
    auto* box = Check(tab, "Check13", "Compute The Length Of Curve", logic_.Check13);
    auto* from = Text(tab, "Text17", logic_.Text17);
    auto* to = Text(tab, "Text18", logic_.Text18);
    layout->addRow(box);
    layout->addRow(QStringLiteral("From"), from);
    layout->addRow(QStringLiteral("To"), to);
    analysisControls_.push_back(box);
    readers_.push_back([=, this] {
        logic_.Check13 = box->isChecked();
        logic_.Text17 = Std(from->text());
        logic_.Text18 = Std(to->text());
    });
    return tab;
}

QWidget* FunctionCurveForm::PositionTab(const char* check, const char* caption, FunctionCurveDialog::Look& look,
                                        const char* swatch, const char* width,
                                        FunctionCurveDialog::PositionFrame& frame, const char* input,
                                        const char* listName, bool points) {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(LookTab(check, caption, look, swatch, width, false, nullptr));
    if (points) {
        // The curvature circle's controls go with the point analyses.
        for (int k = 0; k < 3; ++k) {
            pointControls_.push_back(analysisControls_.back());
            analysisControls_.pop_back();
        }
    }
    auto* group = new QGroupBox(QStringLiteral("Position"), tab);
    auto* form = new QFormLayout(group);
    auto* byExpression = new QRadioButton(QStringLiteral("Expression"), group);
    auto* byValues = new QRadioButton(QStringLiteral("Values"), group);
    (frame.expression ? byExpression : byValues)->setChecked(true);
    auto* expression = Text(group, "", frame.expressionText);
    auto* value = Text(group, input, "");
    auto* list = new QListWidget(group);
    list->setObjectName(listName);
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
    layout->addWidget(group);
    FunctionCurveDialog::PositionFrame* target = &frame;
    const auto show = [=] {
        list->clear();
        for (const std::string& e : target->entries) list->addItem(QString::fromStdString(e));
        value->setText(QString::fromStdString(target->input));
    };
    connect(add, &QPushButton::clicked, this, [=] {
        target->input = Std(value->text());
        target->Add();
        show();
    });
    connect(remove, &QPushButton::clicked, this, [=] {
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
    readers_.push_back([=] {
        target->expression = byExpression->isChecked();
        target->expressionText = Std(expression->text());
        target->input = Std(value->text());
    });
    return tab;
}

void FunctionCurveForm::FillForms() {
    const int position = std::max(form_->currentIndex(), 0);
    form_->clear();
    for (const std::string& f : coords_->currentIndex() == 1 ? kPolarForms : kCartesianForms)
        form_->addItem(QString::fromStdString(f));
    form_->setCurrentIndex(position);
    Refresh();
}

void FunctionCurveForm::Refresh() {
    logic_.Combo1Index = coords_->currentIndex();
    logic_.Combo3Index = form_->currentIndex();
    const bool polar = logic_.Combo1Index == 1;
    const int form = logic_.Combo3Index;
    label3_->setText(QString::fromStdString(logic_.Label3()));
    label4_->setText(polar ? QStringLiteral("r(u)") : QStringLiteral("y(u)"));
    const bool parametric = form == 1;
    label5_->setText(parametric ? QStringLiteral("Min u") : polar ? QStringLiteral("Min a") : QStringLiteral("Min x"));
    label6_->setText(parametric ? QStringLiteral("Max u") : polar ? QStringLiteral("Max a") : QStringLiteral("Max x"));
    label7_->setText(parametric ? QStringLiteral("Steps u") : polar ? QStringLiteral("Steps a") : QStringLiteral("Steps x"));
    label14_->setText(polar ? QStringLiteral("Min r") : QStringLiteral("Min y"));
    label15_->setText(polar ? QStringLiteral("Max r") : QStringLiteral("Max y"));
    label4_->setVisible(logic_.ShowsSecondExpression());
    text3_->setVisible(logic_.ShowsSecondExpression());
    label7_->setVisible(logic_.ShowsSteps());
    text6_->setVisible(logic_.ShowsSteps());
    for (QWidget* w : {static_cast<QWidget*>(label14_), static_cast<QWidget*>(label15_),
                       static_cast<QWidget*>(text10_), static_cast<QWidget*>(text11_)})
        w->setVisible(logic_.ShowsSecondRange());
    for (QWidget* w : analysisControls_) w->setEnabled(logic_.AnalysesEnabled());
    for (QWidget* w : pointControls_) w->setEnabled(logic_.PointAnalysesEnabled());
}

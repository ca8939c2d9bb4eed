// The line property dialog's widgets over its logic.
#include "window/ui/LinePropertiesForm.h"

#include "common/ui/FormParts.h"
#include "window/ui/OutlineTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;

LinePropertiesForm::LinePropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Line Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* lineTab = new QWidget;
    auto* label = Text(lineTab, "Text1", logic_.Text1);
    auto* frame = new QGroupBox(QStringLiteral("Type"), lineTab);
    frame->setObjectName("Frame1");
    auto* kinds = new QButtonGroup(frame);
    auto* kindLayout = new QVBoxLayout(frame);
    const char* names[] = {"Option1", "Option2", "Option3", "Option4"};
    const char* captions[] = {"Segment", "Line", "Ray", "Vector"};
    for (int k = 1; k <= 4; ++k) {
        auto* option = Option(frame, names[k - 1], captions[k - 1], logic_.Kind == k);
        kinds->addButton(option, k);
        kindLayout->addWidget(option);
    }
    auto* hideLabel = Check(lineTab, "Check1", "Hide Label", logic_.Check1);
    auto* hideLine = Check(lineTab, "Check2", "Hide Line", logic_.Check2);
    auto* lineLayout = new QFormLayout(lineTab);
    lineLayout->addRow(QStringLiteral("Label"), label);
    lineLayout->addRow(frame);
    lineLayout->addRow(hideLabel);
    lineLayout->addRow(hideLine);
    tabs->addTab(lineTab, QStringLiteral("Line"));
    auto* outline = new OutlineTab(logic_.SwatchColour, logic_.Combo1Index, logic_.Combo2Text);
    tabs->addTab(outline, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hideLine->isChecked();
        logic_.Kind = kinds->checkedId() > 0 ? kinds->checkedId() : 0;
        logic_.SwatchColour = outline->Colour();
        logic_.Combo1Index = outline->StyleIndex();
        logic_.Combo2Text = outline->Width();
        return logic_.Command1_Click();
    }));
}

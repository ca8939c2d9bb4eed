// The line property dialog's widgets over its logic.
#include "window/ui/LinePropertiesForm.h"

#include "common/ui/FormParts.h"
#include "window/ui/OutlineTab.h"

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
    const KindChoice kinds = KindOptions(lineTab, "Type", {"Segment", "Line", "Ray", "Vector"}, logic_.Kind);
    auto* hideLabel = Check(lineTab, "Check1", "Hide Label", logic_.Check1);
    auto* hideLine = Check(lineTab, "Check2", "Hide Line", logic_.Check2);
    auto* lineLayout = new QFormLayout(lineTab);
    lineLayout->addRow(QStringLiteral("Label"), label);
    lineLayout->addRow(kinds.frame);
    lineLayout->addRow(hideLabel);
    lineLayout->addRow(hideLine);
    tabs->addTab(lineTab, QStringLiteral("Line"));
    auto* outline = new OutlineTab(logic_);
    tabs->addTab(outline, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hideLine->isChecked();
        logic_.Kind = kinds.Chosen();
        outline->CopyInto(logic_);
        return logic_.Command1_Click();
    }));
}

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
    tabs->setObjectName("tabs");

    auto* lineTab = new QWidget;
    auto* label = Text(lineTab, "label", logic_.Label);
    const KindChoice kinds = KindOptions(
        lineTab, "type", "Type", {{"segment", "Segment"}, {"line", "Line"}, {"ray", "Ray"}, {"vector", "Vector"}}, logic_.Kind);
    auto* hideLabel = Check(lineTab, "hideLabel", "Hide Label", logic_.HideLabel);
    auto* hideLine = Check(lineTab, "hideLine", "Hide Line", logic_.Hide);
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
        logic_.Label = Std(label->text());
        logic_.HideLabel = hideLabel->isChecked();
        logic_.Hide = hideLine->isChecked();
        logic_.Kind = kinds.Chosen();
        outline->CopyInto(logic_);
        return logic_.Ok();
    }));
}

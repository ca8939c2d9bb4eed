// The circle property dialog's widgets over its logic.
#include "window/ui/CirclePropertiesForm.h"

#include "common/ui/FormParts.h"
#include "window/ui/OutlineTab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;

CirclePropertiesForm::CirclePropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Circle Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* circleTab = new QWidget;
    auto* label = Text(circleTab, "Text1", logic_.Text1);
    auto* hideLabel = Check(circleTab, "Check1", "Hide Label", logic_.Check1);
    auto* hideCircle = Check(circleTab, "Check2", "Hide Circle", logic_.Check2);
    auto* filled = Check(circleTab, "Check3", "Filled", logic_.Check3);
    auto* circleLayout = new QFormLayout(circleTab);
    circleLayout->addRow(QStringLiteral("Label"), label);
    circleLayout->addRow(hideLabel);
    circleLayout->addRow(hideCircle);
    circleLayout->addRow(filled);
    tabs->addTab(circleTab, QStringLiteral("Circle"));
    auto* outline = new OutlineTab(logic_);
    tabs->addTab(outline, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hideCircle->isChecked();
        logic_.Check3 = filled->isChecked();
        outline->CopyInto(logic_);
        return logic_.Command1_Click();
    }));
}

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
    tabs->setObjectName("tabs");

    auto* circleTab = new QWidget;
    auto* label = Text(circleTab, "label", logic_.Label);
    auto* hideLabel = Check(circleTab, "hideLabel", "Hide Label", logic_.HideLabel);
    auto* hideCircle = Check(circleTab, "hideCircle", "Hide Circle", logic_.Hide);
    auto* filled = Check(circleTab, "filled", "Filled", logic_.Filled);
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
        logic_.Label = Std(label->text());
        logic_.HideLabel = hideLabel->isChecked();
        logic_.Hide = hideCircle->isChecked();
        logic_.Filled = filled->isChecked();
        outline->CopyInto(logic_);
        return logic_.Ok();
    }));
}

// The arc property dialog's widgets over its logic.
#include "window/ui/ArcPropertiesForm.h"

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

ArcPropertiesForm::ArcPropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Arc Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* arcTab = new QWidget;
    auto* label = Text(arcTab, "Text1", logic_.Text1);
    auto* hideLabel = Check(arcTab, "Check1", "Hide Label", logic_.Check1);
    auto* hideArc = Check(arcTab, "Check2", "Hide Arc", logic_.Check2);
    const KindChoice kinds = KindOptions(arcTab, "Type", {"Arc", "Sector", "Bow Face"}, logic_.Kind);
    auto* arcLayout = new QFormLayout(arcTab);
    arcLayout->addRow(QStringLiteral("Label"), label);
    arcLayout->addRow(hideLabel);
    arcLayout->addRow(hideArc);
    arcLayout->addRow(kinds.frame);
    tabs->addTab(arcTab, QStringLiteral("Arc"));
    auto* outline = new OutlineTab(logic_);
    tabs->addTab(outline, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hideArc->isChecked();
        logic_.Kind = kinds.Chosen();
        outline->CopyInto(logic_);
        return logic_.Command1_Click();
    }));
}

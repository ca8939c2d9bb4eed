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
    tabs->setObjectName("tabs");

    auto* arcTab = new QWidget;
    auto* label = Text(arcTab, "label", logic_.Label);
    auto* hideLabel = Check(arcTab, "hideLabel", "Hide Label", logic_.HideLabel);
    auto* hideArc = Check(arcTab, "hideArc", "Hide Arc", logic_.Hide);
    const KindChoice kinds =
        KindOptions(arcTab, "type", "Type", {{"arc", "Arc"}, {"sector", "Sector"}, {"bowFace", "Bow Face"}}, logic_.Kind);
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
        logic_.Label = Std(label->text());
        logic_.HideLabel = hideLabel->isChecked();
        logic_.Hide = hideArc->isChecked();
        logic_.Kind = kinds.Chosen();
        outline->CopyInto(logic_);
        return logic_.Ok();
    }));
}

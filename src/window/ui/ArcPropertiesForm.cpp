// The arc property dialog's widgets over its logic.
#include "window/ui/ArcPropertiesForm.h"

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

ArcPropertiesForm::ArcPropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Arc Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* arcTab = new QWidget;
    auto* label = Text(arcTab, "Text1", logic_.Text1);
    auto* hideLabel = Check(arcTab, "Check1", "Hide Label", logic_.Check1);
    auto* hideArc = Check(arcTab, "Check2", "Hide Arc", logic_.Check2);
    auto* frame = new QGroupBox(QStringLiteral("Type"), arcTab);
    frame->setObjectName("Frame1");
    auto* kinds = new QButtonGroup(frame);
    auto* kindLayout = new QVBoxLayout(frame);
    const char* names[] = {"Option1", "Option2", "Option3"};
    const char* captions[] = {"Arc", "Sector", "Bow Face"};
    for (int k = 1; k <= 3; ++k) {
        auto* option = Option(frame, names[k - 1], captions[k - 1], logic_.Kind == k);
        kinds->addButton(option, k);
        kindLayout->addWidget(option);
    }
    auto* arcLayout = new QFormLayout(arcTab);
    arcLayout->addRow(QStringLiteral("Label"), label);
    arcLayout->addRow(hideLabel);
    arcLayout->addRow(hideArc);
    arcLayout->addRow(frame);
    tabs->addTab(arcTab, QStringLiteral("Arc"));
    auto* outline = new OutlineTab(logic_.SwatchColour, logic_.Combo1Index, logic_.Combo2Text);
    tabs->addTab(outline, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hideArc->isChecked();
        logic_.Kind = kinds->checkedId() > 0 ? kinds->checkedId() : 0;
        logic_.SwatchColour = outline->Colour();
        logic_.Combo1Index = outline->StyleIndex();
        logic_.Combo2Text = outline->Width();
        return logic_.Command1_Click();
    }));
}

// The point property dialog's widgets over its logic.
#include "window/ui/PointPropertiesForm.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"
#include "document/DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;

PointPropertiesForm::PointPropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Point Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");

    auto* pointTab = new QWidget;
    auto* label = Text(pointTab, "Text1", logic_.Text1);
    auto* frame = new QGroupBox(QStringLiteral("Coordinate"), pointTab);
    frame->setObjectName("Frame1");
    auto* x = Text(frame, "Text2", logic_.Text2);
    auto* y = Text(frame, "Text3", logic_.Text3);
    auto* z = Text(frame, "Text4", logic_.Text4);
    auto* coordinates = new QFormLayout(frame);
    coordinates->addRow(QStringLiteral("X"), x);
    coordinates->addRow(QStringLiteral("Y"), y);
    coordinates->addRow(QStringLiteral("Z"), z);
    for (QLineEdit* box : {x, y, z}) box->setEnabled(logic_.CoordinatesEnabled);
    auto* hideLabel = Check(pointTab, "Check1", "Hide Label", logic_.Check1);
    auto* hidePoint = Check(pointTab, "Check2", "Hide Point", logic_.Check2);
    auto* pointLayout = new QFormLayout(pointTab);
    pointLayout->addRow(QStringLiteral("Label"), label);
    pointLayout->addRow(frame);
    pointLayout->addRow(hideLabel);
    pointLayout->addRow(hidePoint);
    tabs->addTab(pointTab, QStringLiteral("Point"));

    auto* lookTab = new QWidget;
    auto* swatch = new ColourSwatch(logic_.SwatchColour, lookTab);
    swatch->setObjectName("Picture1");
    auto* symbol = List(lookTab, "Combo1", DialogFields::Symbols(), logic_.Combo1Index);
    auto* size = EditableList(lookTab, "Combo2", DialogFields::Sizes(), logic_.Combo2Text);
    auto* lookLayout = new QFormLayout(lookTab);
    lookLayout->addRow(QStringLiteral("Color"), swatch);
    lookLayout->addRow(QStringLiteral("Symbol"), symbol);
    lookLayout->addRow(QStringLiteral("Size"), size);
    tabs->addTab(lookTab, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Text2 = Std(x->text());
        logic_.Text3 = Std(y->text());
        logic_.Text4 = Std(z->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hidePoint->isChecked();
        logic_.SwatchColour = swatch->Colour();
        logic_.Combo1Index = symbol->currentIndex();
        logic_.Combo2Text = Std(size->currentText());
        const bool closes = logic_.Command1_Click();
        // The boxes show their cleaned texts.
        x->setText(QString::fromStdString(logic_.Text2));
        y->setText(QString::fromStdString(logic_.Text3));
        z->setText(QString::fromStdString(logic_.Text4));
        return closes;
    }));
}

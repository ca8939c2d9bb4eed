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
    tabs->setObjectName("tabs");

    auto* pointTab = new QWidget;
    auto* label = Text(pointTab, "label", logic_.Label);
    auto* frame = new QGroupBox(QStringLiteral("Coordinate"), pointTab);
    frame->setObjectName("coordinates");
    auto* x = Text(frame, "x", logic_.XText);
    auto* y = Text(frame, "y", logic_.YText);
    auto* z = Text(frame, "z", logic_.ZText);
    auto* coordinates = new QFormLayout(frame);
    coordinates->addRow(QStringLiteral("X"), x);
    coordinates->addRow(QStringLiteral("Y"), y);
    coordinates->addRow(QStringLiteral("Z"), z);
    for (QLineEdit* box : {x, y, z}) box->setEnabled(logic_.CoordinatesEnabled);
    auto* hideLabel = Check(pointTab, "hideLabel", "Hide Label", logic_.HideLabel);
    auto* hidePoint = Check(pointTab, "hidePoint", "Hide Point", logic_.Hide);
    auto* pointLayout = new QFormLayout(pointTab);
    pointLayout->addRow(QStringLiteral("Label"), label);
    pointLayout->addRow(frame);
    pointLayout->addRow(hideLabel);
    pointLayout->addRow(hidePoint);
    tabs->addTab(pointTab, QStringLiteral("Point"));

    auto* lookTab = new QWidget;
    auto* swatch = new ColourSwatch(logic_.SwatchColour, lookTab);
    swatch->setObjectName("colour");
    auto* symbol = List(lookTab, "symbol", DialogFields::Symbols(), logic_.SymbolIndex);
    auto* size = EditableList(lookTab, "size", DialogFields::Sizes(), logic_.SizeText);
    auto* lookLayout = new QFormLayout(lookTab);
    lookLayout->addRow(QStringLiteral("Color"), swatch);
    lookLayout->addRow(QStringLiteral("Symbol"), symbol);
    lookLayout->addRow(QStringLiteral("Size"), size);
    tabs->addTab(lookTab, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Label = Std(label->text());
        logic_.XText = Std(x->text());
        logic_.YText = Std(y->text());
        logic_.ZText = Std(z->text());
        logic_.HideLabel = hideLabel->isChecked();
        logic_.Hide = hidePoint->isChecked();
        logic_.SwatchColour = swatch->Colour();
        logic_.SymbolIndex = symbol->currentIndex();
        logic_.SizeText = Std(size->currentText());
        const bool closes = logic_.Ok();
        // The boxes show their cleaned texts.
        x->setText(QString::fromStdString(logic_.XText));
        y->setText(QString::fromStdString(logic_.YText));
        z->setText(QString::fromStdString(logic_.ZText));
        return closes;
    }));
}

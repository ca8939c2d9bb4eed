// The polygon property dialog's widgets over its logic.
#include "window/ui/PolygonPropertiesForm.h"

#include "common/ui/ColourSwatch.h"
#include "common/ui/FormParts.h"
#include "document/DialogFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormParts;

PolygonPropertiesForm::PolygonPropertiesForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Polygon Properties"));
    logic_.Form_Load();
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");

    auto* polygonTab = new QWidget;
    auto* label = Text(polygonTab, "label", logic_.Label);
    auto* hideLabel = Check(polygonTab, "hideLabel", "Hide Label", logic_.HideLabel);
    auto* hidePolygon = Check(polygonTab, "hidePolygon", "Hide Polygon", logic_.Hide);
    auto* polygonLayout = new QFormLayout(polygonTab);
    polygonLayout->addRow(QStringLiteral("Label"), label);
    polygonLayout->addRow(hideLabel);
    polygonLayout->addRow(hidePolygon);
    tabs->addTab(polygonTab, QStringLiteral("Polygon"));

    auto* lookTab = new QWidget;
    auto* swatch = new ColourSwatch(logic_.SwatchColour, lookTab);
    swatch->setObjectName("colour");
    auto* alpha = EditableList(lookTab, "alpha", DialogFields::Opacities(), logic_.AlphaText);
    auto* lookLayout = new QFormLayout(lookTab);
    lookLayout->addRow(QStringLiteral("Color"), swatch);
    lookLayout->addRow(QStringLiteral("Alpha"), alpha);
    tabs->addTab(lookTab, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Label = Std(label->text());
        logic_.HideLabel = hideLabel->isChecked();
        logic_.Hide = hidePolygon->isChecked();
        logic_.SwatchColour = swatch->Colour();
        logic_.AlphaText = Std(alpha->currentText());
        return logic_.Ok();
    }));
}

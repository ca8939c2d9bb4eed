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
    tabs->setObjectName("SSTab1");

    auto* polygonTab = new QWidget;
    auto* label = Text(polygonTab, "Text1", logic_.Text1);
    auto* hideLabel = Check(polygonTab, "Check1", "Hide Label", logic_.Check1);
    auto* hidePolygon = Check(polygonTab, "Check2", "Hide Polygon", logic_.Check2);
    auto* polygonLayout = new QFormLayout(polygonTab);
    polygonLayout->addRow(QStringLiteral("Label"), label);
    polygonLayout->addRow(hideLabel);
    polygonLayout->addRow(hidePolygon);
    tabs->addTab(polygonTab, QStringLiteral("Polygon"));

    auto* lookTab = new QWidget;
    auto* swatch = new ColourSwatch(logic_.SwatchColour, lookTab);
    swatch->setObjectName("Picture1");
    auto* alpha = EditableList(lookTab, "Combo1", DialogFields::Opacities(), logic_.Combo1Text);
    auto* lookLayout = new QFormLayout(lookTab);
    lookLayout->addRow(QStringLiteral("Color"), swatch);
    lookLayout->addRow(QStringLiteral("Alpha"), alpha);
    tabs->addTab(lookTab, QStringLiteral("Properties"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Text1 = Std(label->text());
        logic_.Check1 = hideLabel->isChecked();
        logic_.Check2 = hidePolygon->isChecked();
        logic_.SwatchColour = swatch->Colour();
        logic_.Combo1Text = Std(alpha->currentText());
        return logic_.Command1_Click();
    }));
}

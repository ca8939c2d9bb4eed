// The Light Properties dialog's widgets.
#include "scene/ui/LightForm.h"

#include "common/ui/FormParts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace FormParts;

LightForm::LightForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Light Properties"));
    logic_.Form_Load();
    auto* lighting = Check(this, "Check1", " Lighting", logic_.Check1);
    auto* twoSides = Check(this, "Check2", " Two sides", logic_.Check2);
    auto* ambient = Check(this, "Check3", "Global ambient light", logic_.Check3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lighting);
    layout->addWidget(twoSides);
    layout->addWidget(ambient);

    const char* frames[] = {"Light Position", "Diffuse light color", "Ambient light color", "Specular light color"};
    const char* positionLabels[] = {"X", "Y", "Z", "W"};
    const char* colourLabels[] = {"R", "G", "B", "A"};
    // The boxes in the order of the fields: position, diffuse, ambient, specular.
    const char* names[] = {"Text1", "Text2",  "Text3",  "Text16", "Text4",  "Text5",  "Text6",  "Text7",
                           "Text8", "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15"};
    std::array<QLineEdit*, 16> boxes{};
    for (int frame = 0; frame < 4; ++frame) {
        auto* group = new QGroupBox(QString::fromUtf8(frames[frame]), this);
        auto* row = new QGridLayout(group);
        for (int i = 0; i < 4; ++i) {
            const int field = frame * 4 + i;
            boxes[field] = Text(group, names[field], logic_.Text[field]);
            row->addWidget(new QLabel(QString::fromUtf8(frame == 0 ? positionLabels[i] : colourLabels[i]), group), 0,
                           i * 2);
            row->addWidget(boxes[field], 0, i * 2 + 1);
        }
        layout->addWidget(group);
    }
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Check1 = lighting->isChecked();
        logic_.Check2 = twoSides->isChecked();
        logic_.Check3 = ambient->isChecked();
        for (size_t i = 0; i < boxes.size(); ++i) logic_.Text[i] = Std(boxes[i]->text());
        return logic_.Command1_Click();
    }));
}

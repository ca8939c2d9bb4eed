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

// Shows three switches and sixteen text boxes filled from the dialog logic, and writes them all
// back on OK before calling logic_.Ok(). The sixteen boxes form one flat array in the same order
// as the logic's Values, so a box and its value share an index on the way in and out.
LightForm::LightForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Light Properties"));
    logic_.Form_Load();
    auto* lighting = Check(this, "lighting", " Lighting", logic_.Enabled);
    auto* twoSides = Check(this, "twoSides", " Two sides", logic_.TwoSides);
    auto* ambient = Check(this, "globalAmbient", "Global ambient light", logic_.GlobalAmbient);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lighting);
    layout->addWidget(twoSides);
    layout->addWidget(ambient);

    const char* frames[] = {"Light Position", "Diffuse light color", "Ambient light color", "Specular light color"};
    const char* positionLabels[] = {"X", "Y", "Z", "W"};
    const char* colourLabels[] = {"R", "G", "B", "A"};
    // The boxes are named after their frame and field: "positionX" ... "specularA".
    const char* prefixes[] = {"position", "diffuse", "ambient", "specular"};
    std::array<QLineEdit*, 16> boxes{};
    for (int frame = 0; frame < 4; ++frame) {
        auto* group = new QGroupBox(QString::fromUtf8(frames[frame]), this);
        auto* row = new QGridLayout(group);
        for (int i = 0; i < 4; ++i) {
            // Four fields per frame: position is 0 to 3, diffuse 4 to 7, ambient 8 to 11 and
            // specular 12 to 15. For frame 2 and i = 1 this gives 9, the box "ambientG".
            const int field = frame * 4 + i;
            const char* label = frame == 0 ? positionLabels[i] : colourLabels[i];
            const std::string name = std::string(prefixes[frame]) + label;
            boxes[field] = Text(group, name.c_str(), logic_.Values[field]);
            // Labels take the even columns and boxes the odd ones, so i = 2 uses columns 4 and 5.
            row->addWidget(new QLabel(QString::fromUtf8(label), group), 0, i * 2);
            row->addWidget(boxes[field], 0, i * 2 + 1);
        }
        layout->addWidget(group);
    }
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Enabled = lighting->isChecked();
        logic_.TwoSides = twoSides->isChecked();
        logic_.GlobalAmbient = ambient->isChecked();
        for (size_t i = 0; i < boxes.size(); ++i) logic_.Values[i] = Std(boxes[i]->text());
        return logic_.Ok();
    }));
}

// The View Setting dialog's widgets.
#include "scene/ui/ViewSettingForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace FormParts;

// Shows the projection type and six interval bounds from the dialog logic. OK copies the widgets
// into logic_, runs logic_.Ok() and then refreshes the boxes from the logic before returning the
// result.
ViewSettingForm::ViewSettingForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("View Setting"));
    logic_.Form_Load();
    auto* projection = new QGroupBox(QStringLiteral("Projection Type"), this);
    auto* ortho = Option(projection, "ortho", "Ortho", logic_.Projection == 1);
    auto* perspective = Option(projection, "perspective", "Perspective", logic_.Projection == 2);
    auto* projectionLayout = new QHBoxLayout(projection);
    projectionLayout->addWidget(ortho);
    projectionLayout->addWidget(perspective);

    auto* intervals = new QGroupBox(QStringLiteral("View Intervals"), this);
    auto* grid = new QGridLayout(intervals);
    const char* labels[] = {"Min x", "Max x", "Min y", "Max y", "Min z", "Max z"};
    const char* names[] = {"minX", "maxX", "minY", "maxY", "minZ", "maxZ"};
    QLineEdit* boxes[6];
    for (int i = 0; i < 6; ++i) {
        boxes[i] = Text(intervals, names[i], logic_.Bounds[i]);
        // Each axis has a row, with its minimum on the left. Max y is i = 3, so its label goes to
        // row 1, column 2 and its box to column 3.
        grid->addWidget(new QLabel(QString::fromUtf8(labels[i]), intervals), i / 2, (i % 2) * 2);
        grid->addWidget(boxes[i], i / 2, (i % 2) * 2 + 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(projection);
    layout->addWidget(intervals);
    layout->addLayout(OkCancel(this, [=, this] {
        // 0 stands for neither option checked, which is how the form starts when the loaded
        // projection is neither 1 nor 2.
        logic_.Projection = ortho->isChecked() ? 1 : perspective->isChecked() ? 2 : 0;
        for (int i = 0; i < 6; ++i) logic_.Bounds[i] = Std(boxes[i]->text());
        const bool closes = logic_.Ok();
        // Ok() comes first so that the boxes show the bounds as the logic holds them afterwards,
        // which matters when the form stays open.
        for (int i = 0; i < 6; ++i) boxes[i]->setText(QString::fromStdString(logic_.Bounds[i]));
        return closes;
    }));
}

// The Animation Options form's widgets.
#include "video/ui/AnimationOptionsForm.h"

#include "common/ui/FormParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace FormParts;

// Shows the frame count and speed held by the logic object in two text boxes, and hands the edited
// text back to it for the decision on OK.
AnimationOptionsForm::AnimationOptionsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Animation Options"));
    logic_.Form_Load();
    auto* frames = Text(this, "frames", logic_.Frames);
    auto* speed = Text(this, "speed", logic_.Speed);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("The Number Of Frames"), this), 0, 0);
    grid->addWidget(frames, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("The Speed Of Animation (frames/second)"), this), 1, 0);
    grid->addWidget(speed, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The widget pointers are captured by copy, because the locals are gone once the constructor
    // returns, while the callback reads the boxes as they stand when it runs.
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Frames = Std(frames->text());
        logic_.Speed = Std(speed->text());
        return logic_.Ok();
    }));
}

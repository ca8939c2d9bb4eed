// The player settings form: the four run modes, the time of one run and its steps.
#include "window/ui/PlayerSettingsForm.h"

#include "animation/CPlayer.h"
#include "common/ui/FormParts.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using FormParts::Label;

// The run mode of each option, "Normal" first.
constexpr RunMode kModes[] = {RunMode::Normal, RunMode::Reverse, RunMode::NormalRepeat, RunMode::ReverseRepeat};

int OptionOf(int32_t mode) {
    for (int k = 0; k < 4; ++k)
        if (static_cast<int32_t>(kModes[k]) == mode) return k + 1;
    return 0;
}

}  // namespace

PlayerSettingsForm::PlayerSettingsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Animation Player Settings"));
    logic_.Form_Load();
    auto* layout = new QVBoxLayout(this);
    const FormParts::KindChoice modes = FormParts::KindOptions(
        this, "Mode", {"Normal", "Reverse", "Normal Repeat", "Reverse Repeat"}, OptionOf(logic_.RunMode));
    layout->addWidget(modes.frame);
    auto* grid = new QGridLayout;
    auto* time = FormParts::Text(this, "runTime", logic_.RunTime);
    auto* steps = FormParts::Text(this, "runSteps", logic_.RunSteps);
    grid->addWidget(Label(this, "runTimeLabel", "Time"), 0, 0);
    grid->addWidget(time, 0, 1);
    grid->addWidget(Label(this, "runTimeUnit", "Seconds"), 0, 2);
    grid->addWidget(Label(this, "runStepsLabel", "Steps"), 1, 0);
    grid->addWidget(steps, 1, 1);
    layout->addLayout(grid);
    layout->addLayout(FormParts::OkCancel(this, [this, modes, time, steps] {
        const int chosen = modes.Chosen();
        if (chosen >= 1) logic_.RunMode = static_cast<int32_t>(kModes[chosen - 1]);
        logic_.RunTime = FormParts::Std(time->text());
        logic_.RunSteps = FormParts::Std(steps->text());
        return logic_.Ok();
    }));
}

void PlayerSettingsForm::reject() {
    logic_.Cancel();
    QDialog::reject();
}

// The player settings form: the four run modes, the time of one run and its steps.
#include "window/ui/PlayerSettingsForm.h"

#include "animation/CPlayer.h"
#include "common/ui/FormParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using FormParts::Label;

// The run mode of each option, "Normal" (Option1) to "Reverse Repeat" (Option4).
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
    auto* time = FormParts::Text(this, "Text1", logic_.Text1);
    auto* steps = FormParts::Text(this, "Text2", logic_.Text2);
    grid->addWidget(Label(this, "Label1", "Time"), 0, 0);
    grid->addWidget(time, 0, 1);
    grid->addWidget(Label(this, "Label2", "Seconds"), 0, 2);
    grid->addWidget(Label(this, "Label3", "Steps"), 1, 0);
    grid->addWidget(steps, 1, 1);
    layout->addLayout(grid);
    layout->addLayout(FormParts::OkCancel(this, [this, modes, time, steps] {
        const int chosen = modes.Chosen();
        if (chosen >= 1) logic_.RunMode = static_cast<int32_t>(kModes[chosen - 1]);
        logic_.Text1 = FormParts::Std(time->text());
        logic_.Text2 = FormParts::Std(steps->text());
        return logic_.Command1_Click();
    }));
}

void PlayerSettingsForm::reject() {
    logic_.Command2_Click();
    QDialog::reject();
}

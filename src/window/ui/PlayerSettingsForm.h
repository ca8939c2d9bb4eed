// The "Animation Player Settings" form over the player settings dialog's logic.
#pragma once

#include "window/PlayerSettingsDialog.h"

#include <QDialog>

class PlayerSettingsForm : public QDialog {
public:
    explicit PlayerSettingsForm(QWidget* parent = nullptr);

    // Cancel and the window's close button end the edit.
    void reject() override;

private:
    PlayerSettingsDialog logic_;
};

// The "Save Animation As AVI File" form: a tool window over its logic; closing it deletes the frames.
#pragma once

#include "video/AviExportDialog.h"

#include <QDialog>

class QLineEdit;
class QListWidget;

class AviExportForm : public QDialog {
public:
    // generator: the frame timer "Generate Frames" runs.
    AviExportForm(FrameGenerator* generator, QWidget* parent = nullptr);

private:
    // Runs a button's logic between reading the widgets and showing the lists again.
    void Press(const std::function<void()>& action);
    void ShowLists();

    AviExportDialog logic_;
    QListWidget* animationFrames_ = nullptr;
    QListWidget* selectedFrames_ = nullptr;
    QLineEdit* speed_ = nullptr;
};

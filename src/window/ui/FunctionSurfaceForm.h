// The "3D Function Graph Properties" form over the 3D function graph dialog's logic.
#pragma once

#include "window/FunctionSurfaceDialog.h"

#include <QDialog>

#include <functional>
#include <vector>

class QWidget;

class FunctionSurfaceForm : public QDialog {
public:
    explicit FunctionSurfaceForm(QWidget* parent = nullptr);

private:
    FunctionSurfaceDialog logic_;
    // Copies of the controls into the logic, and of the logic into the controls.
    std::vector<std::function<void()>> readers_, writers_;

    void Read();
    void Write();
    // Runs a step of the logic on what the controls hold, then shows its outcome.
    void Run(const std::function<void()>& step);

    QWidget* FunctionTab();
    QWidget* ColourTab();
    QWidget* MaterialTab();
    QWidget* AppearanceTab();
    QWidget* SpecialTab();
    QWidget* PartialTab();
    QWidget* PositionTab(bool tangent);
    QWidget* TextureTab();
    QWidget* TransparencyTab();
};

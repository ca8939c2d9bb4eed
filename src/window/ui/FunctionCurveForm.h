// The "2D Function Graph Properties" form over the function graph dialog's logic.
#pragma once

#include "window/FunctionCurveDialog.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

class FunctionCurveForm : public QDialog {
public:
    explicit FunctionCurveForm(QWidget* parent = nullptr);

private:
    FunctionCurveDialog logic_;
    // Copies of each control's value into the logic, run before OK.
    std::vector<std::function<void()>> readers_;
    QComboBox* coords_ = nullptr;
    QComboBox* form_ = nullptr;
    QLabel *label3_ = nullptr, *label4_ = nullptr, *label5_ = nullptr, *label6_ = nullptr, *label7_ = nullptr,
           *label14_ = nullptr, *label15_ = nullptr;
    QLineEdit *text3_ = nullptr, *text6_ = nullptr, *text10_ = nullptr, *text11_ = nullptr;
    std::vector<QWidget*> analysisControls_, pointControls_;

    QWidget* FunctionTab();
    QWidget* PropertiesTab();
    QWidget* LookTab(const char* check, const char* caption, FunctionCurveDialog::Look& look, const char* swatch,
                     const char* width, bool mark, const char* symbol);
    QWidget* ExtremumTab();
    QWidget* IntegrationTab();
    QWidget* LengthTab();
    QWidget* PositionTab(const char* check, const char* caption, FunctionCurveDialog::Look& look, const char* swatch,
                         const char* width, FunctionCurveDialog::PositionFrame& frame, const char* input,
                         const char* list, bool points);
    // The captions, rows and enabled controls of the chosen coordinates and form.
    void Refresh();
    void FillForms();
};

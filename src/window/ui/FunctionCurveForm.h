// The "2D Function Graph Properties" form over the function graph dialog's logic.
#pragma once

#include "window/FunctionCurveDialog.h"

#include <QDialog>

#include <functional>
#include <vector>

class QComboBox;
class QFormLayout;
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
    // The boxes OK cleans, given the texts OK left in the logic after it (also when it refused).
    std::vector<std::function<void()>> cleanedShows_;
    QComboBox* coords_ = nullptr;
    QComboBox* form_ = nullptr;
    QLabel *expressionCaption_ = nullptr, *secondCaption_ = nullptr, *minUCaption_ = nullptr, *maxUCaption_ = nullptr,
           *stepsCaption_ = nullptr, *minVCaption_ = nullptr, *maxVCaption_ = nullptr;
    QLineEdit *secondExpression_ = nullptr, *stepsU_ = nullptr, *minV_ = nullptr, *maxV_ = nullptr;
    std::vector<QWidget*> analysisControls_, pointControls_;

    QWidget* FunctionTab();
    QWidget* PropertiesTab();
    // A look's check box, then its colour, width or size and symbol rows, inside a frame of that
    // caption when frame is given; returns the rows' layout.
    QFormLayout* AddLook(QFormLayout* layout, const char* check, const char* caption, FunctionCurveDialog::Look& look,
                         const char* swatch, const char* width, bool mark, const char* symbol, const char* frame);
    QWidget* LookTab(const char* check, const char* caption, FunctionCurveDialog::Look& look, const char* swatch,
                     const char* width, bool mark, const char* symbol, const char* frame = nullptr);
    QWidget* ExtremumTab();
    QWidget* IntegrationTab();
    QWidget* LengthTab();
    QWidget* PositionTab(const char* check, const char* caption, FunctionCurveDialog::Look& look, const char* swatch,
                         const char* width, const char* lookFrame, FunctionCurveDialog::PositionFrame& frame,
                         const std::string& prefix, bool points);
    // After OK the box shows field, the text OK cleaned it into.
    void ShowsCleaned(QLineEdit* box, const std::string& field);
    // The captions, rows and enabled controls of the chosen coordinates and form.
    void Refresh();
    void FillForms();
};

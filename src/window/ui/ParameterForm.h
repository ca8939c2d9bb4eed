// The "Parameter" form: a modeless tool window over the parameter dialog's logic that goes away when
// closed.
#pragma once

#include "window/ParameterDialog.h"

#include <QDialog>

#include <string>

class QComboBox;
class QLineEdit;
class QVBoxLayout;

class ParameterForm : public QDialog {
public:
    explicit ParameterForm(QWidget* parent = nullptr);

    // A player clicked on the canvas: its ID goes into the Player box.
    void PlayerPicked(const std::string& id);

    // Cancel and the window's close button end the edit.
    void reject() override;

private:
    void TimeRow(QVBoxLayout* layout);
    void NameRow(QVBoxLayout* layout);
    void RangeRow(QVBoxLayout* layout);
    void PlayerRow(QVBoxLayout* layout);
    void OkCancelRow(QVBoxLayout* layout);

    ParameterDialog logic_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* decimals_ = nullptr;
    QLineEdit* min_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLineEdit* player_ = nullptr;
};

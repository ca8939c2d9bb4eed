// The "Spherical Surface" form over the sphere dialog's logic: a modeless tool window that goes away
// when closed, so that each opening starts from the initial texts.
#pragma once

#include "commands/SphereDialog.h"

#include <QDialog>

class QLineEdit;

class SphereForm : public QDialog {
public:
    explicit SphereForm(QWidget* parent = nullptr);

private:
    void Ok();

    SphereDialog logic_;
    QLineEdit* text1_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text5_ = nullptr;
    QLineEdit* text6_ = nullptr;
};

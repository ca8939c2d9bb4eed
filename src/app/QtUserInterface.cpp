// Qt message boxes standing in for VB's MsgBox.
#include "app/QtUserInterface.h"

#include <QMessageBox>
#include <QString>

namespace {

QMessageBox::Icon iconOf(int style) {
    switch (style & 0x70) {
    case UserInterface::Critical: return QMessageBox::Critical;
    case UserInterface::Question: return QMessageBox::Question;
    case UserInterface::Exclamation: return QMessageBox::Warning;
    case UserInterface::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(int style) {
    switch (style & 7) {
    case UserInterface::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case UserInterface::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case UserInterface::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

}  // namespace

UserInterface::Answer QtUserInterface::MsgBox(const std::string& prompt, int style, const std::string& title) {
    QMessageBox box(iconOf(style), QString::fromStdString(title), QString::fromStdString(prompt),
                    buttonsOf(style), parent_);
    switch (box.exec()) {
    case QMessageBox::Cancel: return Cancel;
    case QMessageBox::Yes: return Yes;
    case QMessageBox::No: return No;
    default: return Ok;
    }
}

void QtUserInterface::RequestRedraw() {
    if (redraw_) redraw_();
}

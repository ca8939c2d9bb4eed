// Qt message boxes and file dialogs standing in for VB's MsgBox and common dialog.
#include "app/QtUserInterface.h"

#include <QFileDialog>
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

// "(*.qzl)|*.qzl" becomes Qt's "(*.qzl)": the description, which holds the pattern.
QString qtFilter(const std::string& filter) {
    return QString::fromStdString(filter.substr(0, filter.find('|')));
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

std::string QtUserInterface::GetOpenFileName(const std::string& title, const std::string& filter) {
    return QFileDialog::getOpenFileName(parent_, QString::fromStdString(title), {}, qtFilter(filter)).toStdString();
}

std::string QtUserInterface::GetSaveFileName(const std::string& title, const std::string& filter) {
    return QFileDialog::getSaveFileName(parent_, QString::fromStdString(title), {}, qtFilter(filter)).toStdString();
}

void QtUserInterface::EnableUndoRedo(bool canUndo, bool canRedo) {
    if (undoRedo_) undoRedo_(canUndo, canRedo);
}

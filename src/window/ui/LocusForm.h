// The "Locus" form: a modeless tool window over the Locus dialog's logic that goes away when closed.
#pragma once

#include "window/LocusDialog.h"

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;
class QVBoxLayout;

class LocusForm : public QDialog {
public:
    explicit LocusForm(QWidget* parent = nullptr);

    // A player clicked on the canvas: its ID goes into the Player box.
    void PlayerPicked(const std::string& id);

    // Cancel and the window's close button end the edit protocol.
    void reject() override;

private:
    void TimeRow(QVBoxLayout* layout);
    void PlayerRow(QVBoxLayout* layout);
    void ObjectsRow(QVBoxLayout* layout);
    void OkCancelRow(QVBoxLayout* layout);
    void ShowList();

    LocusDialog logic_;
    QLineEdit* player_ = nullptr;
    QListWidget* list_ = nullptr;
};

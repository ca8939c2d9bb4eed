// The "Translation Animation", "Rotation Animation" and "Scaling Animation" forms, and the frame the
// other animation forms build on: a modeless tool window over the dialog's logic that goes away when
// closed.
#pragma once

#include "window/AnimationDialog.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

class AnimationForm : public QDialog {
public:
    AnimationForm(AnimationKind kind, QWidget* parent = nullptr);

    // A player clicked on the canvas: its ID goes into the Player box.
    void PlayerPicked(const std::string& id);

    // Cancel and the window's close button end the edit.
    void reject() override;

protected:
    // The window of another kind's form, over its logic (loaded already); the form adds its rows.
    AnimationForm(std::unique_ptr<AnimationDialog> logic, const char* caption, QWidget* parent);

    AnimationDialog& Logic() { return *logic_; }
    void TimeRow(QVBoxLayout* layout);
    void PlayerRow(QVBoxLayout* layout);
    void ObjectsRow(QVBoxLayout* layout);
    void OkCancelRow(QVBoxLayout* layout);
    void ShowList();  // the object list from the logic
    static QPushButton* NamedButton(QWidget* parent, const char* name, const char* caption);
    static QLabel* NamedLabel(QWidget* parent, const char* name, const char* caption);
    // Runs a button's work; an error it raises is shown and the form stays as it is.
    static bool Guarded(const std::function<bool()>& work);

    std::function<void()> readOwn_;  // copies the kind's own boxes into the logic

private:
    // The kind's own rows, above the time row; sets readOwn_.
    void TranslationRows(QVBoxLayout* layout);
    void RotationRows(QVBoxLayout* layout);
    void ScalingRows(QVBoxLayout* layout);
    // The rotation's centre row, between the player and the objects.
    void CentreRow(QVBoxLayout* layout);

    std::unique_ptr<AnimationDialog> logic_;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* player_ = nullptr;
    QListWidget* list_ = nullptr;
};

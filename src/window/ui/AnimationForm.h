// The "Translation Animation", "Rotation Animation" and "Scaling Animation" forms: a modeless tool
// window over the dialog's logic that goes away when closed.
#pragma once

#include "window/AnimationDialog.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QListWidget;
class QVBoxLayout;

class AnimationForm : public QDialog {
public:
    AnimationForm(AnimationKind kind, QWidget* parent = nullptr);

    // A player clicked on the canvas: its ID goes into the Player box.
    void PlayerPicked(const std::string& id);

    // Cancel and the window's close button end the edit.
    void reject() override;

private:
    // The kind's own rows, above the time row; sets readOwn_.
    void TranslationRows(QVBoxLayout* layout);
    void RotationRows(QVBoxLayout* layout);
    void ScalingRows(QVBoxLayout* layout);
    // The rotation's centre row, between the player and the objects.
    void CentreRow(QVBoxLayout* layout);
    void TimeRow(QVBoxLayout* layout);
    void PlayerRow(QVBoxLayout* layout);
    void ObjectsRow(QVBoxLayout* layout);
    void OkCancelRow(QVBoxLayout* layout);
    void ShowList();
    void Ok();

    std::unique_ptr<AnimationDialog> logic_;
    std::function<void()> readOwn_;  // copies the kind's own boxes into the logic
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* player_ = nullptr;
    QListWidget* list_ = nullptr;
};

// Small builders the dialog forms share: named controls filled from lists and texts, and the row of
// OK and Cancel. Every control gets the object name of the form's control, so tests find it.
#pragma once

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace FormParts {

QPushButton* Button(QWidget* parent, const char* name, const char* caption);
QLabel* Label(QWidget* parent, const char* name, const char* caption);
QLineEdit* Text(QWidget* parent, const char* name, const std::string& text);
// Widens the box to show its present text whole, up to mostCharacters average characters.
void ShowWhole(QLineEdit* box, int mostCharacters = 48);
QCheckBox* Check(QWidget* parent, const char* name, const char* caption, bool checked);
QRadioButton* Option(QWidget* parent, const char* name, const char* caption, bool checked);
// A frame titled caption with one option per kind, kind k checked when it is current. The frame and
// each option are named after their caption: "Type" -> "type", "Bow Face" -> "bowFace".
struct KindChoice {
    QGroupBox* frame;
    QButtonGroup* group;
    // The kind chosen, 1 to the number of kinds; 0 when none is.
    int Chosen() const;
};
KindChoice KindOptions(QWidget* parent, const char* caption, const std::vector<const char*>& kinds, int current);
// A list of fixed entries with one chosen (-1 for none).
QComboBox* List(QWidget* parent, const char* name, const std::vector<std::string>& entries, int index);
// A list whose text can also be typed; it shows text.
QComboBox* EditableList(QWidget* parent, const char* name, const std::vector<std::string>& entries,
                        const std::string& text);

// "OK" (object name "ok") runs Accept. "Cancel" ("cancel") rejects the dialog.
QHBoxLayout* OkCancel(QDialog* dialog, std::function<bool()> ok);

// What OK does: runs ok and closes the dialog when it returns true; an error it raises is shown and
// the dialog stays open. Both as busy work (BusyScope), so the closed dialog is painted over before
// the window shows what OK made.
void Accept(QDialog* dialog, const std::function<bool()>& ok);

// Runs a button's work; an error it raises is shown and the form stays as it is.
bool Guarded(const std::function<bool()>& work);

std::string Std(const QString& text);

}  // namespace FormParts

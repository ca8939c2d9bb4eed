// The rows the animation, locus, parameter and transformation forms share: the time window, the
// player box with its "Create", the object list with its button, and OK and Cancel. Each row is
// added to the form's layout; its controls get the object names tests find them by.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QDialog;
class QLineEdit;
class QListWidget;
class QWidget;

namespace DialogRows {

struct TimeBoxes {
    QLineEdit* from;
    QLineEdit* to;
};

// fromCaption, the "timeFrom" box, "To", the "timeTo" box and "(0~1)".
TimeBoxes TimeRow(QWidget* parent, QBoxLayout* layout, const char* fromCaption, const std::string& from,
                  const std::string& to);
// "Player", the locked "player" box and its "Create", which runs create and shows the ID it returns;
// an error it raises is shown and the box stays as it is.
QLineEdit* PlayerRow(QWidget* parent, QBoxLayout* layout, const std::string& player,
                     std::function<std::string()> create);
// "Objects", the "objects" list and its button (name, caption) beside its top, which runs bind.
QListWidget* ObjectsRow(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption,
                        std::function<void()> bind);
// The list shows the IDs, one a row.
void ShowIDs(QListWidget* list, const std::vector<std::string>& ids);
// "OK", the default button, runs ok and accepts the dialog when it returns true; an error it raises
// is shown and the dialog stays. "Cancel" rejects the dialog.
void OkCancelRow(QDialog* dialog, QBoxLayout* layout, std::function<bool()> ok);

}  // namespace DialogRows

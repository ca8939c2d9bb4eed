// The Open dialog the file dialog settings ask for: the toolkit's file dialog with their filter,
// file mode and read-only box, and a preview of the image or video under the cursor beside the list.
#pragma once

#include "common/UserInterface.h"

#include <QFileDialog>

class QCheckBox;
class QLabel;

class OpenFileForm : public QFileDialog {
public:
    OpenFileForm(QWidget* parent, const UserInterface::OpenRequest& request);

    // Runs the dialog modal; no files when it was cancelled.
    UserInterface::OpenAnswer Ask();

    // The preview's side of its square, in pixels.
    static constexpr int kPreviewSide = 160;

private:
    QLabel* preview_ = nullptr;
    QCheckBox* readOnly_ = nullptr;

    void ShowPreview(const QString& path);
};

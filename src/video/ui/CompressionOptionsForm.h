// The "Compression Options" form: the encoder list and the key-frame and data-rate boxes.
#pragma once

#include "video/CompressionOptionsDialog.h"

#include <QDialog>

class CompressionOptionsForm : public QDialog {
public:
    CompressionOptionsForm(int32_t width, int32_t height, const CompressionOptions& last, QWidget* parent = nullptr);

    // Shows the form modal for frames of width x height; on OK, options become the chosen ones.
    static bool Choose(QWidget* parent, int32_t width, int32_t height, CompressionOptions& options);

    const CompressionOptions& Chosen() const { return logic_.Chosen(); }

private:
    CompressionOptionsDialog logic_;
};

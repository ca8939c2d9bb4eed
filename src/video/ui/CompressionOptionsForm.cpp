// The Compression Options form's widgets.
#include "video/ui/CompressionOptionsForm.h"

#include "common/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace FormParts;

// Offers the encoders that the logic found for one frame size, with optional key-frame and
// data-rate limits. Form_Load has to run first, because the widgets are filled from the fields it
// sets. On OK the widgets are copied back and the logic decides whether the input is acceptable;
// Choose wraps the whole exchange in one modal call.
CompressionOptionsForm::CompressionOptionsForm(int32_t width, int32_t height, const CompressionOptions& last,
                                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Compression Options"));
    logic_.Form_Load(width, height, last);
    std::vector<std::string> captions;
    // The captions keep the order of Compressors, so the combo box row serves unchanged as
    // CompressorIndex, both when shown and when read back.
    for (const VideoEncoders::Offer& offer : logic_.Compressors) captions.push_back(offer.caption);
    auto* encoders = List(this, "compressor", captions, logic_.CompressorIndex);
    auto* keyFrames = Check(this, "useKeyFrames", "Key Frame Every", logic_.UseKeyFrames);
    auto* keyFrameText = Text(this, "keyFrameEvery", logic_.KeyFrameEvery);
    auto* dataRate = Check(this, "limitDataRate", "Data Rate", logic_.LimitDataRate);
    auto* dataRateText = Text(this, "dataRate", logic_.DataRate);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Compressor:"), this), 0, 0);
    grid->addWidget(encoders, 0, 1, 1, 2);
    grid->addWidget(keyFrames, 1, 0);
    grid->addWidget(keyFrameText, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("frames"), this), 1, 2);
    grid->addWidget(dataRate, 2, 0);
    grid->addWidget(dataRateText, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("KB/sec"), this), 2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    // The number texts are handed over even when their boxes are unticked; the two flags travel
    // with them so that Ok can tell the cases apart.
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.CompressorIndex = encoders->currentIndex();
        logic_.UseKeyFrames = keyFrames->isChecked();
        logic_.KeyFrameEvery = Std(keyFrameText->text());
        logic_.LimitDataRate = dataRate->isChecked();
        logic_.DataRate = Std(dataRateText->text());
        return logic_.Ok();
    }));
}

bool CompressionOptionsForm::Choose(QWidget* parent, int32_t width, int32_t height, CompressionOptions& options) {
    // The caller's options serve as the starting values and are overwritten only after acceptance,
    // so a cancelled dialog leaves them as they were.
    CompressionOptionsForm form(width, height, options, parent);
    if (form.exec() != QDialog::Accepted) return false;
    options = form.Chosen();
    return true;
}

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

CompressionOptionsForm::CompressionOptionsForm(int32_t width, int32_t height, const CompressionOptions& last,
                                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Compression Options"));
    logic_.Form_Load(width, height, last);
    std::vector<std::string> captions;
    for (const VideoEncoders::Offer& offer : logic_.Combo1) captions.push_back(offer.caption);
    auto* encoders = List(this, "Combo1", captions, logic_.Combo1Index);
    auto* keyFrames = Check(this, "Check1", "Key Frame Every", logic_.Check1);
    auto* keyFrameText = Text(this, "Text1", logic_.Text1);
    auto* dataRate = Check(this, "Check2", "Data Rate", logic_.Check2);
    auto* dataRateText = Text(this, "Text2", logic_.Text2);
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
    layout->addLayout(OkCancel(this, [=, this] {
        logic_.Combo1Index = encoders->currentIndex();
        logic_.Check1 = keyFrames->isChecked();
        logic_.Text1 = Std(keyFrameText->text());
        logic_.Check2 = dataRate->isChecked();
        logic_.Text2 = Std(dataRateText->text());
        return logic_.Command1_Click();
    }));
}

bool CompressionOptionsForm::Choose(QWidget* parent, int32_t width, int32_t height, CompressionOptions& options) {
    CompressionOptionsForm form(width, height, options, parent);
    if (form.exec() != QDialog::Accepted) return false;
    options = form.Chosen();
    return true;
}

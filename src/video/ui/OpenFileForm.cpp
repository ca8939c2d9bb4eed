// The Open dialog with its preview and read-only box.
#include "video/ui/OpenFileForm.h"

#include "video/FilePreview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

// "description|pattern|..." as the toolkit's name filters: "description (pattern)", a description
// that names its pattern in brackets kept as it is.
QStringList NameFilters(const std::string& filter) {
    // For example, "Bitmaps|*.bmp|All (*.*)|*.*" splits into four parts and gives "Bitmaps
    // (*.bmp)" and "All (*.*)".
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Steps over description and pattern pairs; a last description without a pattern is dropped.
    // An empty filter splits into one empty part and so gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << (parts[i].contains(QLatin1Char('(')) ? parts[i]
                                                        : QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]));
    return filters;
}

}  // namespace

OpenFileForm::OpenFileForm(QWidget* parent, const UserInterface::OpenRequest& request)
    : QFileDialog(parent, QString::fromStdString(request.title)) {
    setObjectName(QStringLiteral("openFileForm"));
    // The toolkit's own dialog, which takes the preview and the read-only box beside its list.
    setOption(QFileDialog::DontUseNativeDialog, request.preview || request.readOnlyBox);
    setAcceptMode(QFileDialog::AcceptOpen);
    // Multiple selection takes effect only together with mustExist; without it the mode is
    // AnyFile, which accepts one name that need not exist.
    setFileMode(!request.mustExist      ? QFileDialog::AnyFile
                : request.multiSelect ? QFileDialog::ExistingFiles
                                      : QFileDialog::ExistingFile);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        setNameFilters(filters);
        // filterIndex counts from 1, so 2 picks filters[1]; an index outside the list falls back
        // to the first filter.
        selectNameFilter(filters.value(request.filterIndex - 1, filters.front()));
    }
    const QFileInfo start(QString::fromStdString(request.start));
    // An existing folder is opened as it is. Any other path is split, so "/a/b.bmp" opens "/a"
    // with "b.bmp" as the chosen name.
    if (start.isDir()) {
        setDirectory(start.absoluteFilePath());
    } else {
        setDirectory(start.absolutePath());
        selectFile(start.fileName());
    }
    // Qt's own dialog is laid out in a grid, so the native dialog has to be switched off before
    // this. If there is no grid, the extras are left out and their pointers stay null.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (request.readOnlyBox && grid) {
        readOnly_ = new QCheckBox(QStringLiteral("Open as read-only"), this);
        readOnly_->setObjectName(QStringLiteral("readOnly"));
        readOnly_->setChecked(request.readOnly);
        grid->addWidget(readOnly_, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (request.preview && grid) {
        preview_ = new QLabel(this);
        preview_->setObjectName(QStringLiteral("preview"));
        preview_->setFixedSize(kPreviewSide, kPreviewSide);
        preview_->setAlignment(Qt::AlignCenter);
        preview_->setFrameShape(QFrame::StyledPanel);
        // Takes a new column on the right across the rows, counted after the read-only box may
        // have added its own.
        grid->addWidget(preview_, 0, grid->columnCount(), grid->rowCount(), 1);
        // Connected only here, so ShowPreview can use preview_ without a null check.
        connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) { ShowPreview(path); });
    }
}

// A folder, a missing file or one that yields no picture clears the label, so the preview of the
// previous file does not linger.
void OpenFileForm::ShowPreview(const QString& path) {
    const QImage picture = QFileInfo(path).isFile() ? FilePreview::Of(path.toStdString()) : QImage();
    if (picture.isNull()) {
        preview_->clear();
        return;
    }
    // Fits the picture into the square with its proportions kept: 640 x 480 becomes 160 x 120, and
    // a small 40 x 20 is enlarged to 160 x 80.
    preview_->setPixmap(QPixmap::fromImage(
        picture.scaled(kPreviewSide, kPreviewSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

UserInterface::OpenAnswer OpenFileForm::Ask() {
    UserInterface::OpenAnswer answer;
    if (exec() != QDialog::Accepted) return answer;
    for (const QString& file : selectedFiles()) answer.files.push_back(file.toStdString());
    // The position is turned back into a count from 1. A filter that is not found gives -1 + 1 =
    // 0, which the next line raises to 1.
    answer.filterIndex = int32_t(nameFilters().indexOf(selectedNameFilter())) + 1;
    if (answer.filterIndex < 1) answer.filterIndex = 1;
    answer.readOnly = readOnly_ && readOnly_->isChecked();
    return answer;
}

// Frame bitmaps in the temporary folder.
#include "video/FrameStore.h"

#include "video/BitmapFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

std::string FrameStore::Folder() {
    // Made once; its destructor at the program's end removes it with anything left in it.
    static QTemporaryDir folder(QDir::tempPath() + "/nelvora-XXXXXX");
    return folder.path().toStdString();
}

std::string FrameStore::Path(int32_t n) const { return Folder() + "/Graph" + std::to_string(n) + ".bmp"; }

bool FrameStore::Add(const QImage& image) {
    BitmapFile frame;
    const std::string path = Path(count() + 1);
    if (image.isNull() || !frame.CreateFromPackedDIBPointer(BitmapFile::PackedFromImage(image)) ||
        !frame.WriteToFile(path))
        return false;
    written_.push_back(path);
    return true;
}

void FrameStore::DeleteWritten() {
    for (const std::string& path : written_) QFile::remove(QString::fromStdString(path));
    written_.clear();
}

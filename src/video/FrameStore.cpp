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
    // Listed before it is written, so that no frame file is written that the store does not count.
    written_.push_back(Path(count() + 1));
    bool added = false;
    try {
        BitmapFile frame;
        added = !image.isNull() && frame.CreateFromPackedDIBPointer(BitmapFile::PackedFromImage(image)) &&
                frame.WriteToFile(written_.back());
    } catch (...) {
        written_.pop_back();
        throw;
    }
    if (!added) written_.pop_back();
    return added;
}

void FrameStore::DeleteWritten() {
    for (const std::string& path : written_) QFile::remove(QString::fromStdString(path));
    written_.clear();
}

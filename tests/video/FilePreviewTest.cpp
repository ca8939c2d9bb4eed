// The Open dialog's preview pictures: an image file as it is, the first frame of a video, and none
// for a file that is neither.
#include "video/AviWriter.h"
#include "video/FilePreview.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A bottom-up 24-bit bitmap body of width x height in one colour (blue, green, red bytes).
std::vector<uint8_t> Filled(int width, int height, QColor colour) {
    std::vector<uint8_t> rows;
    for (int i = 0; i < width * height; ++i)
        rows.insert(rows.end(), {uint8_t(colour.blue()), uint8_t(colour.green()), uint8_t(colour.red())});
    return rows;
}

TEST(FilePreview, ImagesAndTheFirstFrameOfAVideo) {
    QTemporaryDir dir;
    const std::string picture = dir.filePath("wood.png").toStdString();
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(picture)));
    const QImage shown = FilePreview::Of(picture);
    EXPECT_EQ(shown.size(), QSize(20, 10));
    EXPECT_EQ(shown.pixelColor(3, 3), QColor(Qt::red));

    const std::string video = dir.filePath("clip.avi").toStdString();
    AviWriter writer;
    ASSERT_TRUE(writer.Open(video, 8, 4, 5, CompressionOptions{}));
    ASSERT_TRUE(writer.Write(Filled(8, 4, Qt::blue)));
    ASSERT_TRUE(writer.Write(Filled(8, 4, Qt::green)));
    ASSERT_TRUE(writer.Finish());
    const QImage first = FilePreview::Of(video);
    ASSERT_EQ(first.size(), QSize(8, 4));
    for (const QPoint at : {QPoint(0, 0), QPoint(7, 3)}) {
        const QColor c = first.pixelColor(at);
        EXPECT_LT(c.red() + c.green(), 16) << "the first frame, blue";
        EXPECT_GT(c.blue(), 239);
    }

    const QString text = dir.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("neither a picture nor a video\n");
    file.close();
    EXPECT_TRUE(FilePreview::Of(text.toStdString()).isNull());
    EXPECT_TRUE(FilePreview::Of(dir.filePath("none.avi").toStdString()).isNull());
}

}  // namespace

// The video export forms driven through their widgets: Animation Options storing its values, and
// the export form taking frames on the timer, choosing them with its buttons and writing them
// through the Compression Options form, read back with libavformat.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"
#include "support/VideoReadBack.h"
#include "video/FrameGenerator.h"
#include "video/FrameStore.h"
#include "video/ui/AnimationOptionsForm.h"
#include "video/ui/AviExportForm.h"

#include <QCheckBox>
#include <QFile>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace FormTest;

namespace {

// Follows frames from a picture source into the export form's lists and on into a video file that
// is decoded again for comparison. Numbered pictures of different colours make a frame
// recognisable after compression, so both the choice and the order of frames can be checked. The
// export form blocks while its compression dialog is open, so a polling timer has to be set up
// beforehand to fill that dialog in.
QImage Picture(int k) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(50 * k, 255 - 60 * k, 100));
    // The white band covers only the left quarter, so a mirrored frame would not match. The
    // temporary painter ends with this statement, before the image is returned.
    QPainter(&image).fillRect(0, 0, 10, 30, Qt::white);
    return image;
}

QStringList Entries(QWidget& form, const char* name) {
    QStringList entries;
    auto& list = Find<QListWidget>(form, name);
    for (int i = 0; i < list.count(); ++i) entries << list.item(i)->text();
    return entries;
}

// Runs fill on the next modal dialog once it shows (the form's own modal loop is running then).
void OnNextModal(std::function<void(QDialog&)> fill) {
    // On the heap because it must outlive this call: the dialog appears only later, when the
    // caller clicks something.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, fill] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        // Stopped before fill runs, since fill may process events and another tick would then
        // start it again on the same dialog.
        poll->stop();
        // Deletion is deferred because the timer is still emitting the signal that runs this
        // lambda.
        poll->deleteLater();
        fill(*dialog);
    });
    poll->start(10);
}

TEST(VideoFormsTest, AnimationOptionsStoresFramesAndSpeed) {
    RecordingUserInterface ui;
    AnimationOptionsForm form;
    Show(form);
    Screenshot(form, "animation-options");
    EXPECT_EQ(form.windowTitle(), "Animation Options");
    EXPECT_EQ(TextOf(form, "frames"), "10");
    // 0.6 is a valid number, so it is the lower bound on frames that refuses it.
    SetText(form, "frames", "0.6");
    EXPECT_FALSE(PressOk(form));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The number of frames must large than 1.");
    SetText(form, "frames", "4");
    SetText(form, "speed", "25");
    ASSERT_TRUE(PressOk(form));
    EXPECT_EQ(Doc().gFrameNum, 4);
    EXPECT_EQ(Doc().gFrameRate, 25);
}

TEST(VideoFormsTest, TheExportFormTakesChoosesAndWritesFrames) {
    RecordingUserInterface ui;
    QTemporaryDir folder;
    int taken = 0;
    // The counter is raised before each picture, so the frame listed as "1" is Picture(1), "2" is
    // Picture(2), and so on.
    FrameGenerator generator([&] { return Picture(++taken); });
    Doc().gFrameNum = 3;
    // The form deletes itself on closing; the guarded pointer turns null then, which is checked at
    // the end.
    QPointer<AviExportForm> form = new AviExportForm(&generator);
    Show(*form);
    EXPECT_EQ(form->windowTitle(), "Save Animation As AVI File");
    EXPECT_EQ(TextOf(*form, "speed"), "5");

    Click(*form, "generateFrames");  // the ticks of the timer fill the list
    EXPECT_TRUE(generator.Running());
    // Ticks are made by hand, one for each of the gFrameNum frames, so the test need not wait for
    // real time.
    for (int tick = 0; tick < 3; ++tick) generator.Tick();
    EXPECT_EQ(Entries(*form, "animationFrames"), (QStringList{"1", "2", "3"}));
    Click(*form, "selectFrame");  // no current frame: nothing
    EXPECT_TRUE(Entries(*form, "selectedFrames").isEmpty());
    Find<QListWidget>(*form, "animationFrames").setCurrentRow(2);
    Click(*form, "selectFrame");
    Click(*form, "selectAllFrames");
    Find<QListWidget>(*form, "selectedFrames").setCurrentRow(2);
    Click(*form, "deleteFrame");
    // Row 2 adds "3", then all frames are appended, giving 3, 1, 2, 3. Deleting row 2 takes out
    // "2" and leaves 3, 1, 3: repeats are allowed.
    EXPECT_EQ(Entries(*form, "selectedFrames"), (QStringList{"3", "1", "3"}));
    Screenshot(*form, "avi-export");

    const QString file = folder.filePath("clip.avi");
    ui.QueueFileName(file.toStdString());
    QStringList offered;
    // Must be set up before saveAnimation is clicked, as that click returns only after the dialog
    // closes. The lambda can therefore use the local variables by reference.
    OnNextModal([&](QDialog& compression) {
        EXPECT_EQ(compression.windowTitle(), "Compression Options");
        auto& encoders = Find<QComboBox>(compression, "compressor");
        for (int i = 0; i < encoders.count(); ++i) offered << encoders.itemText(i);
        encoders.setCurrentIndex(encoders.findText("Motion JPEG"));
        Click(compression, "useKeyFrames");
        SetText(compression, "keyFrameEvery", "2");
        Screenshot(compression, "compression-options");
        Click(compression, "ok");
    });
    SetText(*form, "speed", "15");
    Click(*form, "saveAnimation");
    ASSERT_GE(offered.size(), 3);
    EXPECT_EQ(offered[0], "Full Frames (Uncompressed)");
    EXPECT_TRUE(ui.messages.empty());
    const VideoReadBack video = VideoReadBack::Of(file.toStdString());
    ASSERT_EQ(video.frames.size(), 3u);
    EXPECT_EQ(video.rateNum, 15);
    // Motion JPEG loses detail, so a small mean difference is allowed. The file follows the
    // selected list: Picture(3) comes first, then Picture(1).
    EXPECT_LT(MeanDifference(Picture(3), video.frames[0]), 4.0);
    EXPECT_LT(MeanDifference(Picture(1), video.frames[1]), 4.0);

    const QString first = QString::fromStdString(FrameStore::Folder() + "/Graph1.bmp");
    EXPECT_TRUE(QFile::exists(first));
    form->close();  // deletes itself and the frames it took
    // Deferred deletions wait for an event loop, and none is running here, so they are delivered
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_FALSE(QFile::exists(first));
}

}  // namespace

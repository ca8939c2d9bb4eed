// Scenarios of the video export: the Animation Options set how many frames are taken, the export
// window takes them from the canvas on the frame timer, and the chosen frames are written with an
// encoder picked in Compression Options; the file read back holds the canvas.
#include "app/MainCanvas.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "support/VideoReadBack.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "video/FrameStore.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace Steps;

namespace {

void ExportTheCanvas(ScenarioWindow& user) {
    user.AnswerDialog("Animation Options", [](QDialog& options) {
        FormInput::Type(options, "frames", "3");
        FormInput::Type(options, "speed", "50");
        FormInput::Click(options, "ok");
    });
    user.Menu({"Animation", "Animation Options..."});
    EXPECT_EQ(Doc().gFrameNum, 3);
    EXPECT_EQ(Doc().gFrameRate, 50);

    user.Menu({"Animation", "Save Animation As AVI File..."});
    QDialog* form = Shown("Save Animation As AVI File");
    ASSERT_NE(form, nullptr);
    FormInput::Click(*form, "generateFrames");
    auto& frames = FormTest::Find<QListWidget>(*form, "animationFrames");
    // The frame timer's ticks take the frames; the wait ends when all three are listed.
    QTRY_COMPARE_WITH_TIMEOUT(frames.count(), 3, 30000);
    FormInput::Click(*form, "selectAllFrames");
    FormInput::Type(*form, "speed", "10");

    const QString file = user.Path("canvas.avi");
    const mode_t mask = umask(022);  // the video is made under the user's umask, as any new file
    user.AnswerFile(file);
    user.AnswerDialog("Compression Options", [](QDialog& compression) {
        FormInput::Choose(compression, "compressor", "MPEG-4 Part 2");
        FormInput::Click(compression, "ok");
    });
    FormInput::Click(*form, "saveAnimation");
    umask(mask);
    user.Answers().ExpectAllUsed();
    using P = QFileDevice::Permission;
    EXPECT_EQ(QFile::permissions(file), P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser | P::ReadGroup |
                                            P::ReadOther);

    const QImage canvas = user.Window().Canvas()->grabFramebuffer();
    const VideoReadBack video = VideoReadBack::Of(file.toStdString());
    EXPECT_EQ(video.videoStreams, 1);
    EXPECT_EQ(video.rateNum, 10);
    ASSERT_EQ(video.frames.size(), 3u);
    EXPECT_EQ(video.width, canvas.width() + canvas.width() % 2);
    EXPECT_EQ(video.height, canvas.height() + canvas.height() % 2);
    for (const QImage& frame : video.frames) EXPECT_LT(MeanDifference(canvas, frame), 6.0);

    const QString taken = QString::fromStdString(FrameStore::Folder() + "/Graph1.bmp");
    EXPECT_TRUE(QFile::exists(taken));
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(QFile::exists(taken));
}

}  // namespace

std::vector<Scenario> VideoScenarios() {
    return {
        {"ExportTheCanvasAsAVideo", {"mnuAMOptions", "mnuAMSaveAVI"}, ExportTheCanvas, ShapesDocument},
    };
}

// Scenarios of the video export: the Animation Options set how many frames are taken, the export
// window takes them from the canvas on the frame timer, and the chosen frames are written with an
// encoder picked in Compression Options; the file read back holds the canvas. Frames taken of a
// player playing back and forth with a locus leave the document's text as the run's first round wrote it.
#include "app/MainCanvas.h"
#include "animation/PlayerTestSupport.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/DocumentWriter.h"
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

// The shapes with a player of 10 steps translating D by (2, 1) back and forth and the locus of D.
void ShapesWithALocus() {
    ShapesDocument();
    const auto player = PlayerTest::AddPlayer("AC0016", RunMode::ReverseRepeat, 10);
    PlayerTest::AddTranslation(*player, "AN0017", {"PT0005"}, 2, 1);
    Doc().gLoci.Add("LO0018", 0, 0, {}, "PT0005", "", 0, 0, "", "LO0018")->ACID = player->ID;
    Doc().gIDNum = 18;
}

// Played until the run has gone its way once, then frames are taken while it goes back: the text the
// document writes is the one it wrote when the frames began, and the document is marked as before.
void FramesOfALocusPlayedBackAndForth(ScenarioWindow& user) {
    const auto player = Doc().gPlayers.Item(1);
    const auto locus = Doc().gLoci.Item(1);
    const QPoint button = Overlay(user, 6, 81.5);  // the player stands at (5, 80)
    user.Click(button);
    ASSERT_EQ(player->Status, PlayerStatus::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(locus->Held(10), 30000);
    const std::string text = DocumentIO::GetUndoVar();
    const bool modified = Doc().files.modified;

    user.Menu({"Animation", "Save Animation As AVI File..."});
    QDialog* form = Shown("Save Animation As AVI File");
    ASSERT_NE(form, nullptr);
    FormInput::Click(*form, "generateFrames");
    auto& frames = FormTest::Find<QListWidget>(*form, "animationFrames");
    QTRY_COMPARE_WITH_TIMEOUT(frames.count(), Doc().gFrameNum, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(player->Step < 8, 30000);  // on its way back
    EXPECT_EQ(DocumentIO::GetUndoVar(), text);
    EXPECT_EQ(Doc().files.modified, modified);
    form->close();
    user.Click(button);
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
}

}  // namespace

std::vector<Scenario> VideoScenarios() {
    return {
        {"ExportTheCanvasAsAVideo", {"mnuAMOptions", "mnuAMSaveAVI"}, ExportTheCanvas, ShapesDocument},
        {"FramesOfALocusPlayedBackAndForth", {"mnuAMSaveAVI"}, FramesOfALocusPlayedBackAndForth, ShapesWithALocus},
    };
}

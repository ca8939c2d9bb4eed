// The video export end to end without widgets: frames taken on the frame timer's ticks, chosen in
// an order, written with each encoder offered and read back with libavformat and libavcodec;
// the lists' buttons; every way an export stops, and the frames kept until the dialog closes.
#include "document/AllocationLimit.h"
#include "document/DocumentContainer.h"
#include "support/ByteNamedEntries.h"
#include "support/RecordingUserInterface.h"
#include "support/VideoReadBack.h"
#include "video/AviExportDialog.h"
#include "video/FrameGenerator.h"
#include "video/VideoEncoders.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

// Frame k: a colour of its own above, another below, a white band on the left, so that a frame
// out of order, upside down or mirrored differs by far more than the encoders' loss.
QImage Picture(int k, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int half = size.height() / 2;
    painter.fillRect(0, 0, size.width(), half, QColor((40 + 60 * k) % 256, 200 - 30 * k, 60 + 40 * k));
    painter.fillRect(0, half, size.width(), size.height() - half, QColor(230 - 50 * k, 30 + 45 * k, 120));
    painter.fillRect(0, 0, size.width() / 4, size.height(), Qt::white);
    return image;
}

class AviExportTest : public testing::Test {
protected:
    AviExportTest() {
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "video_tests";
            static char* argv[] = {name, nullptr};
            static QCoreApplication application(argc, argv);
        }
    }

    // Takes n frames of that size through the dialog's "Generate Frames" and the timer's ticks.
    void Generate(int n, QSize size) {
        size_ = size;
        taken_ = 0;
        Doc().gFrameNum = n;
        dialog_->GenerateFrames();
        for (int tick = 0; tick < n + 2; ++tick) generator_.Tick();
    }

    std::string Target(const char* name = "clip.avi") { return folder_.filePath(QString::fromUtf8(name)).toStdString(); }

    // Saves the chosen frames to a file with that encoder; true when written.
    bool Save(const std::string& encoder, const std::string& file) {
        ui_.QueueFileName(file);
        return dialog_->SaveAnimation([encoder](int32_t, int32_t, CompressionOptions& options) {
            options.encoder = encoder;
            return true;
        });
    }

    std::vector<std::string> Prompts() const {
        std::vector<std::string> prompts;
        for (const auto& message : ui_.messages) prompts.push_back(message.prompt);
        return prompts;
    }

    // Hidden files too: a writer's temporary file must not stay.
    QStringList FilesLeft() const { return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden); }

    RecordingUserInterface ui_;
    QTemporaryDir folder_;
    QSize size_;
    int taken_ = 0;
    // What the canvas gives: a picture, no image, no memory for it, or a picture painted before (a
    // QPainter made while memory runs out leaks inside Qt).
    enum class Capture { Taken, Blank, OutOfMemory, Painted };
    Capture capture_ = Capture::Taken;
    QImage painted_;
    FrameGenerator generator_{[this] {
        if (capture_ == Capture::OutOfMemory) throw std::bad_alloc();
        if (capture_ == Capture::Painted) return painted_;
        return capture_ == Capture::Blank ? QImage() : Picture(++taken_, size_);
    }};
    std::unique_ptr<AviExportDialog> dialog_ = std::make_unique<AviExportDialog>(&generator_);
};

TEST_F(AviExportTest, FramesAreTakenOnTicksUntilThereAreEnough) {
    Doc().gFrameRate = 3;
    Generate(4, {20, 10});
    EXPECT_EQ(generator_.Interval(), 333);
    EXPECT_FALSE(generator_.Running());
    EXPECT_EQ(dialog_->AnimationFrames, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(dialog_->Frames().count(), 4);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dialog_->Frames().Path(4))));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dialog_->Frames().Path(5))));
    EXPECT_EQ(FrameGenerator::IntervalFor(10), 100);
    EXPECT_EQ(FrameGenerator::IntervalFor(1500), 1);
}

TEST_F(AviExportTest, AFrameThatCannotBeTakenStopsTheTimerWithOneMessageAndTheFramesBeforeStay) {
    struct Case {
        const char* name;
        Capture third;    // how the third frame fails
        const char* why;  // in the message
    };
    const Case cases[] = {
        {"a frame file that cannot be written", Capture::Taken, "the frame file could not be written (the disk may be full)"},
        {"a canvas that gives no image", Capture::Blank, "the canvas could not be captured"},
        {"a capture that runs out of memory", Capture::OutOfMemory, "there is not enough memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui_.messages.clear();
        capture_ = Capture::Taken;
        size_ = {20, 10};
        Doc().gFrameNum = 5;
        dialog_->GenerateFrames();
        generator_.Tick();
        generator_.Tick();
        ASSERT_TRUE(generator_.Running());
        const QString third = QString::fromStdString(dialog_->Frames().Path(3));
        capture_ = c.third;
        // A folder in the third frame's place: its file cannot be written.
        if (c.third == Capture::Taken) {
            ASSERT_TRUE(QDir().mkpath(third));
        }
        for (int tick = 0; tick < 4; ++tick) generator_.Tick();
        EXPECT_FALSE(generator_.Running());
        EXPECT_EQ(dialog_->AnimationFrames, (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(dialog_->Frames().count(), 2);
        EXPECT_TRUE(QFile::exists(QString::fromStdString(dialog_->Frames().Path(2))));
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt,
                  std::string("Taking frames stopped after 2 of 5: ") + c.why + ". The frames taken are kept.");
        QDir(third).removeRecursively();
    }
}

// The threads this process runs.
qsizetype Threads() { return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(); }

// A frame large enough for QImage to convert in parts on Qt's global thread pool is converted on this
// thread: making that pool can run out of memory where nothing can take the failure back.
TEST_F(AviExportTest, AFrameIsTakenWithoutStartingAThread) {
    const qsizetype before = Threads();
    Generate(1, {1024, 768});
    EXPECT_EQ(dialog_->Frames().count(), 1);
    EXPECT_EQ(Threads(), before);
}

// The third frame's tick with each of its allocations refused in turn, alone and with every one
// after it: nothing leaves the tick, the frames listed, counted and on the disk agree, and a stop
// tells that many; a tick that goes on has taken the third.
TEST_F(AviExportTest, AFrameTakenWhenMemoryRunsOutIsListedWrittenAndToldAlike) {
    const auto prepare = [&] {
        dialog_ = std::make_unique<AviExportDialog>(&generator_);  // its lists as new
        ui_.messages.clear();
        size_ = {20, 10};
        Doc().gFrameNum = 4;
        dialog_->GenerateFrames();
        generator_.Tick();
        generator_.Tick();
    };
    painted_ = Picture(3, {20, 10});
    capture_ = Capture::Painted;
    prepare();
    long allocations = 0;
    {
        AllocationLimit counting(AllocationLimit::Counted{0});
        generator_.Tick();
        allocations = counting.Made();
    }
    ASSERT_EQ(dialog_->Frames().count(), 3);
    using Refusing = AllocationLimit::Refusing;
    std::string failures;
    for (long refused = 1; refused <= allocations; ++refused)
        for (const Refusing refusing : {Refusing::One, Refusing::Onwards}) {
            prepare();
            bool escaped = false;
            try {
                AllocationLimit limit(AllocationLimit::Counted{refused, refusing});
                generator_.Tick();
            } catch (...) {
                escaped = true;
            }
            const std::string at = "allocation " + std::to_string(refused) +
                                   (refusing == Refusing::Onwards ? " on" : "") + ": ";
            const int32_t kept = dialog_->Frames().count();
            if (escaped) failures += at + "out of the tick\n";
            if (dialog_->AnimationFrames.size() != size_t(kept)) failures += at + "listed other frames than kept\n";
            if (!QFile::exists(QString::fromStdString(dialog_->Frames().Path(kept))) ||
                QFile::exists(QString::fromStdString(dialog_->Frames().Path(kept + 1))))
                failures += at + "other frame files than kept\n";
            const std::string told = "Taking frames stopped after " + std::to_string(kept) +
                                     " of 4: there is not enough memory. The frames taken are kept.";
            if (generator_.Running() && (kept != 3 || !ui_.messages.empty())) failures += at + "running, yet not whole\n";
            if (!generator_.Running() && refusing == Refusing::One && Prompts() != std::vector<std::string>{told})
                failures += at + "told otherwise than the frames kept\n";
        }
    EXPECT_EQ(failures, "");
}

TEST_F(AviExportTest, EveryOfferedEncoderWritesTheChosenFramesInOrder) {
    for (const QSize size : {QSize(64, 48), QSize(63, 47)}) {
        const auto offers = VideoEncoders::Available(size.width(), size.height());
        std::vector<std::string> names;
        for (const auto& offer : offers) names.push_back(offer.name);
        ASSERT_GE(names.size(), 3u);
        EXPECT_EQ(names[0], "rawvideo");
        EXPECT_NE(std::find(names.begin(), names.end(), "mjpeg"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "mpeg4"), names.end());
        for (const std::string& encoder : names) {
            SCOPED_TRACE(encoder + " at " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
            Generate(3, size);
            dialog_->SelectedFrames = {"3", "1", "2", "3"};
            dialog_->Speed = "12";
            const std::string file = Target();
            ASSERT_TRUE(Save(encoder, file));
            EXPECT_TRUE(ui_.messages.empty()) << Prompts()[0];
            const VideoReadBack video = VideoReadBack::Of(file);
            ASSERT_TRUE(video.opened);
            EXPECT_EQ(video.streams, 1);
            EXPECT_EQ(video.videoStreams, 1);
            EXPECT_EQ(video.codec, int(encoder == "rawvideo" ? AV_CODEC_ID_RAWVIDEO
                                                             : avcodec_find_encoder_by_name(encoder.c_str())->id));
            int32_t width = size.width(), height = size.height();
            VideoEncoders::StoredSize(encoder, width, height);
            EXPECT_EQ(video.width, width);
            EXPECT_EQ(video.height, height);
            EXPECT_EQ(video.rateNum, 12);
            EXPECT_EQ(video.rateDen, 1);
            EXPECT_EQ(video.headerFrames, 4);
            ASSERT_EQ(video.frames.size(), 4u);
            const int order[] = {3, 1, 2, 3};
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                const QImage captured = Picture(order[i], size);
                EXPECT_LT(MeanDifference(captured, video.frames[size_t(i)]), 4.0);
                for (int other = 1; other <= 3; ++other)
                    if (other != order[i]) {
                        EXPECT_GT(MeanDifference(Picture(other, size), video.frames[size_t(i)]), 20.0);
                    }
            }
            EXPECT_EQ(FilesLeft(), QStringList{"clip.avi"});
            QFile::remove(QString::fromStdString(file));
        }
    }
}

// Every name the file system takes is written as given: up to the longest, and one that is not
// UTF-8 (Latin-1 "café.avi"); the video is under exactly those bytes and nothing else stays beside it.
TEST_F(AviExportTest, EveryNameTheFileSystemTakesIsWrittenAsGiven) {
    Generate(2, {8, 8});
    dialog_->SelectedFrames = {"2", "1"};
    const std::string folder = QFile::encodeName(folder_.path()).toStdString();
    const std::string names[] = {std::string(246, 'v') + ".avi", std::string(251, 'w') + ".avi", "caf\xE9.avi"};
    for (const std::string& name : names) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        ui_.messages.clear();
        const std::string file = folder + "/" + name;
        EXPECT_TRUE(Save("rawvideo", file));
        EXPECT_EQ(Prompts(), std::vector<std::string>{});
        EXPECT_EQ(ByteNamedEntries::Under(folder), std::vector<std::string>{name});
        EXPECT_EQ(VideoReadBack::Of(file).frames.size(), 2u);
        std::filesystem::remove(file);
    }
}

TEST_F(AviExportTest, TheSpeedIsRoundedIntoOneToThirtyFramesASecond) {
    Generate(1, {8, 8});
    dialog_->SelectedFrames = {"1"};
    for (const auto& [text, rate] : std::vector<std::pair<std::string, int>>{{"0", 1}, {"100", 30}, {"7.5", 8}}) {
        SCOPED_TRACE(text);
        dialog_->Speed = text;
        ASSERT_TRUE(Save("rawvideo", Target()));
        EXPECT_EQ(VideoReadBack::Of(Target()).rateNum, rate);
    }
}

TEST_F(AviExportTest, TheListButtons) {
    Generate(3, {8, 8});
    dialog_->Select();  // no current frame: nothing
    EXPECT_TRUE(dialog_->SelectedFrames.empty());
    dialog_->AnimationFrameIndex = 1;
    dialog_->Select();
    dialog_->SelectAll();
    dialog_->SelectAll();
    EXPECT_EQ(dialog_->SelectedFrames, (std::vector<std::string>{"2", "1", "2", "3", "1", "2", "3"}));
    dialog_->SelectedFrameIndex = 0;
    dialog_->Delete();
    dialog_->SelectedFrameIndex = 6;  // past the end: nothing
    dialog_->Delete();
    EXPECT_EQ(dialog_->SelectedFrames, (std::vector<std::string>{"1", "2", "3", "1", "2", "3"}));
}

TEST_F(AviExportTest, AnExportStopsWithItsMessageAndLeavesNoFile) {
    struct Case {
        const char* what;
        void (*spoil)(AviExportDialog&);
        std::vector<std::string> prompts;
    };
    const std::string error = "There was an error writing the file.";
    const std::vector<Case> cases = {
        {"a frame of another size",
         [](AviExportDialog& d) { Picture(1, {10, 8}).save(QString::fromStdString(d.Frames().Path(2)), "BMP"); },
         {error}},
        {"a frame of another depth",
         [](AviExportDialog& d) {
             Picture(1, {8, 8}).convertToFormat(QImage::Format_Indexed8).save(QString::fromStdString(d.Frames().Path(2)), "BMP");
         },
         {error}},
        {"a frame cut short",
         [](AviExportDialog& d) { QFile(QString::fromStdString(d.Frames().Path(2))).resize(100); },
         {"File is not a supported bitmap format:\n", error}},
        {"a frame gone",
         [](AviExportDialog& d) { QFile::remove(QString::fromStdString(d.Frames().Path(2))); },
         {"File does not exist:\n", error}},
        {"a chosen frame that was not taken", [](AviExportDialog& d) { d.SelectedFrames.push_back("4"); }, {error}},
        {"an empty chosen entry", [](AviExportDialog& d) { d.SelectedFrames.push_back(""); }, {error}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui_.messages.clear();
        Generate(3, {8, 8});
        dialog_->SelectedFrames = {"1", "2", "3"};
        c.spoil(*dialog_);
        const std::string file = Target();
        EXPECT_FALSE(Save("mjpeg", file));
        auto prompts = Prompts();
        for (auto& prompt : prompts)
            if (prompt.find('\n') != std::string::npos) prompt = prompt.substr(0, prompt.find('\n') + 1);
        EXPECT_EQ(prompts, c.prompts);
        EXPECT_TRUE(FilesLeft().isEmpty()) << FilesLeft().join(" ").toStdString();
    }
}

// Writing three frames with each allocation of this program refused in turn, alone and with every
// one after it, full frames and an encoder: the export writes the whole file or leaves none and no
// temporary file, never aborts, says so while it can (or lets the failure reach the form, which
// tells it), and the frames stay for another try. (Memory that runs out inside libavformat and
// libavcodec is theirs to take: they allocate with malloc.)
TEST_F(AviExportTest, AnExportWhenMemoryRunsOutWritesTheFileOrNone) {
    Generate(3, {8, 8});
    dialog_->SelectedFrames = {"1", "2", "3"};
    using Refusing = AllocationLimit::Refusing;
    for (const std::string encoder : {"rawvideo", "mjpeg"}) {
        SCOPED_TRACE(encoder);
        const std::string file = Target();
        long allocations = 0;
        {
            AllocationLimit counting(AllocationLimit::Counted{0});
            ASSERT_TRUE(Save(encoder, file));
            allocations = counting.Made();
        }
        std::string failures;
        for (long refused = 1; refused <= allocations; ++refused)
            for (const Refusing refusing : {Refusing::One, Refusing::Onwards}) {
                QFile::remove(QString::fromStdString(file));
                ui_.messages.clear();
                ui_.QueueFileName(file);
                const AviExportDialog::ChooseCompression choose = [encoder](int32_t, int32_t, CompressionOptions& options) {
                    options.encoder = encoder;
                    return true;
                };
                bool saved = false, escaped = false;
                try {
                    AllocationLimit limit(AllocationLimit::Counted{refused, refusing});
                    saved = dialog_->SaveAnimation(choose);
                } catch (const std::exception&) {
                    escaped = true;  // what the form's press tells
                }
                const std::string at = "allocation " + std::to_string(refused) +
                                       (refusing == Refusing::Onwards ? " on" : "") + ": ";
                const QStringList left = FilesLeft();
                if (left != (saved ? QStringList{"clip.avi"} : QStringList{}))
                    failures += at + "left " + left.join(", ").toStdString() + "\n";
                if (!saved && !escaped && refusing == Refusing::One && ui_.messages.empty())
                    failures += at + "failed without a word\n";
                for (const QString& name : left) QFile::remove(folder_.filePath(name));
            }
        EXPECT_EQ(failures, "");
        EXPECT_EQ(dialog_->Frames().count(), 3);
        EXPECT_TRUE(Save(encoder, file)) << "another try";
        QFile::remove(QString::fromStdString(file));
    }
}

TEST_F(AviExportTest, AnExportOutOfMemoryIsToldOnceAndTheFramesStayForAnotherTry) {
    Generate(2, {8, 8});
    dialog_->SelectedFrames = {"1", "2"};
    ui_.QueueFileName(Target());
    EXPECT_FALSE(dialog_->SaveAnimation([](int32_t, int32_t, CompressionOptions&) -> bool { throw std::bad_alloc(); }));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"There is not enough memory to write the file."});
    EXPECT_TRUE(FilesLeft().isEmpty());
    EXPECT_TRUE(Save("rawvideo", Target()));
}

TEST_F(AviExportTest, AFailedExportLeavesAnOldFileAsItWas) {
    Generate(2, {8, 8});
    dialog_->SelectedFrames = {"1", "2"};
    QFile old(QString::fromStdString(Target()));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old video");
    old.close();
    QFile::remove(QString::fromStdString(dialog_->Frames().Path(2)));
    EXPECT_FALSE(Save("rawvideo", Target()));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old video");
}

// A finished video that cannot be put in its place (its name is longer than a folder entry can be,
// so only the short name it was written under exists) is an error: told, and no file left.
TEST_F(AviExportTest, AVideoThatCannotTakeItsNameIsAnErrorAndLeavesNoFile) {
    Generate(2, {8, 8});
    dialog_->SelectedFrames = {"1", "2"};
    const std::string name = std::string(300, 'v') + ".avi";
    EXPECT_FALSE(Save("rawvideo", Target(name.c_str())));
    EXPECT_EQ(Prompts(), std::vector<std::string>{"There was an error writing the file."});
    EXPECT_TRUE(FilesLeft().isEmpty()) << FilesLeft().join(" ").toStdString();
}

// A written video is made as any new file is, under the user's umask, and one written over an
// old file keeps the old file's permissions, as a saved document does.
TEST_F(AviExportTest, AWrittenVideoFollowsTheUmaskOrTheFileItReplaces) {
    using P = QFileDevice::Permission;
    const QFileDevice::Permissions owner = P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser;
    struct Case {
        mode_t mask;
        const char* name;
        std::optional<QFileDevice::Permissions> old;
        QFileDevice::Permissions expected;
    };
    const Case cases[] = {
        {022, "a.avi", {}, owner | P::ReadGroup | P::ReadOther},
        {002, "b.avi", {}, owner | P::ReadGroup | P::WriteGroup | P::ReadOther},
        {077, "c.avi", {}, owner},
        {022, "d.avi", owner | P::ReadGroup, owner | P::ReadGroup},
    };
    Generate(1, {8, 8});
    dialog_->SelectedFrames = {"1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = QString::fromStdString(Target(c.name));
        if (c.old) {
            QFile old(file);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_TRUE(old.setPermissions(*c.old));
        }
        const mode_t before = umask(c.mask);
        const bool saved = Save("rawvideo", file.toStdString());
        umask(before);
        ASSERT_TRUE(saved);
        EXPECT_EQ(QFile::permissions(file), c.expected);
    }
}

TEST_F(AviExportTest, NothingToWriteOrACancelledDialogStopsQuietlyOrWithItsMessage) {
    const auto accept = [](int32_t, int32_t, CompressionOptions&) { return true; };
    EXPECT_FALSE(dialog_->SaveAnimation(accept));
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt, "Generate animation frames first.");
    EXPECT_EQ(ui_.messages[0].title, "Error");
    EXPECT_EQ(ui_.messages[0].style, UserInterface::Exclamation);
    Generate(2, {8, 8});
    EXPECT_FALSE(dialog_->SaveAnimation(accept));
    EXPECT_EQ(ui_.messages.back().prompt, "Select some frames first.");
    EXPECT_TRUE(ui_.fileDialogTitles.empty());

    ui_.messages.clear();
    dialog_->SelectedFrames = {"1"};
    EXPECT_FALSE(dialog_->SaveAnimation(accept));  // the file dialog cancelled
    EXPECT_EQ(ui_.fileDialogTitles.size(), 1u);
    ui_.QueueFileName(Target());
    EXPECT_FALSE(dialog_->SaveAnimation([](int32_t, int32_t, CompressionOptions&) { return false; }));
    EXPECT_TRUE(ui_.messages.empty());
    EXPECT_TRUE(FilesLeft().isEmpty());
    EXPECT_EQ(dialog_->Frames().count(), 2);  // the frames wait for another try
    EXPECT_TRUE(QFile::exists(QString::fromStdString(dialog_->Frames().Path(2))));
}

TEST_F(AviExportTest, TheCompressionDialogIsAskedForTheFirstFramesSize) {
    Generate(2, {30, 20});
    dialog_->SelectedFrames = {"2"};
    ui_.QueueFileName(Target());
    QSize asked;
    ASSERT_TRUE(dialog_->SaveAnimation([&](int32_t width, int32_t height, CompressionOptions&) {
        asked = QSize(width, height);
        return true;
    }));
    EXPECT_EQ(asked, QSize(30, 20));
}

TEST_F(AviExportTest, ClosingTheDialogDeletesOnlyTheFramesItTook) {
    Generate(3, {8, 8});
    const QString first = QString::fromStdString(dialog_->Frames().Path(1));
    const QString third = QString::fromStdString(dialog_->Frames().Path(3));
    const QString foreign = QString::fromStdString(dialog_->Frames().Path(9));
    QFile::remove(QString::fromStdString(dialog_->Frames().Path(2)));  // gone already: passed over
    ASSERT_TRUE(Picture(1, {8, 8}).save(foreign, "BMP"));
    dialog_.reset();
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_FALSE(QFile::exists(third));
    EXPECT_TRUE(QFile::exists(foreign));
    QFile::remove(foreign);
}

TEST_F(AviExportTest, GeneratingAgainStartsANewSeries) {
    Generate(3, {8, 8});
    dialog_->SelectedFrames = {"1", "3"};
    Generate(2, {8, 8});
    EXPECT_EQ(dialog_->AnimationFrames, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(dialog_->SelectedFrames.empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(dialog_->Frames().Path(3))));
}

}  // namespace

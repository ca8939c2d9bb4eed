// The Animation Options and Compression Options dialogs' logic: what each box accepts, the
// messages, and what OK stores.
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"
#include "video/AnimationOptionsDialog.h"
#include "video/CompressionOptionsDialog.h"

#include <gtest/gtest.h>

namespace {

// Text is read up to where the number ends, so "20 frames" is 20 and "x" fails like 0. The lower
// limits apply before rounding: 0.6 is refused although it would round to 1. Halves go to the even
// neighbour: 2.5 gives 2, 3.5 gives 4, and 1000.5 gives 1000, still within the bound.
TEST(AnimationOptionsDialogTest, OkChecksBothBoxesAndStoresTheRoundedValues) {
    const std::string frames = "The number of frames must large than 1.";
    const std::string speed = "The speed of animation must large than 1 frame per second.";
    struct Case {
        const char* frames;
        const char* speed;
        // The frames box is checked first, so "0" in both boxes yields the message about frames. A
        // refusal stores neither value: in the row with 5 and 0.9 the valid 5 is dropped too and
        // both stay 10.
        std::string message;  // empty: OK stores
        int32_t frameNum;
        int32_t frameRate;
    };
    const Case cases[] = {
        {"1", "1", "", 1, 1},
        {"1.4", "2.5", "", 1, 2},
        {"20 frames", "3.5", "", 20, 4},
        {"0.6", "10", frames, 10, 10},
        {"", "10", frames, 10, 10},
        {"x", "10", frames, 10, 10},
        {"5", "0.9", speed, 10, 10},
        {"0", "0", frames, 10, 10},
        // The frames wait on disk: their number has a bound, past which nothing is stored.
        {"1000", "10", "", 1000, 10},
        {"1000.5", "10", "", 1000, 10},
        {"1001", "10", "The number of frames must not be larger than 1000.", 10, 10},
        {"1e9", "10", "The number of frames must not be larger than 1000.", 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.frames) + " / " + c.speed);
        // The values live in the shared document, so without the reset a case would start from
        // what the case before it stored, not from 10 and 10.
        Doc().Reset();
        RecordingUserInterface ui;
        AnimationOptionsDialog dialog;
        dialog.Form_Load();
        EXPECT_EQ(dialog.Frames, "10");
        EXPECT_EQ(dialog.Speed, "10");
        dialog.Frames = c.frames;
        dialog.Speed = c.speed;
        EXPECT_EQ(dialog.Ok(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].prompt, c.message);
            EXPECT_EQ(ui.messages[0].title, "Note");
            EXPECT_EQ(ui.messages[0].style, UserInterface::Exclamation);
        }
        EXPECT_EQ(Doc().gFrameNum, c.frameNum);
        EXPECT_EQ(Doc().gFrameRate, c.frameRate);
    }
}

TEST(CompressionOptionsDialogTest, ListsFullFramesFirstAndChecksTheTickedBoxes) {
    RecordingUserInterface ui;
    CompressionOptionsDialog dialog;
    CompressionOptions last;
    last.encoder = "mpeg4";
    last.keyFrameEvery = 5;
    // The settings passed in are shown again: the encoder is found by name in the list, and a key
    // frame distance of 5 ticks its box. No data rate was set in them, so that box stays clear.
    dialog.Form_Load(801, 601, last);
    // Guards the index 0 used next.
    ASSERT_GE(dialog.Compressors.size(), 3u);
    EXPECT_EQ(dialog.Compressors[0].name, "rawvideo");
    EXPECT_EQ(dialog.Compressors[0].caption, "Full Frames (Uncompressed)");
    EXPECT_EQ(dialog.Compressors[size_t(dialog.CompressorIndex)].name, "mpeg4");
    EXPECT_TRUE(dialog.UseKeyFrames);
    EXPECT_EQ(dialog.KeyFrameEvery, "5");
    EXPECT_FALSE(dialog.LimitDataRate);

    dialog.LimitDataRate = true;
    const std::string kRange = "\"Data Rate\" must be a whole number from 1 to 268435.";
    // Out of range, not a number and empty each have their own wording. The other fields are
    // valid, so the message holds just the one line about the data rate.
    for (const auto& [bad, field] : {std::pair<const char*, std::string>{"0", kRange}, {"-3", kRange},
                                     {"x", "\"Data Rate\" is not a number."}, {"", "\"Data Rate\" is empty."}}) {
        SCOPED_TRACE(bad);
        dialog.DataRate = bad;
        ui.messages.clear();
        EXPECT_FALSE(dialog.Ok());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].prompt, "Illegal data exist.\n" + field);
    }
    // A refused OK leaves the dialog usable, and correcting the one field is enough for the same
    // dialog to accept.
    dialog.DataRate = "250";
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.Chosen().encoder, "mpeg4");
    EXPECT_EQ(dialog.Chosen().keyFrameEvery, 5);
    EXPECT_EQ(dialog.Chosen().dataRate, 250);

    dialog.UseKeyFrames = false;
    dialog.KeyFrameEvery = "junk";  // not ticked: not read
    dialog.LimitDataRate = false;
    dialog.CompressorIndex = 0;
    ASSERT_TRUE(dialog.Ok());
    EXPECT_EQ(dialog.Chosen().encoder, "rawvideo");
    // A box that is not ticked is stored as 0, whatever its text says, so the earlier 5 and 250 do
    // not linger.
    EXPECT_EQ(dialog.Chosen().keyFrameEvery, 0);
    EXPECT_EQ(dialog.Chosen().dataRate, 0);
}

TEST(CompressionOptionsDialogTest, OnlyEncodersThatOpenForTheSizeAreOffered) {
    // H.263 takes only its few picture sizes: offered for 176 x 144, not for 170 x 144.
    const auto has = [](int32_t width, int32_t height, const char* name) {
        for (const auto& offer : VideoEncoders::Available(width, height))
            if (offer.name == name) return true;
        return false;
    };
    // Encoders differ between builds of the library, so the refusal of 170 x 144 means something
    // only where 176 x 144 is offered.
    if (!has(176, 144, "h263")) GTEST_SKIP() << "this libavcodec has no H.263 encoder";
    EXPECT_FALSE(has(170, 144, "h263"));
    // Shows that the size itself is usable, so the missing H.263 entry comes from that encoder's
    // own limits.
    EXPECT_TRUE(has(170, 144, "mpeg4"));
}

}  // namespace

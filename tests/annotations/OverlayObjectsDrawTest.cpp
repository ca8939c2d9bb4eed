// Notes and buttons on the canvas, from pixels: a note's caption at its overlay place (computed
// before the frame), its frame when selected, nothing for a hidden note, "undefined" for a failed
// one; a button's handle, body and caption where its record puts them.
#include "scene/SceneFixture.h"

#include "annotations/NoteKind.h"
#include "tools/ToolTestSupport.h"

#include <gtest/gtest.h>

namespace SceneTest {
namespace {

constexpr Rgb kBlack = {0, 0, 0};
constexpr Rgb kYellow = {255, 255, 0};

class OverlayObjects : public SceneCanvasTest {
protected:
    void SetUp() override {
        SceneCanvasTest::SetUp();
        NewDocument(1, false);
        Doc().view.gShowAxis = false;
        ToolTest::AddPoint("PT0001", 0, 0, 0, "A")->Hide = true;
        ToolTest::AddPoint("PT0002", 3, 4, 0, "B")->Hide = true;
    }

    static CNote& Note(float x, float y, int32_t kind, const std::string& p1, const std::string& p2) {
        const std::string id = Doc().TakeNextID("NT");
        return *Doc().gNotes.Add(id, x, y, 2, "V" + id, kind, p1, p2, "", id);
    }

    int InkIn(float left, float bottom, float right, float top, Rgb colour) const {
        int n = 0;
        for (int y = int(bottom / 100 * kHeight); y < int(top / 100 * kHeight); ++y)
            for (int x = int(left / 100 * kWidth); x < int(right / 100 * kWidth); ++x)
                n += Difference(Pixel(x, y), colour) < 60 ? 1 : 0;
        return n;
    }
};

TEST_F(OverlayObjects, NotesShowTheirCaptionWhereTheyStand) {
    CNote& shown = Note(10, 80, kDistanceNote, "PT0001", "PT0002");
    Note(10, 40, kDistanceNote, "PT0001", "PT0002").Hide = true;
    CNote& failed = Note(10, 20, kAngleNote, "PT0001", "LN0009");  // no angle over a point and a line
    failed.Selected = true;
    Frame();
    EXPECT_EQ(shown.Caption, "dis AB = 5.00") << "computed before the frame was drawn";
    EXPECT_GT(InkIn(9, 79, 40, 86, kBlack), 10) << "the caption above its base line";
    EXPECT_EQ(InkIn(0, 30, 100, 78, kBlack), 0) << "not the hidden note";
    EXPECT_EQ(failed.Caption, failed.VarName + " = undefined");
    EXPECT_GT(InkIn(9, 19, 40, 26, kBlack), 10) << "a failed note stays seen";
    EXPECT_GT(InkIn(9.5f, 19.5f, 25.5f, 20.5f, kRed), 20) << "and shows its frame when selected";

    shown.Selected = true;
    Frame();
    EXPECT_GT(InkIn(9.5f, 79.5f, 25.5f, 80.5f, kRed), 20) << "the frame's lower edge, 15 percent long";
}

// The body reaches at least PosX + 6 for "SHOW" and is widened to hold its caption, which on this
// small canvas is wider; the body is pressed as far as it is drawn.
TEST_F(OverlayObjects, AButtonShowsHandleBodyAndCaption) {
    const auto button = Doc().gButtons.Add("BT0010", 1, 20, 50, false, {}, "SHOW", 1, "", "BT0010");
    auto hidden = Doc().gButtons.Add("BT0011", 1, 60, 50, false, {}, "SHOW", 1, "", "BT0011");
    hidden->Hide = true;
    Frame();
    const float right = button->PosX + button->Width();
    EXPECT_GE(right, 26.0f);
    EXPECT_GT(InkIn(20, 51, 20.8f, 54, kBlue), 3) << "the handle";
    EXPECT_GT(InkIn(21.5f, 51, 25.5f, 54, kYellow), 20) << "the body to PosX + 6 at least";
    EXPECT_GT(InkIn(right - 1, 51, right - 0.3f, 54, kYellow), 3) << "the body to its right end";
    EXPECT_EQ(InkIn(right + 0.5f, 50, right + 4, 55, kYellow), 0) << "nothing past the body";
    EXPECT_GT(InkIn(22, 51, 26, 55, kBlack), 3) << "the caption";
    EXPECT_EQ(InkIn(right + 0.5f, 49, 50, 56, kBlack), 0) << "the caption ends inside the body";
    EXPECT_TRUE(button->PickMove(right - 0.5f, 100 - 52.5f)) << "pressed where it is drawn";
    EXPECT_FALSE(button->PickMove(right + 0.5f, 100 - 52.5f));
    EXPECT_EQ(InkIn(55, 45, 80, 60, kYellow) + InkIn(55, 45, 80, 60, kBlue), 0) << "a hidden button";
}

}  // namespace
}  // namespace SceneTest

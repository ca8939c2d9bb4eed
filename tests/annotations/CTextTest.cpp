// The canvas text: its record as written, its hit box, and the canvas showing it from pixels
// (bitmap and outline text where the overlay puts it, a text of two lines, the frame of a selected
// text, hidden texts).
#include "scene/SceneFixture.h"

#include "annotations/CText.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace SceneTest {
namespace {

CText Text(float x, float y, const std::string& content, int32_t size, int32_t colour) {
    CText text;
    text.ID = "TT0001";
    text.PosX = x;
    text.PosY = y;
    text.Content = content;
    text.FontSize = size;
    text.ForeColor = colour;
    text.TType = 1;
    return text;
}

TEST(CTextRecord, WritesTheFieldsInRecordOrderWithItalicBeforeBold) {
    CText text = Text(3, 96.5f, "two words", 1, 255);
    text.PosZ = 0.25f;
    text.FontItalic = true;
    text.Hide = true;
    EXPECT_EQ(text.Save(), "TT0001 3 96.5 0.25 1 @two words@ 255 @@ 1 1 0 0 0 0 1;;");
}

// Until it is drawn, a text's box is 15 by 3 percent whatever it holds.
TEST(CTextPick, AnUndrawnTextIsHitStrictlyInsideTheSmallestBox) {
    CText text = Text(20, 50, std::string(200, 'x'), 10, 0);
    text.Hide = true;  // hidden texts are hit as well
    const struct {
        float x, yFromTop;
        bool hit;
    } cases[] = {
        {20.5f, 48.5f, true}, {34.9f, 47.1f, true},  {20, 48.5f, false}, {35, 48.5f, false},
        {36, 48.5f, false},   {20.5f, 50, false},    {20.5f, 47, false}, {50, 48.5f, false},
    };
    for (const auto& c : cases) EXPECT_EQ(text.Pick(c.x, c.yFromTop), c.hit) << c.x << ", " << c.yFromTop;
    EXPECT_FALSE(text.BoxSel(0, 0, 1000, 1000));
}

class TextOnCanvas : public SceneCanvasTest {
protected:
    void SetUp() override {
        SceneCanvasTest::SetUp();
        NewDocument(1, false);
        Doc().view.gShowAxis = false;
    }

    static CText& Add(float x, float y, const std::string& content, int32_t size, int32_t colour) {
        const std::string id = Doc().TakeNextID("TT");
        return *Doc().gTexts.Add(id, x, y, 0, 1, content, size, colour, id);
    }

    // Pixels of the colour in the box of overlay percents.
    int InkIn(float left, float bottom, float right, float top, Rgb colour) const {
        int n = 0;
        for (int y = int(bottom / 100 * kHeight); y < int(top / 100 * kHeight); ++y)
            for (int x = int(left / 100 * kWidth); x < int(right / 100 * kWidth); ++x)
                n += Difference(Pixel(x, y), colour) < 60 ? 1 : 0;
        return n;
    }
};

TEST_F(TextOnCanvas, BitmapAndOutlineTextsStandAtTheirPlaceInTheirColour) {
    Add(10, 80, "Hello", 1, 0xFF0000);  // blue: red sits in the low byte
    Add(10, 40, "Wide", 3, 0x0000FF);
    Add(60, 80, "Hidden", 1, 0xFF0000).Hide = true;
    Frame();
    EXPECT_GT(InkIn(9, 79, 30, 86, kBlue), 10) << "bitmap text above its base line";
    EXPECT_GT(InkIn(9, 39, 40, 60, kRed), 40) << "outline text above its base line";
    EXPECT_EQ(InkIn(0, 0, 100, 38, kRed) + InkIn(0, 0, 100, 78, kBlue), 0) << "nothing below the base lines";
    EXPECT_EQ(InkIn(55, 75, 100, 100, kBlue), 0) << "hidden text";
}

// A drawn text is hit wherever its glyphs show, beyond the smallest box, and framed there when
// selected: bitmap text along its advance, outline text along its advance and up its height.
TEST_F(TextOnCanvas, ADrawnTextIsHitAndFramedWhereItsGlyphsShow) {
    CText& bitmap = Add(10, 80, std::string(20, 'W'), 1, 0xFF0000);
    CText& outline = Add(10, 20, "WWWW", 10, 0x0000FF);
    bitmap.Selected = true;
    Frame();
    // Where the glyphs ended, in percent: the rightmost ink of each colour.
    const auto rightmost = [&](Rgb colour, float bottom, float top) {
        float right = 0;
        for (int y = int(bottom / 100 * kHeight); y < int(top / 100 * kHeight); ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Difference(Pixel(x, y), colour) < 60) right = std::max(right, (x + 0.5f) / kWidth * 100);
        return right;
    };
    const float bitmapEnd = rightmost(kBlue, 80.5f, 83), outlineEnd = rightmost(kRed, 25, 40);
    ASSERT_GT(bitmapEnd, 10 + 15 + 10);
    ASSERT_GT(outlineEnd, 10 + 15 + 10);
    EXPECT_TRUE(bitmap.Pick(bitmapEnd - 0.5f, 100 - 81));
    EXPECT_FALSE(bitmap.Pick(bitmapEnd + 3, 100 - 81));
    EXPECT_TRUE(outline.Pick(outlineEnd - 0.5f, 100 - 21));
    EXPECT_TRUE(outline.Pick(12, 100 - 30)) << "up the height of the glyphs";
    EXPECT_FALSE(outline.Pick(outlineEnd + 3, 100 - 21));
    // The frame's right edge lies past the last glyph, not at 15 percent.
    int frame = 0;
    for (int y = int(80.5f / 100 * kHeight); y < int(82.5f / 100 * kHeight); ++y)
        for (int x = int((bitmapEnd + 0.3f) / 100 * kWidth); x < int((bitmapEnd + 2.5f) / 100 * kWidth); ++x)
            frame += Difference(Pixel(x, y), kRed) < 60 ? 1 : 0;
    EXPECT_GT(frame, 0);
}

// A text of two lines shows its second line below the first, starting where the first starts, not
// glued to its end; it is hit and framed down to the second line. Bitmap and outline text.
TEST_F(TextOnCanvas, ATextOfTwoLinesShowsTheSecondBelowTheFirst) {
    const struct {
        int32_t size;
        float x;
    } kinds[] = {{1, 10}, {3, 55}};
    std::vector<CText*> texts;
    for (const auto& kind : kinds) {
        texts.push_back(&Add(kind.x, 60, "WWWW\r\nWW", kind.size, 0xFF0000));  // blue
        texts.back()->Selected = true;
    }
    Frame();
    for (size_t k = 0; k < std::size(kinds); ++k) {
        const float x = kinds[k].x;
        SCOPED_TRACE(kinds[k].size);
        EXPECT_GT(InkIn(x - 1, 60, x + 40, 75, kBlue), 10) << "the first line above its base line";
        // The second line: below the first base line, beginning at the text's start.
        EXPECT_GT(InkIn(x - 1, 40, x + 2, 59.5f, kBlue), 0) << "the second line where the first starts";
        EXPECT_GT(InkIn(x - 1, 40, x + 40, 59.5f, kBlue), 10);
        const OverlayBox::Size box = texts[k]->Box();
        ASSERT_GT(box.below, 2);
        const float lastBase = 60 - box.below;
        EXPECT_TRUE(texts[k]->Pick(x + 1, 100 - (lastBase + 1))) << "on the second line";
        EXPECT_FALSE(texts[k]->Pick(x + 1, 100 - (lastBase - 1))) << "below its base line";
        EXPECT_GT(InkIn(x + 3, lastBase - 0.5f, x + 12, lastBase + 0.5f, kRed), 0) << "the frame's bottom edge";
    }
}

TEST_F(TextOnCanvas, ASelectedTextIsFramedByItsBoxEvenWithoutGlyphs) {
    Add(20, 30, "", 0, 0).Selected = true;  // the size a cancelled dialog once gave
    Frame();
    const auto row = [&](float percent) { return int(percent / 100 * kHeight); };
    const auto column = [&](float percent) { return int(percent / 100 * kWidth); };
    int bottom = 0, top = 0;
    for (int x = column(21); x < column(34); ++x) {
        bottom += Difference(Pixel(x, row(30)), kRed) < 60 || Difference(Pixel(x, row(30) - 1), kRed) < 60;
        top += Difference(Pixel(x, row(33)), kRed) < 60 || Difference(Pixel(x, row(33) - 1), kRed) < 60;
    }
    EXPECT_GT(bottom, column(34) - column(21) - 3);
    EXPECT_GT(top, column(34) - column(21) - 3);
    EXPECT_EQ(InkIn(22, 31, 33, 32, kRed), 0) << "the box is not filled";
}

}  // namespace
}  // namespace SceneTest

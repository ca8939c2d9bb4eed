// The canvas button's hit tests: the handle, the pressed body and the body width rule by caption
// length; buttons are never taken by a rubber band.
#include "annotations/CButton.h"

#include <gtest/gtest.h>

namespace {

TEST(CButtonWidth, TheDrawnBodyIsWiderThanThePressedOneForShortCaptions) {
    const int drawn[] = {1, 2, 2, 3, 3, 4, 5, 5, 5, 5, 6};
    const int pressed[] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6};
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(CButton::DrawnWidth(std::string(size_t(n), 'x')), drawn[n]) << n;
        EXPECT_EQ(CButton::PressedWidth(std::string(size_t(n), 'x')), pressed[n]) << n;
    }
    EXPECT_EQ(CButton::PressedWidth("ΩΩΩΩ"), 2) << "characters, not bytes";
}

TEST(CButtonPick, HandleAndBodyAreHitStrictlyInside) {
    CButton button;
    button.PosX = 5;
    button.PosY = 90;
    button.Label = "SHOW";
    button.Hide = true;  // hidden buttons are hit as well
    const struct {
        float x, yFromTop;
        bool handle, body;
    } cases[] = {
        {5.4f, 7.5f, true, false}, {5, 7.5f, false, false},   {5.8f, 7.5f, false, false}, {6, 7.5f, false, true},
        {9.9f, 7.5f, false, true}, {10, 7.5f, false, false},  {10.5f, 7.5f, false, false}, {6, 10, false, false},
        {6, 5, false, false},      {6, 5.1f, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(button.Pick(c.x, c.yFromTop), c.handle) << c.x << ", " << c.yFromTop;
        EXPECT_EQ(button.PickMove(c.x, c.yFromTop), c.body) << c.x << ", " << c.yFromTop;
    }
    EXPECT_FALSE(button.BoxSel(0, 0, 1000, 1000));
}

}  // namespace

// The player's panel: drawing and hit tests.
#include "animation/PlayerWidget.h"

#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "scene/ColorHelpers.h"
#include "scene/GLText.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kSelectedFrame = 200 | (100 << 16);  // (200, 0, 100)

void Frame(float x, float y, float width, float height) {
    glBegin(GL_LINES);
    glVertex3f(x, y, 1);
    glVertex3f(x + width, y, 1);
    glVertex3f(x + width, y, 1);
    glVertex3f(x + width, y + height, 1);
    glVertex3f(x + width, y + height, 1);
    glVertex3f(x, y + height, 1);
    glVertex3f(x, y + height, 1);
    glVertex3f(x, y, 1);
    glEnd();
}

void Rectangle(float x1, float y1, float x2, float y2) {
    glBegin(GL_QUADS);
    glVertex3f(x1, y1, 1);
    glVertex3f(x2, y1, 1);
    glVertex3f(x2, y2, 1);
    glVertex3f(x1, y2, 1);
    glEnd();
}

// Both glyphs lie between 0.5 and 1.6 right of PosX, the span PickStart tests, so moving one means
// moving the other. A status other than Stopped or Playing draws no glyph.
void Button(const CPlayer& p) {
    Colours::SetGLColor(kRed);
    if (p.Status == PlayerStatus::Stopped) {
        glBegin(GL_TRIANGLES);
        glVertex3f(p.PosX + 0.5f, p.PosY + 0.3f, 1);
        glVertex3f(p.PosX + 1.6f, p.PosY + 1.5f, 1);
        glVertex3f(p.PosX + 0.5f, p.PosY + 2.7f, 1);
        glEnd();
    } else if (p.Status == PlayerStatus::Playing) {
        Rectangle(p.PosX + 0.5f, p.PosY + 0.4f, p.PosX + 0.9f, p.PosY + 2.6f);
        Rectangle(p.PosX + 1.1f, p.PosY + 0.4f, p.PosX + 1.5f, p.PosY + 2.6f);
    }
}

// The knob: a disc of radius 1 in y, stretched by the canvas's height to width in x, so round.
void Knob(const CPlayer& p) {
    const auto& canvas = Doc().canvas;
    // x is a percentage of the width and y of the height. On a canvas 800 wide and 400 high the
    // ratio is 0.5, and 0.5% of 800 equals 1% of 400. A width of 0 falls back to 1 rather than
    // dividing by zero.
    const float ratio = canvas.logicalWidth > 0 ? static_cast<float>(canvas.logicalHeight / canvas.logicalWidth) : 1;
    const float cx = p.PosX + PlayerWidget::KnobX(p), cy = p.PosY + 1.5f;
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(cx, cy, 1);
    for (int i = 0; i <= 100; ++i) {
        // 0.06283 is about 2π / 100, so the vertex for i = 100 falls on the first one and closes
        // the fan.
        const float a = static_cast<float>(i) * 0.06283f;
        glVertex3f(ratio * std::cos(a) + cx, std::sin(a) + cy, 1);
    }
    glEnd();
}

void CaptionRow(const CAnimation& a, float x, float y) {
    // A hidden row still keeps its place, since RowY goes by the index alone.
    if (a.Hide) return;
    if (a.Selected) {
        Colours::SetGLColor(kRed);
        glLineWidth(1);
        Frame(x, y, PlayerWidget::kWidth, PlayerWidget::kRowHeight);
    }
    GlText::DrawGLTextBlack(x, y, 0.1f, a.Note);
}

}  // namespace

namespace PlayerWidget {

float KnobX(const CPlayer& player) {
    // With Steps = 24 each step is 0.5 wide, so Step = 6 puts the knob at 2.3 + 3 = 5.3.
    const float k = 12.0f / static_cast<float>(std::max<int16_t>(player.Steps, 1));
    return 2.3f + static_cast<float>(player.Step) * k;
}

int32_t StepAt(const CPlayer& player, float x) {
    const int32_t steps = std::max<int16_t>(player.Steps, 1);
    // KnobX solved for the step: with Steps = 24, PosX = 10 and x = 15.4, 3.1 × 24 / 12 = 6.2
    // rounds to step 6.
    const double step = std::nearbyint((double(x) - player.PosX - 2.3) * steps / 12);
    // The clamp comes before the cast because a far-off x could give a double that int32_t cannot
    // hold.
    return static_cast<int32_t>(std::clamp(step, 0.0, double(steps)));
}

float RowY(const CPlayer& player, int i) { return player.PosY - kRowSpacing * static_cast<float>(i); }

// The panel and its rows count as one box, gaps and hidden rows included: with PosY = 50 and two
// animations it runs from 44 to 53. The comparisons are strict, so boxes that only touch do not
// count.
bool Covers(const CPlayer& p, float x, float y, float width, float height) {
    const float top = p.PosY + kHeight, bottom = RowY(p, p.AniNum);
    return x < p.PosX + kWidth && p.PosX < x + width && y < top && bottom < y + height;
}

bool PickStart(const CPlayer& p, float x, float y) {
    // Panel positions grow upward but the given y grows downward: y = 30 from the top is 70 here.
    const float up = 100 - y;
    return p.PosX + 0.5f < x && x < p.PosX + 1.6f && p.PosY < up && up < p.PosY + kHeight;
}

bool PickJD(const CPlayer& p, float x, float y) {
    const float up = 100 - y;
    const float cx = p.PosX + KnobX(p), cy = p.PosY + 1.5f;
    return std::sqrt((up - cy) * (up - cy) + (x - cx) * (x - cx)) < 1;
}

bool Pick(const CPlayer& p, float x, float y) {
    const float up = 100 - y;
    return p.PosX < x && x < p.PosX + kWidth && p.PosY < up && up < p.PosY + kHeight && !PickJD(p, x, y) &&
           !PickStart(p, x, y);
}

void Draw(const CPlayer& p) {
    if (p.Hide) return;
    const GLboolean blend = glIsEnabled(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 0);
    Rectangle(p.PosX, p.PosY, p.PosX + kWidth, p.PosY + kHeight);
    if (!blend) glDisable(GL_BLEND);
    Colours::SetGLColor(p.Selected ? kSelectedFrame : kRed);
    glLineWidth(p.Selected ? 2.0f : 1.0f);
    Frame(p.PosX, p.PosY, kWidth, kHeight);
    Button(p);
    // Knob sets no colour of its own, so this red serves both the track and the knob.
    Colours::SetGLColor(kRed);
    glLineWidth(2);
    glBegin(GL_LINES);
    glVertex3f(p.PosX + 2.3f, p.PosY + 1.5f, 1);
    glVertex3f(p.PosX + 14.3f, p.PosY + 1.5f, 1);
    glEnd();
    Knob(p);
    glLineWidth(1);
    for (int32_t i = 1; i <= p.AniNum; ++i)
        if (const auto a = p.anis(i)) CaptionRow(*a, p.PosX, RowY(p, i));
}

}  // namespace PlayerWidget

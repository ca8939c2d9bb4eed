// The canvas widget on screen: it makes its fonts and scene list in its own context, shows the
// document where the camera puts it, rebuilds on Redraw, keeps the frame's matrices for the mouse,
// and turns the view with a left-button drag; what the paint asks of the user is shown after it.
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"
#include "scene/ui/PaintMessages.h"
#include "scene/ui/SceneCanvas.h"
#include "support/RecordingUserInterface.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

struct Found {
    double x = 0, y = 0;  // device pixels, y down
};

// Centre of the pure red pixels of an image.
std::optional<Found> RedCentre(const QImage& image) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    if (n == 0) return std::nullopt;
    return Found{sx / n, sy / n};
}

class CanvasWidget : public testing::Test {
protected:
    void SetUp() override {
        canvas_.resize(400, 300);
        canvas_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas_));
        QTest::qWait(50);
    }

    // Where the last frame put a scene point, in device pixels with y down.
    Found Projected(double x, double y, double z) {
        double wx = 0, wy = 0;
        EXPECT_TRUE(Doc().canvas.Project(x, y, z, wx, wy));
        return {wx, Doc().canvas.viewport[3] - wy};
    }

    QImage Frame() {
        canvas_.Redraw();
        return canvas_.grabFramebuffer();
    }

    SceneCanvas canvas_;
};

TEST_F(CanvasWidget, ShowsA2DDocumentWhereTheCameraPutsIt) {
    const auto point = Doc().gPoints.Add("PT0001", 2, 3, 0, PointKind::Free, "", "", 0, "PT0001");
    point->SetDrawMode(DrawMode::Own);
    const QImage image = Frame();
    const double ratio = canvas_.devicePixelRatioF();
    EXPECT_EQ(Doc().canvas.viewport[2], std::lround(400 * ratio)) << "the viewport is the canvas";
    EXPECT_EQ(Doc().canvas.viewport[3], std::lround(300 * ratio));
    const auto red = RedCentre(image);
    ASSERT_TRUE(red);
    const Found expected = Projected(2, 3, 0);
    EXPECT_NEAR(red->x, expected.x, 1.5);
    EXPECT_NEAR(red->y, expected.y, 1.5);
    // The y axis runs through the middle of the canvas.
    const QRgb axis = image.pixel(int(image.width() / 2), int(image.height() / 4));
    const QRgb left = image.pixel(int(image.width() / 2) - 1, int(image.height() / 4));
    EXPECT_LT(std::min(qRed(axis), qRed(left)), 160);
}

TEST_F(CanvasWidget, ALeftDragTurnsA3DViewAndTheFigureFollows) {
    Doc().view.gDimType = 3;
    Doc().sceneView->NewDocument3D();
    const auto point = Doc().gPoints.Add("PT0001", 4, 1, 2, PointKind::Free, "", "", 0, "PT0001");
    point->SetDrawMode(DrawMode::Own);
    const auto before = RedCentre(Frame());
    ASSERT_TRUE(before);
    Doc().sceneView->gRotType = 1;
    canvas_.SetViewDrag(SceneCanvas::ViewDrag::Rotate);
    QTest::mousePress(&canvas_, Qt::LeftButton, {}, QPoint(200, 150));
    QMouseEvent move(QEvent::MouseMove, QPointF(260, 120), canvas_.mapToGlobal(QPointF(260, 120)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas_, &move);
    QTest::mouseRelease(&canvas_, Qt::LeftButton, {}, QPoint(260, 120));
    EXPECT_TRUE(Doc().sceneView->UseTrackball);
    const QImage image = canvas_.grabFramebuffer();
    const auto after = RedCentre(image);
    ASSERT_TRUE(after);
    EXPECT_GT(std::hypot(after->x - before->x, after->y - before->y), 5);
    const Found expected = Projected(4, 1, 2);
    EXPECT_NEAR(after->x, expected.x, 1.5);
    EXPECT_NEAR(after->y, expected.y, 1.5);
}

// A box raised while the canvas paints is held back, then shown once the paint is over, in the order
// raised, with the redraw asked meanwhile; none is lost.
TEST(PaintMessagesTest, BoxesRaisedDuringAPaintAreShownAfterIt) {
    RecordingUserInterface ui;
    QObject canvas;
    {
        PaintMessages paint;
        EXPECT_EQ(&Ui(), &paint) << "the paint's interface is the document's";
        Ui().MsgBox("first", UserInterface::Exclamation, "Note");
        Ui().MsgBox("second", UserInterface::OkOnly, "");
        Ui().RequestRedraw();
        paint.ShowAfterPaint(&canvas);
        EXPECT_EQ(&Ui(), &ui);
    }
    EXPECT_TRUE(ui.messages.empty()) << "nothing is shown inside the paint";
    EXPECT_EQ(ui.redraws, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].prompt, "first");
    EXPECT_EQ(ui.messages[0].style, UserInterface::Exclamation);
    EXPECT_EQ(ui.messages[0].title, "Note");
    EXPECT_EQ(ui.messages[1].prompt, "second");
    EXPECT_EQ(ui.redraws, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui.messages.size(), 2u) << "shown once";
}

}  // namespace

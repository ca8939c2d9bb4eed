// Dragging on the real canvas: the canvas's mouse events go to the selection tool as the main window
// hands them on (the cursor ray from the last frame's matrices), and a free point of a triangle is
// dragged with the circle through its three points following, in the document and on screen.
#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "kernel/TriangleCentres.h"
#include "scene/ui/SceneCanvas.h"
#include "tools/CanvasTools.h"
#include "tools/ToolTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct Pixel {
    double x = 0, y = 0;  // device pixels, y down
};

// Middle of the box around the pure red pixels: the centre of the circle's outline.
std::optional<Pixel> RedBoxCentre(const QImage& image) {
    int minX = image.width(), maxX = -1, minY = image.height(), maxY = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    if (maxX < 0) return std::nullopt;
    return Pixel{(minX + maxX + 1) / 2.0, (minY + maxY + 1) / 2.0};
}

class NoPrompt : public TextPrompt {
public:
    bool Show(TextDialog&) override { return false; }
};

// Turns the canvas's mouse events into tool events, as the main window does, and redraws.
class ToolRouter : public QObject {
public:
    ToolRouter(SceneCanvas& canvas, CanvasTools& tools) : canvas_(canvas), tools_(tools) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const auto type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF at = mouse->position();
        const CanvasState& c = Doc().canvas;
        double wx = 0, wy = 0, x = 0, y = 0, z = 0;
        c.WindowPoint(at.x(), at.y(), wx, wy);
        Position far, near;
        c.Unproject(wx, wy, 1, x, y, z);
        far.SetCoordinates(float(x), float(y), float(z));
        c.Unproject(wx, wy, 0, x, y, z);
        near.SetCoordinates(float(x), float(y), float(z));
        // The 2D document lies in z = 0: the cursor point is where the ray meets it.
        const double t = (0 - double(far.z)) / (double(near.z) - far.z);
        Position posP;
        posP.SetCoordinates(float(far.x + t * (near.x - far.x)), float(far.y + t * (near.y - far.y)), 0);
        Position posP0 = posP;
        const float mx = float(at.x()), my = float(at.y());
        if (type == QEvent::MouseButtonPress)
            tools_.LButtonDown(posP0, posP, mx, my, far, near);
        else if (type == QEvent::MouseMove)
            tools_.MouseMove(posP0, posP, mx, my, far, near);
        else if (tools_.selectState.gMouseDown)
            tools_.RButtonDown(posP0, posP, mx, my, far, near);
        canvas_.Redraw();
        return true;
    }

private:
    SceneCanvas& canvas_;
    CanvasTools& tools_;
};

class SelectDragWidget : public testing::Test {
protected:
    void SetUp() override {
        Doc().view.gShowAxis = false;
        canvas_.resize(400, 300);
        canvas_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas_));
        canvas_.installEventFilter(&router_);
        QTest::qWait(50);
    }

    // Where the last frame put a scene point, in logical pixels.
    QPoint Logical(double x, double y) {
        double wx = 0, wy = 0;
        EXPECT_TRUE(Doc().canvas.Project(x, y, 0, wx, wy));
        const double ratio = canvas_.devicePixelRatioF();
        return QPoint(int(std::lround(wx / ratio)), int(std::lround((Doc().canvas.viewport[3] - wy) / ratio)));
    }
    Pixel Device(double x, double y) {
        double wx = 0, wy = 0;
        EXPECT_TRUE(Doc().canvas.Project(x, y, 0, wx, wy));
        return {wx, Doc().canvas.viewport[3] - wy};
    }

    QImage Frame() {
        canvas_.Redraw();
        return canvas_.grabFramebuffer();
    }

    NoPrompt prompt_;
    CanvasTools tools_{prompt_};
    SceneCanvas canvas_;
    ToolRouter router_{canvas_, tools_};
};

TEST_F(SelectDragWidget, DraggingAVertexMovesTheCircleThroughTheTriangle) {
    using namespace ToolTest;
    for (const auto& [id, x, y] : {std::tuple{"PT0001", -3.f, -2.f}, {"PT0002", 3.f, -2.f}, {"PT0003", 0.f, 3.f}})
        AddPoint(id, x, y)->ForeColor = 0xFF0000;  // blue
    const auto circle = AddCircleThrough("CR0004", "PT0001", "PT0002", "PT0003");
    circle->ForeColor = 0x0000FF;  // red
    circle->SetDrawMode(DrawMode::Own);
    const auto before = RedBoxCentre(Frame());
    ASSERT_TRUE(before);

    const QPoint start = Logical(0, 3), end = Logical(0, 5);
    QTest::mousePress(&canvas_, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 4; ++i) {
        const QPoint at = start + (end - start) * i / 4;
        QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas_.mapToGlobal(QPointF(at)), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas_, &move);
    }
    QTest::mouseRelease(&canvas_, Qt::LeftButton, {}, end);
    QTest::mouseMove(&canvas_, Logical(8, -8));  // hover away from the circle
    QTest::qWait(20);

    // The cursor went from (0, 3) to about (0, 5): C follows it, and so does the circle through it.
    const auto c = Doc().gPoints.Item("PT0003");
    EXPECT_NEAR(c->x, 0, 0.1);
    EXPECT_NEAR(c->y, 5, 0.1);
    EXPECT_TRUE(tools_.selectState.gMoved);
    EXPECT_FALSE(tools_.selectState.gMouseDown);
    EXPECT_EQ(circle->PCircleR3()->y, c->y);

    // On screen the circle's outline is centred on the new circumcentre, above where it was.
    const auto centre = Geometry::Circumcenter(*Doc().gPoints.Item("PT0001"), *Doc().gPoints.Item("PT0002"), *c);
    const QImage image = Frame();
    image.save(QString::fromStdString(testing::TempDir()) + "select_drag.png");
    const auto after = RedBoxCentre(image);
    ASSERT_TRUE(after);
    const Pixel expected = Device(centre->x, centre->y);
    const double slack = 2 * canvas_.devicePixelRatioF();
    EXPECT_NEAR(after->x, expected.x, slack);
    EXPECT_NEAR(after->y, expected.y, slack);
    EXPECT_LT(after->y, before->y - 5);
}

}  // namespace

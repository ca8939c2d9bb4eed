// Start-up values of the view and the view commands and drags that change them.
#include "scene/SceneView.h"

namespace {

constexpr float kIsoRoll = 111;
constexpr float kIsoPitch = -41;
constexpr float kIsoYaw = 60;

// Degrees to radians as the scene list converts its angles.
float Radians(float degrees) { return static_cast<float>(double(degrees) * 3.1416 / 180); }

}  // namespace

SceneView::SceneView() {
    gView.ProjectType = 1;
    gView.Zoom(0.3f);
    gAxis.Show = true;
    Trackball::TrackballQuat(CurQuat, 0, 0, 0, 0, gRotType);
}

void SceneView::NewDocument2D() {
    gScene.RotRoll = gScene.RotPitch = gScene.RotYaw = 0;
    gAxis.BetterFonts = false;
}

void SceneView::NewDocument3D() {
    gScene.RotRoll = kIsoRoll;
    gScene.RotPitch = kIsoPitch;
    gScene.RotYaw = kIsoYaw;
    gLight.Position[0] = gLight.Position[1] = 100;
    gAxis.BetterFonts = false;
    gAxis.SetDefault();
}

void SceneView::IsoView() {
    gScene.RotRoll = kIsoRoll;
    gScene.RotPitch = kIsoPitch;
    gScene.RotYaw = kIsoYaw;
    // With the flag cleared, the next UpdateRotation works from the angles again and overwrites
    // the turn gathered in CurQuat.
    UseTrackball = false;
}

void SceneView::TurnByDrag(double x0, double y0, double x, double y, double width, double height) {
    Trackball::TrackballQuat(LastQuat, Trackball::NormalisedX(x0, width), Trackball::NormalisedY(y0, height),
                           Trackball::NormalisedX(x, width), Trackball::NormalisedY(y, height), gRotType);
    UseTrackball = true;
    // LastQuat holds this move alone, while CurQuat is both input and result, so successive moves
    // add up. Each call must therefore get only the step since the previous one, not the whole
    // drag.
    Trackball::ComposeQuats(LastQuat, CurQuat, CurQuat);
}

void SceneView::ZoomByDrag(double y0, double y, double height) {
    // The factor is 1 when the mouse has not moved: at height 400, going from y 200 down to 240
    // gives 1.1 and up to 160 gives 0.9. The height must not be zero.
    gView.Zoom(static_cast<float>(1 - (y0 - y) / height));
}

void SceneView::MoveByDrag(double x0, double y0, double x, double y, double width, double height) {
    // Shifts are fractions of the canvas, with y turned round because pixels count downwards: at
    // height 400, going from y 200 to 160 gives +0.1.
    gView.MoveView(static_cast<float>((x - x0) / width), static_cast<float>((y0 - y) / height));
}

void SceneView::UpdateRotation() {
    using namespace Trackball;
    if (UseTrackball) {
        QuatToMatrix(gRotMatrix, CurQuat);
        return;
    }
    Vec4 zAxis = {0, 0, 1, 0}, xAxis = {1, 0, 0, 0}, yAxis = {0, 1, 0, 0};
    Vec4 qRoll{}, qPitch{}, qYaw{};
    AxisToQuat(zAxis, Radians(gScene.RotRoll), qRoll);
    AxisToQuat(xAxis, Radians(gScene.RotPitch), qPitch);
    // Each product is written over its second operand, so qYaw ends up holding roll, pitch and yaw
    // combined; changing the order of these calls changes the rotation.
    ComposeQuats(qRoll, qPitch, qPitch);
    AxisToQuat(yAxis, Radians(gScene.RotYaw), qYaw);
    ComposeQuats(qPitch, qYaw, qYaw);
    QuatToMatrix(gRotMatrix, qYaw);
    // Keeping the result lets a following drag start from the orientation the angles gave, without
    // a jump.
    CurQuat = qYaw;
}

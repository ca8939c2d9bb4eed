// The header's scene mode when a file is opened and when an undo or redo snapshot is restored: the
// scene takes the document's mode and the view that mode starts with, whatever scene it is read into;
// a file that fails leaves the view as it was.
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/SceneModes.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using Trackball::Matrix16;

constexpr Matrix16 kNoRotation = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
constexpr float kMovedLight = 7;

std::string DocumentText(bool flat) {
    return std::string("GL Ver3.00 ") + (flat ? "1" : "2") + " 1 0 0 0;;" +
           "PT0001 1 2 0 1 2 255 0 1 1 @A@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

// The world rotation the next frame draws with.
Matrix16 WorldRotation() {
    SceneView& view = *Doc().sceneView;
    view.UpdateRotation();
    return view.gRotMatrix;
}

Matrix16 IsoRotation() {
    SceneView iso;
    iso.IsoView();
    iso.UpdateRotation();
    return iso.gRotMatrix;
}

// A flat scene, or a 3D one turned by the trackball; either with the light moved off its default.
void StartIn(bool flat) {
    SceneView& view = *Doc().sceneView;
    if (flat) {
        SceneModes::Mode2D();
    } else {
        SceneModes::Mode3D();
        view.UseTrackball = true;
        view.CurQuat = {0.3f, 0.1f, 0, 0.95f};
    }
    view.gLight.Position[0] = kMovedLight;
}

void ExpectRotation(const Matrix16& expected, const std::string& what) {
    const Matrix16 rotation = WorldRotation();
    float off = 0;
    for (size_t i = 0; i < rotation.size(); ++i) off = std::max(off, std::abs(rotation[i] - expected[i]));
    EXPECT_LT(off, 1e-5f) << what;
}

class SceneModeOnReading : public testing::Test {
protected:
    RecordingUserInterface ui_;
};

// A 2D document is shown face-on, a 3D one with the 3D command's tilt and light.
TEST_F(SceneModeOnReading, AnOpenedFileBringsTheViewOfItsMode) {
    QTemporaryDir dir;
    struct Case {
        bool fileFlat, sceneFlat;
        int32_t dimType;
        Matrix16 rotation;
        float light;
    };
    const Case cases[] = {
        {true, false, 1, kNoRotation, kMovedLight},  // 2D scene by way of ISO: the trackball view goes
        {true, true, 1, kNoRotation, 100},           // 2D from 2D passes through 3D
        {false, true, 3, IsoRotation(), 100},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.fileFlat ? "2D" : "3D") + " file in a " + (c.sceneFlat ? "2D" : "3D") +
                                 " scene";
        Doc().Reset();
        const std::string path = dir.filePath("mode.qzl").toStdString();
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(path, DocumentText(c.fileFlat), reason)) << reason;
        StartIn(c.sceneFlat);
        ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened) << what;
        EXPECT_EQ(Doc().view.gDimType, c.dimType) << what;
        ExpectRotation(c.rotation, what);
        EXPECT_EQ(Doc().sceneView->gLight.Position[0], c.light) << what;
        EXPECT_EQ(Doc().gPoints.count(), 1) << what;
    }
}

// The view a failed opening must leave as it was: the scene mode, the world rotation (angles and
// trackball), the camera, the light and the axes style.
struct ViewNow {
    int32_t dimType;
    std::array<float, 3> angles;
    bool trackball;
    Trackball::Vec4 quat;
    Matrix16 rotation;
    std::array<float, 6> camera;  // eye and point looked at
    std::array<float, 2> volume;
    float light;
    std::string axes;

    static ViewNow Read() {
        const SceneView& view = *Doc().sceneView;
        const Camera& camera = view.gView;
        return {Doc().view.gDimType,
                {view.gScene.RotRoll, view.gScene.RotPitch, view.gScene.RotYaw},
                view.UseTrackball,
                view.CurQuat,
                WorldRotation(),
                {camera.EyePos.x, camera.EyePos.y, camera.EyePos.z, camera.RefPos.x, camera.RefPos.y, camera.RefPos.z},
                {camera.VolWidth, camera.VolHeight},
                view.gLight.Position[0],
                view.gAxis.Save()};
    }
    void ExpectSame(const ViewNow& now) const {
        EXPECT_EQ(now.dimType, dimType);
        EXPECT_EQ(now.angles, angles);
        EXPECT_EQ(now.trackball, trackball);
        EXPECT_EQ(now.quat, quat);
        EXPECT_EQ(now.rotation, rotation);
        EXPECT_EQ(now.camera, camera);
        EXPECT_EQ(now.volume, volume);
        EXPECT_EQ(now.light, light);
        EXPECT_EQ(now.axes, axes);
    }
};

// A file that fails after its header switched the scene leaves the view as the user had it: a turned
// 3D scene keeps its turn, a 2D one its camera and its flat view.
TEST_F(SceneModeOnReading, AFailedOpeningKeepsTheView) {
    QTemporaryDir dir;
    for (const bool sceneFlat : {false, true}) {
        SCOPED_TRACE(sceneFlat ? "3D file in a moved 2D scene" : "2D file in a turned 3D scene");
        Doc().Reset();
        StartIn(sceneFlat);
        SceneView& view = *Doc().sceneView;
        view.MoveByDrag(120, 80, 160, 50, 400, 300);
        view.ZoomByDrag(150, 100, 300);
        view.gAxis.ShowPI = true;
        view.gAxis.LabelNumX = 5;
        const ViewNow before = ViewNow::Read();
        const std::string path = dir.filePath("failing.qzl").toStdString();
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(path, DocumentText(!sceneFlat) + "LN0002 PT0001 PT0001 @@ x;;", reason))
            << reason;
        ui_.messages.clear();
        EXPECT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Unchanged);
        EXPECT_EQ(ui_.messages.size(), 1u);
        before.ExpectSame(ViewNow::Read());
    }
}

// Undo to a 2D snapshot lays the scene flat and leaves the rest of the view; redo to a 3D one runs
// the 3D command.
TEST_F(SceneModeOnReading, UndoAndRedoBringTheSnapshotsMode) {
    StartIn(true);
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentText(true)));
    DocumentIO::ResetUndo();
    StartIn(false);
    DocumentIO::PushUndo();

    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().view.gDimType, 1);
    ExpectRotation(kNoRotation, "undo to 2D");
    EXPECT_EQ(Doc().sceneView->gLight.Position[0], kMovedLight);

    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().view.gDimType, 3);
    ExpectRotation(IsoRotation(), "redo to 3D");
    EXPECT_EQ(Doc().sceneView->gLight.Position[0], 100);

    // A 3D snapshot read into a flat scene tilts it.
    SceneModes::Mode2D();
    ASSERT_TRUE(DocumentIO::OpenUnRe(DocumentText(false)));
    EXPECT_EQ(Doc().view.gDimType, 3);
    ExpectRotation(IsoRotation(), "3D snapshot in a 2D scene");
}

}  // namespace

// Scene modes, view drags and display toggles.
#include "document/DocumentContainer.h"
#include "scene/SceneView.h"
#include "support/RecordingUserInterface.h"
#include "tools/ToolTestSupport.h"
#include "window/ViewCommands.h"

#include <gtest/gtest.h>

using ViewCommands::Drag;
using ViewCommands::Flag;

TEST(ViewCommands, TwoDPassesThroughIsoAndEndsFlat) {
    RecordingUserInterface ui;
    ToolTest::AddPoint("PT0001", 1, 2);
    SceneView& view = *Doc().sceneView;
    // Both flags start on, so finding them off below shows that the switch to 2D cleared them.
    view.UseTrackball = true;
    view.scaling = true;
    ViewCommands::Mode2D();
    EXPECT_EQ(Doc().view.gDimType, 1);
    EXPECT_EQ(view.gScene.RotRoll, 0);
    EXPECT_EQ(view.gLight.Position[0], 100);  // through 3D
    EXPECT_FALSE(view.UseTrackball);
    EXPECT_FALSE(view.scaling);
    // Switching the mode leaves the document's objects in place.
    EXPECT_EQ(Doc().gPoints.count(), 1);
    EXPECT_EQ(ui.redraws, 1);  // once, with the scene switched
}

TEST(ViewCommands, ThreeDKeepsTheTrackballViewAndIsoDropsIt) {
    SceneView& view = *Doc().sceneView;
    view.UseTrackball = true;
    // Runs before Iso on the same view: the trackball flag set above has to survive this call, so
    // that its being off afterwards is the work of Iso alone.
    ViewCommands::Mode3D();
    EXPECT_EQ(Doc().view.gDimType, 3);
    EXPECT_TRUE(view.UseTrackball);
    EXPECT_EQ(view.gScene.RotRoll, 111);
    ViewCommands::Iso();
    EXPECT_FALSE(view.UseTrackball);
    EXPECT_EQ(view.gScene.RotPitch, -41);
    EXPECT_EQ(view.gScene.RotYaw, 60);
}

TEST(ViewCommands, IsoTurnsATwoDSceneIntoThreeD) {
    // A gDimType of 1 is the flat scene, the value Mode2D leaves, and 3 is the one Mode3D leaves.
    Doc().view.gDimType = 1;
    ViewCommands::Iso();
    EXPECT_EQ(Doc().view.gDimType, 3);
}

TEST(ViewCommands, OneDragIsArmedAtATime) {
    const SceneView& view = *Doc().sceneView;
    struct Case {
        Drag drag;
        bool rotating, scaling, moving;
        int rotType;
    } cases[] = {{Drag::Move, false, false, true, 0},       {Drag::Zoom, false, true, false, 0},
                 {Drag::TrackBall, true, false, false, 1},  {Drag::RotateX, true, false, false, 2},
                 {Drag::RotateY, true, false, false, 3},    {Drag::RotateZ, true, false, false, 4}};
    for (const Case& c : cases) {
        // Cleared in each round, so a rotation type from 1 to 4 comes from this round's calls and
        // not from the round before, and Move and Zoom are seen to end at 0.
        Doc().sceneView->gRotType = 0;
        // Arming Move first gives the second call something to disarm: for Zoom, moving has to go
        // from true back to false. In the Move case the same drag is armed twice and must stay on,
        // so arming is no toggle.
        ViewCommands::ArmDrag(Drag::Move);
        ViewCommands::ArmDrag(c.drag);
        EXPECT_EQ(view.rotating, c.rotating);
        EXPECT_EQ(view.scaling, c.scaling);
        EXPECT_EQ(view.moving, c.moving);
        EXPECT_EQ(view.gRotType, c.rotType);
    }
}

TEST(ViewCommands, TogglingTheAxesTurnsCoordinateLinesOff) {
    ViewState& view = Doc().view;
    // Starts with the axes off and the coordinate lines on, the state in which turning the axes on
    // has to switch the other off.
    view.gShowAxis = false;
    view.gShowCoord = true;
    ViewCommands::Toggle(Flag::Axis);
    EXPECT_TRUE(view.gShowAxis);
    EXPECT_FALSE(view.gShowCoord);
    // The axis dialogs' " Show Axis" follows the button.
    ViewCommands::Toggle(Flag::Axis);
    EXPECT_FALSE(Doc().sceneView->gAxis.Show);
    ViewCommands::Toggle(Flag::Axis);
    EXPECT_TRUE(Doc().sceneView->gAxis.Show);
    // Two toggles must bring each flag back to its value before them, whatever that was, so no
    // starting state has to be set here.
    for (Flag flag : {Flag::Grid, Flag::Snap, Flag::CoordLines}) {
        const bool before = ViewCommands::IsOn(flag);
        ViewCommands::Toggle(flag);
        ViewCommands::Toggle(flag);
        EXPECT_EQ(ViewCommands::IsOn(flag), before);
    }
}

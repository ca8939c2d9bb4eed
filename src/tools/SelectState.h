// What the selection tool carries from a press through the moves to the release. The tool object is
// made anew for every event, so this lives with the canvas tools and every CSelect works on it.
#pragma once

#include "figures/Position.h"
#include "scene/SceneView.h"

#include <functional>
#include <string>
#include <vector>

struct SelectState {
    bool gMouseDown = false;      // a press of the tool is in progress
    bool gMoved = false;          // the press grabbed something: the moves drag it
    bool gOverlayPicked = false;  // what was grabbed is a text, note or player: drag in canvas percent
    bool changedDocument = false; // the gesture did more than select: a drag step, a player started or paused
    Position gDragStart;          // where the drag's displacement is measured from
    float gDragDoneX = 0, gDragDoneY = 0, gDragDoneZ = 0;  // the part of the displacement applied
    float gOverlayDownX = 0, gOverlayDownY = 0;            // last cursor of an overlay drag, in percent
    std::string gCoordPointID;                             // the point the press grabbed; empty for none
    float gLastMouseY = 0;                                 // cursor y at the last vertical-extension step
    float workPlaneZ = 0;                                  // height of the drag's plane: the grabbed point's, else 0
    bool reported = false;                                 // this drag has shown its one message
    std::vector<std::string> pressedButtons;               // canvas buttons this press pushed down
    std::string knobPlayer;                                // the player whose knob this press holds

    // Runs a command button's commands by name; set by the main window (its DoCommand).
    std::function<void(const std::string&)> runCommand;

    // Set by the main window while a view drag (rotate, zoom, move) is armed: the press then picks
    // nothing and the moves leave the rubber band alone. The band's corners are the view's
    // (Doc().sceneView->gBoxX1 ... gBoxY2), which the display reads.
    bool viewDragArmed = false;

    // Whether the release of the gesture ends in a box selection: only when the press grabbed nothing
    // (a player's knob included).
    bool WantsBoxSelection() const { return !gMoved && knobPlayer.empty(); }
};

// The scenario table: what a user does through the real main window, one row per scenario, each
// naming the menu items and buttons it reaches (by the keys of WindowControls); and the menu items
// that have no command behind them.
#pragma once

#include "ui/ScenarioWindow.h"

#include <QPoint>
#include <QString>

#include <ostream>
#include <span>
#include <string>
#include <vector>

class QDialog;

struct Scenario {
    std::string name;                  // the test's name: letters and digits
    std::vector<std::string> reaches;  // the menu items and buttons it triggers
    void (*run)(ScenarioWindow& user);
    // Builds the document the program is started with (from a file named on the command line);
    // none: the program starts with its tutorial.
    void (*document)() = nullptr;
    // The message boxes the document it leaves shows whenever it is opened (the texts, in order):
    // the program's own telling of what the document holds, such as notes whose expressions fail.
    std::vector<QString> messagesOnOpening = {};
    // A known fault being mended elsewhere: the scenario is skipped, naming it, until then.
    const char* knownFault = nullptr;
};

// Test output names a scenario by its name.
void PrintTo(const Scenario& scenario, std::ostream* out);

std::vector<Scenario> FileAndHelpScenarios();
std::vector<Scenario> EditScenarios();
std::vector<Scenario> ViewScenarios();
std::vector<Scenario> CanvasScenarios();
std::vector<Scenario> MeasurementScenarios();
std::vector<Scenario> ButtonScenarios();
std::vector<Scenario> ConstructionScenarios();
std::vector<Scenario> TransformScenarios();
std::vector<Scenario> CurveScenarios();
std::vector<Scenario> GraphScenarios();
std::vector<Scenario> SurfaceDialogScenarios();
std::vector<Scenario> DerivedSurfaceScenarios();
std::vector<Scenario> SweptSurfaceScenarios();
std::vector<Scenario> VideoScenarios();
std::vector<Scenario> AnimationScenarios();
std::vector<Scenario> ParameterScenarios();
std::vector<Scenario> LocusScenarios();
std::vector<Scenario> VertexAndShowAllScenarios();
std::vector<Scenario> PerspectiveScenarios();
std::vector<Scenario> AllScenarios();

// A menu item that runs nothing; a toolbar button or drop-down entry running it is idle too.
struct IdleItem {
    const char* key;
    const char* reason;
};
std::span<const IdleItem> IdleItems();

// Steps many scenarios share.
namespace Steps {

// Draw > Free Point, a click.
void DrawPoint(ScenarioWindow& user, QPoint at);
// Draw > Segment, a click at each end (the pointer moving between them).
void DrawSegment(ScenarioWindow& user, QPoint from, QPoint to);
// Draw > Select.
void SelectTool(ScenarioWindow& user);
// A place on the canvas where the tutorial and the scenarios draw nothing.
QPoint EmptyPlace(ScenarioWindow& user);

// The open dialog with that title; null when none shows.
QDialog* Shown(const QString& title);

// A canvas place in percent of the canvas, y up from the bottom as the overlay counts it.
QPoint Overlay(ScenarioWindow& user, double x, double up);
// The player made first stands at (5, 90): its panel reaches to x 20, its first caption row runs
// from 87 to 89.
QPoint Panel(ScenarioWindow& user);
QPoint CaptionRow(ScenarioWindow& user);

// The start document of several scenarios: points, a segment, a circle, an arc, a polygon and a text.
void ShapesDocument();
// A start document with an animation of every kind: a segment AB, a circle about C through D with E
// lying on it, a polygon FGH and a free point P; one player moves P, turns AB about C, scales the
// circle, runs E around the circle, colours the circle and the polygon, and steps a parameter t.
void AnimatedDocument();

}  // namespace Steps

// The step that runs the analyses of every curve of the document before the scene is built: each
// curve keeps its result (report lines, marks), and its roots, maxima and minima become auxiliary
// points of the document, one per point found. A curve's marker points name it in LKID; they keep
// their IDs and labels from run to run, are moved when their place changes, and go when fewer are found.
#pragma once

#include <string>

class CFunCurve;

namespace CurveAnalyses {

// Runs the analyses of every curve and brings its marker points up to date. Changes the document
// only where a marker point is added, moved, restyled or removed (marking what it changes).
void Update();
// The same for one curve.
void Update(CFunCurve& curve);
// The report of every visible curve, in drawing order, each line ended by "\r\n".
std::string ReportText();
// Samples every curve again (after the document's values have come to exist, as after reading).
void SampleAll();

}  // namespace CurveAnalyses

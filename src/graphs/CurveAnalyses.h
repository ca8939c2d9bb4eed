// The step that runs the analyses of every curve of the document before the scene is built: each
// curve keeps its result (report lines, marks), and its roots, maxima and minima become auxiliary
// points of the document, one per point found. A curve's marker points name it in LKID; they keep
// their IDs and labels from run to run, are moved when their place changes, and go when fewer are found.
#pragma once

#include <cstdint>
#include <string>

class CFunCurve;

namespace CurveAnalyses {

// Runs the analysis of every curve whose samples, fields, view scales or document variables changed
// since its last run, and brings the marker points up to date: a curve's own when its analysis ran or
// they are not where it puts them, those of curves that are gone after a curve left or a reading.
// Changes the document only where a marker point is added, moved, restyled or removed, where a
// shown implicit curve takes the steps of its grid, and where a tangent, normal or curvature circle
// placed by an expression keeps its value as the one entry of its list (marking what it changes).
// Returns how many analyses ran.
int32_t Update();
// The same for one curve; true when its analysis ran.
bool Update(CFunCurve& curve);
// The report of every visible curve, in drawing order, each line ended by "\r\n".
std::string ReportText();
// Samples every curve again (after the document's values have come to exist, as after reading).
void SampleAll();

}  // namespace CurveAnalyses

// The Draw menu's commands that choose what the next clicks make (the following-point tool) and the
// restart of the automatic point labels. They create nothing and record no snapshot.
#pragma once

struct ToolSettings;

namespace DrawToolCommands {

// The point tool making points that follow the first selected point; a first selected point that is
// not free (or none) gets the prompt and the tool stays as it is.
void FollowingPoint(ToolSettings& settings);
// The next automatic label is "A" again; existing labels stay.
void PointLabelReset();

}  // namespace DrawToolCommands

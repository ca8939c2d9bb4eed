// The check the random walk and the scenarios make after every command: the document's text, read
// back as undo reads it and, once it stands as its last undo step recorded it, opened from a file,
// writes the same text, and the file opened with every player stepped once writes it again (but the
// steps recording loci take into their traces). Asked to, it also compares every value the document
// shows (DocumentValues) with those of the file opened, and first seeks every player standing off
// step 0 back to it, as a drag of its knob does: the document then stands as its text holds it.
#pragma once

#include <string>
#include <unordered_set>

namespace ReadBackCheck {

enum class Values { Ignored, Compared };
// Compared values are taken as the document stands, or with every player sought to step 0 first and
// walked back to the step it stood at after the check.
enum class Players { AsTheyStand, SoughtToStepZero };

// Empty when the document passes; else what failed, with the first record or value that differs.
// file is where the text is written to be opened; the document is left as it is (players sought to
// step 0 are walked back to their steps, where those steps put what they move). The values of the
// objects named in placedByTool are not compared: the figures a creation tool has in progress, whose
// free end follows the pointer while their records name the start point at both ends (a push of
// another command between the tool's two presses records them so).
std::string Fault(const std::string& file, Values values = Values::Ignored,
                  const std::unordered_set<std::string>& placedByTool = {},
                  Players players = Players::AsTheyStand);

}  // namespace ReadBackCheck

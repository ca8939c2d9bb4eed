// The check the random walk and the scenarios make after every command: the document's text, read
// back as undo reads it and, once it stands as its last undo step recorded it, opened from a file,
// writes the same text, and the file opened with every player stepped once writes it again (but the
// steps recording loci take into their traces). Asked to, it also compares every value the document
// shows (DocumentValues) with those of the file opened, and first seeks every player standing off
// step 0 back to it, as a drag of its knob does: the document then stands as its text holds it.
// For a run, it compares what the document holds at step 0 after it with what it held before.
#pragma once

#include "ui/DocumentValues.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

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

// What a document standing at step 0 holds before a run: every value it shows but its loci's, and the
// text it writes without its locus records, as the run's steps may add slots to a trace.
struct AtStepZero {
    DocumentValues values;
    std::string text;
};

// Taken as the document stands; the caller seeks every player to step 0 first.
AtStepZero Take();

// Empty when the document, standing at step 0 again, shows every value and writes the text taken
// before; else the first difference. Ticks, seeks, pushes, undo and redo steps and saves made between
// change none of them.
std::string RunChanged(const AtStepZero& before);

// The slots of every locus as they stand, each null where the locus holds none.
using Traces = std::map<std::string, std::vector<std::optional<std::array<float, 3>>>>;
Traces TracesNow();

// Empty when each locus holds every slot after slot 0 it held before as it held it (slot 0 is where
// its point stands at step 0); else the first slot changed.
std::string TracesChanged(const Traces& before);

}  // namespace ReadBackCheck

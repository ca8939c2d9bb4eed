// The table of record tags and their readers.
#include "document/RecordReaders.h"

#include <array>

namespace RecordReaders {

namespace {

// Tags are distinct, so the order of the rows decides nothing. The passes are bits and a kind may
// carry several: NT has 2 | 4 = 6, so it is read in the main pass and again in the notes pass.
constexpr std::array kKinds{
    Kind{"PT", ReadPoint, PointsPass},
    Kind{"LN", ReadLine, MainPass},
    Kind{"CR", ReadCircle, MainPass},
    Kind{"AR", ReadArc, MainPass},
    Kind{"RG", ReadRegion, MainPass},
    Kind{"C2", ReadFunCurve, MainPass},
    Kind{"C3", ReadSurface, MainPass},
    Kind{"SF", ReadSurface, MainPass},
    Kind{"FA", ReadSectorSurface, MainPass},
    Kind{"RB", ReadRibbon, MainPass},
    Kind{"SP", ReadSphere, MainPass},
    Kind{"SR", ReadRotationSurface, MainPass},
    Kind{"SS", ReadExtrudedSurface, MainPass},
    Kind{"TT", ReadText, MainPass},
    Kind{"NT", ReadNote, MainPass | NotesPass},
    Kind{"BT", ReadButton, MainPass},
    Kind{"AC", ReadPlayer, MainPass | PlayersPass},
    Kind{"IL", ReadIntersectionLine, MainPass},
    Kind{"LO", ReadLocus, MainPass},
};

}  // namespace

const Kind* Find(std::string_view tag) {
    // The tag must equal a row's exactly, so a caller cuts the two characters off the ID first; a
    // longer string finds no row.
    for (const Kind& kind : kKinds)
        if (kind.tag == tag) return &kind;
    return nullptr;
}

}  // namespace RecordReaders

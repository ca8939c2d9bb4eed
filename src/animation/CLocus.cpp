// The locus: its trace slots and its LO record.
#include "animation/CLocus.h"

#include "animation/CPlayer.h"
#include "common/NumberText.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/RecordFields.h"

#include <algorithm>
#include <cmath>

// Keeps a trace in Points, indexed by step, and writes it out as a record. Reads go through Slot,
// which returns a copy and turns a missing slot into the origin, so Held is needed to tell an
// empty slot from a point lying there. Record grows the list on demand, and Save takes its slot
// count from the player found through ACID.
Position CLocus::Slot(int32_t k) const {
    Position p;
    if (k >= 0 && size_t(k) < Points.size() && Points[size_t(k)]) p.CopyCoordinatesFrom(*Points[size_t(k)]);
    return p;
}

bool CLocus::Recorded(int32_t k) const {
    const Position p = Slot(k);
    return p.x != 0 || p.y != 0 || p.z != 0;
}

bool CLocus::IsUnrecorded(float x, float y, float z) {
    // The signbit tests are needed because -0 == 0 is true: the comparisons alone would also take
    // "-0 -0 -0", which Save writes for a held point, as unrecorded.
    return x == 0 && y == 0 && z == 0 && !std::signbit(x) && !std::signbit(y) && !std::signbit(z);
}

bool CLocus::Held(int32_t k) const { return k >= 0 && size_t(k) < Points.size() && Points[size_t(k)]; }

void CLocus::Record(int32_t k, float x, float y, float z) {
    if (k < 0) return;
    if (size_t(k) >= Points.size()) Points.resize(size_t(k) + 1);
    auto& slot = Points[size_t(k)];
    // A point already in the slot is changed in place, so whoever shares it sees the new
    // coordinates too.
    if (!slot) slot = std::make_shared<Position>();
    slot->SetCoordinates(x, y, z);
}

void CLocus::Freeze() {
    Created = true;
    // Only the pointer is dropped; the list keeps its length, so the other slots keep their step
    // numbers.
    if (!Points.empty()) Points[0].reset();
}

int32_t CLocus::PlayerSteps() const {
    const auto player = DocumentQueries::ElementWithID(Doc().gPlayers, ACID);
    return player ? player->Steps : -1;
}

std::string CLocus::Save() const {
    using namespace RecordFields;
    using NumberText::FormatSingle;
    const int32_t steps = PlayerSteps();
    // A player with 0 steps gives N = 0; only a negative result falls back to PTNum. Slots past
    // the end of the list still get their "0 0 0", so the record holds exactly N triples.
    const int32_t n = std::max(steps >= 0 ? steps : PTNum, 0);
    std::string text = ID + ' ' + ACID + ' ' + std::to_string(ForeColor) + ' ' + Wrapped(std::to_string(ForeColor2)) +
                       ' ' + Wrapped(std::to_string(FillStyle)) + ' ' + Wrapped(ColorName) + ' ' +
                       std::to_string(DrawMode) + ' ' + std::to_string(n) + ' ';
    for (int32_t k = 1; k <= n; ++k) {
        const Position p = Slot(k);
        // A slot never recorded is written "0 0 0"; a point recorded at the origin "-0 -0 -0", which
        // reads as the same place and tells the reader that the slot holds a point.
        if (Held(k) && p.x == 0 && p.y == 0 && p.z == 0) {
            text += "-0 -0 -0 ";
            continue;
        }
        text += FormatSingle(p.x) + ' ' + FormatSingle(p.y) + ' ' + FormatSingle(p.z) + ' ';
    }
    return text + Flags({Selected, Hide, Created}) + Wrapped(LKID) + ' ' + Wrapped(LKID2) + ";;";
}

// The animation's step window, record and caption row hit test.
#include "animation/CAnimation.h"

#include "common/NumberText.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/RecordFields.h"

#include <cmath>
#include <limits>

namespace {

// The float fraction is widened, not rounded, before the floor, so a fraction stored just under
// its decimal value loses a step: 10 steps at 0.7 give 6.9999999 and so 6, not 7.
int16_t FloorOfProduct(int16_t steps, float fraction) {
    const double product = std::floor(static_cast<double>(static_cast<float>(steps)) * static_cast<double>(fraction));
    // Written as a negated range test so that a NaN product, which fails both comparisons, also
    // throws instead of reaching the cast.
    if (!(product >= std::numeric_limits<int16_t>::min() && product <= std::numeric_limits<int16_t>::max()))
        throw OverflowError();
    return static_cast<int16_t>(product);
}

}  // namespace

int16_t CAnimation::StartStep() const { return FloorOfProduct(Steps, TimeFrom); }

int16_t CAnimation::EndStep() const { return FloorOfProduct(Steps, TimeTo); }

// Step is not written: a fixed 0 follows Steps, and the points go out with their collected InitX,
// InitY and InitZ, so a save in mid-run gives step-0 places.
std::string CAnimation::Save() const {
    using NumberText::FormatSingle;
    using namespace RecordFields;
    // At step 0 a parameter stands at its minimum, its caption showing it.
    const bool parameter = Kind() == AnimationKind::Parameter;
    const float value = parameter ? RangeFrom1 : RangeTo2;
    const std::string note = parameter ? ParameterCaption(RangeFrom1) : Note;
    std::string record = ID + ' ' + ACID + ' ' + std::to_string(Doc().gAniType) + ' ' + std::to_string(AniType) + ' ' +
                         FormatSingle(TimeFrom) + ' ' + FormatSingle(TimeTo) + ' ' + FormatSingle(RangeFrom1) + ' ' +
                         FormatSingle(RangeTo1) + ' ' + FormatSingle(PosX) + ' ' + FormatSingle(PosY) + ' ' +
                         Wrapped(note) + ' ' + FormatSingle(RangeFrom2) + ' ' + FormatSingle(value) + ' ' +
                         FormatSingle(RangeFrom3) + ' ' + FormatSingle(RangeTo3) + ' ' + std::to_string(Steps) +
                         " 0 " + FormatSingle(Para0) + ' ' + Wrapped(Para1) + ' ' + std::to_string(Para2.size()) + ' ';
    // The count written just before tells how many IDs follow, and likewise for Points below.
    for (const std::string& id : Para2) record += id + ' ';
    record += Wrapped(Para3) + ' ' + Wrapped(Para4) + ' ' + std::to_string(Points.size()) + ' ';
    for (const CollectedPoint& p : Points)
        record += p.ID + ' ' + FormatSingle(p.InitX) + ' ' + FormatSingle(p.InitY) + ' ' + FormatSingle(p.InitZ) + ' ';
    return record + Flag(Selected) + ' ' + Flag(Hide) + ' ';
}

// PosY counts from the bottom, so y is turned over first: with PosY 20 the row is hit for y
// between 78 and 80, edges excluded.
bool CAnimation::Pick(float x, float y) const {
    const float up = 100 - y;
    return PosX < x && x < PosX + 15 && PosY < up && up < PosY + 2;
}

// Where the points lying on function curves stood when a run left step 0.
#include "animation/CurvePointStarts.h"

#include "animation/CPlayer.h"
#include "animation/StepZeroWriting.h"
#include "document/DocumentContainer.h"
#include "figures/PointKind.h"

namespace {

bool OnCurve(const Position& p) {
    return p.ptype == PointKind::OnObject && p.ParentNum >= 1 && p.Parent(1).starts_with("C2");
}

}  // namespace

namespace CurvePointStarts {

bool DocumentAtStepZero() {
    for (const auto& player : Doc().gPlayers)
        if (player->Step != 0) return false;
    return !StepZeroWriting::Needed();
}

void Keep() {
    for (const auto& p : Doc().gPoints)
        if (OnCurve(*p)) p->RunStart = {p->x, p->y, p->z};
}

bool PutBack() {
    bool moved = false;
    for (const auto& p : Doc().gPoints) {
        if (!p->RunStart || !OnCurve(*p)) continue;
        const auto& [x, y, z] = *p->RunStart;
        if (p->x == x && p->y == y && p->z == z) continue;
        p->SetCoordinates(x, y, z);
        moved = true;
    }
    return moved;
}

void Arrive() {
    PutBack();
    for (const auto& p : Doc().gPoints) p->RunStart.reset();
}

}  // namespace CurvePointStarts

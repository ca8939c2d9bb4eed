// The animation's recording of the loci of its player.
#include "animation/CAnimation.h"

#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

// Each step passes its Step to the loci sharing this ACID. With runDirect negative, a place is
// recorded only if the player is found and runs in Reverse mode; otherwise onRun turns false and
// just PTNum moves.
void CAnimation::RecordLoci(bool onRun, int16_t runDirect) const {
    DocumentContainer& doc = Doc();
    if (runDirect < 0) {
        const auto player = DocumentQueries::ElementWithID(doc.gPlayers, ACID);
        onRun = onRun && player && static_cast<RunMode>(player->AniRunMode) == RunMode::Reverse;
    }
    for (const auto& locus : doc.gLoci) {
        if (locus->ACID != ACID || locus->Created) continue;
        locus->PTNum = Step;
        const auto point = DocumentQueries::ElementWithID(doc.gPoints, locus->LKID);
        // The range test keeps Record to slots 0 to Steps.
        if (onRun && point && 0 <= Step && Step <= Steps) locus->Record(Step, point->x, point->y, point->z);
        doc.changed.Mark(locus);
    }
}

// The animation's recording of the loci of its player.
#include "animation/CAnimation.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

void CAnimation::RecordLoci(bool onRun) const {
    DocumentContainer& doc = Doc();
    for (const auto& locus : doc.gLoci) {
        if (locus->ACID != ACID || locus->Created) continue;
        locus->PTNum = Step;
        const auto point = DocumentQueries::ElementWithID(doc.gPoints, locus->LKID);
        if (onRun && point && 0 <= Step && Step <= Steps) locus->Record(Step, point->x, point->y, point->z);
        doc.changed.Mark(locus);
    }
}

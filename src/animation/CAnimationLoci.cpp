// The animation's recording of the loci of its player.
#include "animation/CAnimation.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"

void CAnimation::RecordLoci(bool onRun, int16_t runDirect) const {
    DocumentContainer& doc = Doc();
    const AnimationKind kind = Kind();
    const bool movedBack = runDirect < 0 && StartStep() < Step && Step <= EndStep() &&
                           (kind == AnimationKind::Translation || kind == AnimationKind::Rotation ||
                            kind == AnimationKind::Scaling);
    const int32_t reached = movedBack ? Step - 1 : Step;
    for (const auto& locus : doc.gLoci) {
        if (locus->ACID != ACID || locus->Created) continue;
        locus->PTNum = reached;
        const auto point = DocumentQueries::ElementWithID(doc.gPoints, locus->LKID);
        if (onRun && point && 0 <= reached && reached <= Steps) locus->Record(reached, point->x, point->y, point->z);
        doc.changed.Mark(locus);
    }
}

// The values of objects kept aside, so that a change that fails midway, or a write that moves the
// document for a while, puts each object back as it was, in place: what the dependency order places,
// the points they own, the players' animations and the loci's starts.
#pragma once

#include "animation/CAnimation.h"
#include "animation/CLocus.h"
#include "animation/CPlayer.h"
#include "annotations/CNote.h"
#include "derived/CExtrudedSurface.h"
#include "derived/CIntersectionLine.h"
#include "derived/CRibbonSurface.h"
#include "derived/CRotationSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/DerivationOrder.h"
#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"

#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

class KeptValues {
public:
    // Keeps the value of an object of the dependency order (a construction's is its figure's) with
    // the points it owns, once however often it is named. The object must outlive PutBack.
    void Keep(OrderedKind kind, void* object);
    // Keeps every object of the document the dependency order places, with the points they own, and
    // every locus's start; each is held until the kept values go.
    void KeepDocument();
    // Keeps every player's list of animations, every animation's value and every locus's start
    // (its last step and slot 0).
    void KeepAnimations();
    // Puts every kept value back, once; allocates nothing and cannot fail.
    void PutBack() noexcept;

private:
    template <class Object>
    struct Kept {
        std::shared_ptr<Object> object;  // owns it only when kept from the document's collections
        Object value;
    };
    struct KeptPlayer {
        std::shared_ptr<CPlayer> object;
        int32_t aniNum;
        std::vector<std::shared_ptr<CAnimation>> animations;  // 1 to aniNum
    };
    // What step 0 records into a locus: its last step and slot 0.
    struct KeptLocus {
        std::shared_ptr<CLocus> object;
        int32_t ptNum;
        std::shared_ptr<Position> slot0;  // the slot's own point; null when the slot was empty
        float x, y, z;                    // where it stood
    };

    template <class Object>
    void KeepWithOwn(const std::shared_ptr<Object>& object);
    template <class Collection>
    void KeepEach(const Collection& objects);
    void KeepLocusStarts();

    std::unordered_set<const void*> kept_;
    std::tuple<std::vector<Kept<Position>>, std::vector<Kept<CLine>>, std::vector<Kept<CCircle>>,
               std::vector<Kept<CArc>>, std::vector<Kept<CRegion>>, std::vector<Kept<CFunCurve>>,
               std::vector<Kept<CSurface>>, std::vector<Kept<CNote>>, std::vector<Kept<CSectorSurface>>,
               std::vector<Kept<CRibbonSurface>>, std::vector<Kept<CSphere>>, std::vector<Kept<CRotationSurface>>,
               std::vector<Kept<CExtrudedSurface>>, std::vector<Kept<CIntersectionLine>>, std::vector<Kept<CAnimation>>>
        values_;
    std::vector<KeptPlayer> players_;
    std::vector<KeptLocus> loci_;
};

// The values of chosen objects kept aside, so that a change that fails midway puts each object back
// as it was, in place: what the dependency order places, the points they own, the players'
// animations and the loci's starts.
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
    // Keeps every player's list of animations, every animation's value and every locus's start
    // (its last step and slot 0).
    void KeepAnimations();
    // Puts every kept value back; allocates nothing and cannot fail.
    void PutBack() noexcept;

private:
    template <class Object>
    struct Kept {
        Object* object;
        Object value;
    };
    struct KeptPosition {
        std::shared_ptr<Position> object;
        Position value;
    };
    struct KeptPlayer {
        std::shared_ptr<CPlayer> object;
        int32_t aniNum;
        std::vector<std::shared_ptr<CAnimation>> animations;  // 1 to aniNum
    };
    struct KeptAnimation {
        std::shared_ptr<CAnimation> object;
        CAnimation value;
    };
    struct KeptLocus {
        std::shared_ptr<CLocus> object;
        int32_t ptNum;
        std::shared_ptr<Position> slot0;  // the slot's own point; null when the slot was empty
        float x, y, z;                    // where it stood
    };

    template <class Object>
    void KeepValue(Object* object) {
        std::get<std::vector<Kept<Object>>>(values_).push_back({object, *object});
    }
    void KeepOwn(const std::shared_ptr<Position>& point);
    template <class Figure>
    void KeepLying(const Figure& figure);

    std::unordered_set<const void*> kept_;
    std::tuple<std::vector<Kept<Position>>, std::vector<Kept<CLine>>, std::vector<Kept<CCircle>>,
               std::vector<Kept<CArc>>, std::vector<Kept<CRegion>>, std::vector<Kept<CFunCurve>>,
               std::vector<Kept<CSurface>>, std::vector<Kept<CNote>>, std::vector<Kept<CSectorSurface>>,
               std::vector<Kept<CRibbonSurface>>, std::vector<Kept<CSphere>>, std::vector<Kept<CRotationSurface>>,
               std::vector<Kept<CExtrudedSurface>>, std::vector<Kept<CIntersectionLine>>>
        values_;
    std::vector<KeptPosition> own_;
    std::vector<KeptPlayer> players_;
    std::vector<KeptAnimation> animations_;
    std::vector<KeptLocus> loci_;
};

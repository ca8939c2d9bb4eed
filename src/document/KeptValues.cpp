// Keeping objects' values aside and putting them back.
#include "document/KeptValues.h"

#include "document/DocumentContainer.h"

#include <type_traits>
#include <utility>

// Null points are passed over. The entry shares ownership, so the point lives until PutBack even
// if the change takes it out of its figure. Nothing is checked for repeats: a point reached twice
// before the change is stored twice with the same value, and putting it back twice gives the same
// result.
void KeptValues::KeepOwn(const std::shared_ptr<Position>& point) {
    if (point) own_.push_back({point, *point});
}

template <class Figure>
void KeptValues::KeepLying(const Figure& figure) {
    // Lying points are numbered from 1 to StruPNum inclusive; a count of 0 keeps nothing.
    for (int32_t k = 1; k <= figure.StruPNum; ++k) KeepOwn(figure.StruP(k));
}

// The kind alone tells what the bare pointer is cast back to, so it must match the object's real
// type. A figure and its construction share a case because both arrive as the figure's pointer.
void KeptValues::Keep(OrderedKind kind, void* object) {
    // Only the first call for an address stores anything, so naming an object again after the
    // change has begun cannot overwrite its earlier value.
    if (!object || !kept_.insert(object).second) return;
    switch (kind) {
        case OrderedKind::Point: return KeepValue(static_cast<Position*>(object));
        case OrderedKind::Line:
        case OrderedKind::LineConstruction: {
            auto* line = static_cast<CLine*>(object);
            KeepValue(line);
            KeepOwn(line->pBegin);
            KeepOwn(line->pEnd);
            return KeepLying(*line);
        }
        case OrderedKind::Circle:
        case OrderedKind::CircleConstruction: {
            auto* circle = static_cast<CCircle*>(object);
            KeepValue(circle);
            KeepOwn(circle->StoredPCenter());
            KeepOwn(circle->PCircleR);
            KeepOwn(circle->PCircleR2);
            // The third radius point is asked for only where the circle says it has one.
            if (circle->HasPCircleR3()) KeepOwn(circle->PCircleR3());
            return KeepLying(*circle);
        }
        case OrderedKind::Arc:
        case OrderedKind::ArcConstruction: {
            auto* arc = static_cast<CArc*>(object);
            KeepValue(arc);
            KeepOwn(arc->StoredCenter());
            KeepOwn(arc->pBegin);
            KeepOwn(arc->pEnd);
            KeepOwn(arc->pMid());
            return KeepLying(*arc);
        }
        case OrderedKind::Region:
        case OrderedKind::RegionConstruction: {
            auto* region = static_cast<CRegion*>(object);
            KeepValue(region);
            for (int32_t k = 1; k <= region->PTNum(); ++k) KeepOwn(region->Points(k));
            return KeepLying(*region);
        }
        case OrderedKind::FunCurve: {
            auto* curve = static_cast<CFunCurve*>(object);
            KeepValue(curve);
            // Here StruP is a container to walk, not the numbered accessor that KeepLying expects.
            for (const auto& lying : curve->StruP) KeepOwn(lying);
            return;
        }
        case OrderedKind::Surface: return KeepValue(static_cast<CSurface*>(object));
        case OrderedKind::Note: return KeepValue(static_cast<CNote*>(object));
        case OrderedKind::Sector: {
            auto* sector = static_cast<CSectorSurface*>(object);
            KeepValue(sector);
            for (const auto& p : sector->OutlinePoints()) KeepOwn(p);
            return;
        }
        case OrderedKind::Ribbon: {
            auto* ribbon = static_cast<CRibbonSurface*>(object);
            KeepValue(ribbon);
            for (const auto& p : ribbon->EdgePoints1()) KeepOwn(p);
            for (const auto& p : ribbon->EdgePoints2()) KeepOwn(p);
            return;
        }
        case OrderedKind::Sphere: return KeepValue(static_cast<CSphere*>(object));
        case OrderedKind::RotationSurface: return KeepValue(static_cast<CRotationSurface*>(object));
        case OrderedKind::ExtrudedSurface: return KeepValue(static_cast<CExtrudedSurface*>(object));
        case OrderedKind::IntersectionLine: return KeepValue(static_cast<CIntersectionLine*>(object));
        case OrderedKind::Count: return;
    }
}

void KeptValues::KeepAnimations() {
    for (const auto& player : Doc().gPlayers) {
        // The reference stays valid through the inner loop because players_ does not grow there.
        KeptPlayer& kept = players_.emplace_back(KeptPlayer{player, player->AniNum, {}});
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto animation = player->anis(i);
            // Empty slots are listed too, so that entry i - 1 stands for slot i. The value below
            // is stored once, even when two players share the animation.
            kept.animations.push_back(animation);
            if (animation && kept_.insert(animation.get()).second) animations_.push_back({animation, *animation});
        }
    }
    for (const auto& locus : Doc().gLoci) {
        // Both the pointer and the coordinates of slot 0 are needed, as the change may replace the
        // point or move it in place. For an empty slot the zeros are fillers that PutBack does not
        // use.
        const auto slot0 = locus->Points.empty() ? nullptr : locus->Points[0];
        loci_.push_back({locus, locus->PTNum, slot0, slot0 ? slot0->x : 0, slot0 ? slot0->y : 0, slot0 ? slot0->z : 0});
    }
}

namespace {

// Works for entries holding a raw pointer or a shared one. The front() call is only inspected for
// its type and never run, so an empty list is fine.
template <class Kept>
void PutBackAll(std::vector<Kept>& kept) noexcept {
    using Object = std::remove_reference_t<decltype(*kept.front().object)>;
    static_assert(std::is_nothrow_move_assignable_v<Object>, "putting a value back must not allocate");
    // The values are moved out, so what was kept serves one PutBack.
    for (auto& k : kept) *k.object = std::move(k.value);
}

}  // namespace

void KeptValues::PutBack() noexcept {
    std::apply([](auto&... kept) { (PutBackAll(kept), ...); }, values_);
    PutBackAll(own_);
    PutBackAll(animations_);
    // The lists only ever had entries set within their length, so setting them again grows nothing.
    for (KeptPlayer& kept : players_) {
        // Entry 0 goes to slot 1. With two animations kept and a third added since, slots 1 and 2
        // are set again and AniNum returns to 2, which leaves the third outside the count.
        for (size_t i = 0; i < kept.animations.size(); ++i)
            kept.object->SetAnis(static_cast<int32_t>(i + 1), std::move(kept.animations[i]));
        kept.object->AniNum = kept.aniNum;
    }
    for (KeptLocus& kept : loci_) {
        kept.object->PTNum = kept.ptNum;
        // Without a slot 0 there is nowhere to put the start, but the step count above is still
        // put back.
        if (kept.object->Points.empty()) continue;
        kept.object->Points[0] = kept.slot0;
        if (kept.slot0) kept.slot0->SetCoordinates(kept.x, kept.y, kept.z);
    }
}

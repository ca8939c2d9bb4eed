// Deleting the selection with what is built on it, and emptying the document.
#include "window/DeleteCommands.h"

#include "animation/AnimationSweep.h"
#include "animation/CPlayer.h"
#include "animation/KeptValues.h"
#include "document/DependencyReferences.h"
#include "document/DerivationOrder.h"
#include "document/DocumentClearing.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/KeptDocument.h"
#include "document/SelectionByID.h"
#include "document/SelectionCounts.h"
#include "document/SelectionDeletion.h"
#include "window/PointLinks.h"

#include <algorithm>
#include <new>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace EditCommands {

namespace {

using IDSet = std::unordered_set<std::string>;

// The IDs that go, gathered before anything is removed.
class Gathering {
public:
    // A document point and, depth first, its children; each point once.
    void Point(const std::string& id) {
        std::vector<std::string> pending{id};
        while (!pending.empty()) {
            const std::string next = std::move(pending.back());
            pending.pop_back();
            const auto point = Doc().gPoints.Contains(next) ? Doc().gPoints.Item(next) : nullptr;
            if (!point || !removed_.insert(next).second) continue;
            points_.push_back(next);
            for (int32_t i = 1; i <= point->LinkNum; ++i)
                if (const auto link = point->LinkObjs(i)) Figure(link->ID);
            for (int32_t i = point->ChildNum; i >= 1; --i) pending.push_back(point->Child(i));
        }
    }

    // A figure of the kinds built on points; its lying points go with it.
    void Figure(const std::string& id) {
        if (id.size() < 2 || removed_.contains(id) || !IsFigure(id)) return;
        removed_.insert(id);
        figures_.push_back(id);
        LyingPoints(id);
    }

    // The points lying on a figure the document holds.
    void LyingPoints(const std::string& id) {
        for (const std::string& lying : LyingPointsOf(id)) Point(lying);
    }

    // Points and figures naming a removed object as source or parent, until none is left.
    void Dependants() {
        for (bool grew = true; grew;) {
            const size_t before = removed_.size();
            for (const auto& p : Doc().gPoints)
                if (!removed_.contains(p->ID) && (Names(p->LKID) || Names(p->LKID2) || NamesAParent(*p)))
                    Point(p->ID);
            FiguresNaming(Doc().gLines, OrderedKind::Line);
            FiguresNaming(Doc().gCircles, OrderedKind::Circle);
            FiguresNaming(Doc().gArcs, OrderedKind::Arc);
            FiguresNaming(Doc().gRegions, OrderedKind::Region);
            grew = removed_.size() != before;
        }
    }

    const std::vector<std::string>& Points() const { return points_; }
    const std::vector<std::string>& Figures() const { return figures_; }
    const IDSet& Removed() const { return removed_; }

private:
    static bool IsFigure(const std::string& id) {
        const std::string tag = id.substr(0, 2);
        return tag == "LN" || tag == "CR" || tag == "AR" || tag == "RG" || tag == "C2";
    }

    template <class Figure>
    static void AddLying(const Figure& figure, std::vector<std::string>& ids) {
        for (int32_t i = 1; i <= figure.StruPNum; ++i)
            if (const auto p = figure.StruP(i)) ids.push_back(p->ID);
    }

    static std::vector<std::string> LyingPointsOf(const std::string& id) {
        std::vector<std::string> ids;
        const DocumentContainer& doc = Doc();
        const std::string tag = id.substr(0, 2);
        if (tag == "LN" && doc.gLines.Contains(id)) AddLying(*doc.gLines.Item(id), ids);
        if (tag == "CR" && doc.gCircles.Contains(id)) AddLying(*doc.gCircles.Item(id), ids);
        if (tag == "AR" && doc.gArcs.Contains(id)) AddLying(*doc.gArcs.Item(id), ids);
        if (tag == "RG" && doc.gRegions.Contains(id)) AddLying(*doc.gRegions.Item(id), ids);
        if (tag == "C2" && doc.gFunCurves.Contains(id))
            for (const auto& p : doc.gFunCurves.Item(id)->StruP)
                if (p) ids.push_back(p->ID);
        return ids;
    }

    bool Names(const std::string& id) const { return !id.empty() && removed_.contains(id); }

    // Any entry of the parent list, not only the host or leader in the first.
    bool NamesAParent(const Position& point) const {
        for (int32_t i = 1; i <= point.ParentNum; ++i)
            if (Names(point.Parent(static_cast<int16_t>(i)))) return true;
        return false;
    }

    // Figures naming a removed object as source or reference, or standing on a removed point (a
    // three-point arc's hidden centre has no link record).
    template <class Collection>
    void FiguresNaming(const Collection& figures, OrderedKind kind) {
        std::vector<std::string> found;
        DependencyReferences::References own, construction;
        for (const auto& f : figures) {
            if (removed_.contains(f->ID)) continue;
            bool named = Names(f->LKID) || Names(f->LKID2) || Names(f->LKID3) || Names(f->LKID4);
            if (!named) {
                DependencyReferences::Of(kind, f.get(), own, construction);
                named = std::any_of(own.parents.begin(), own.parents.end(),
                                    [&](std::string_view id) { return removed_.contains(std::string(id)); });
            }
            if (named) found.push_back(f->ID);
        }
        for (const std::string& id : found) Figure(id);
    }

    IDSet removed_;
    std::vector<std::string> points_;
    std::vector<std::string> figures_;
};

template <class Collection>
void RemoveFrom(Collection& collection, const std::string& id) {
    if (collection.Contains(id)) collection.Remove(id);
}

template <class Collection>
void RemoveFromBoth(Collection& selection, Collection& document, const std::string& id) {
    RemoveFrom(selection, id);
    RemoveFrom(document, id);
}

// Surviving figures drop the lying points removed with the rest.
template <class Collection>
void DropRemovedLyingPoints(const Collection& figures, const IDSet& removed) {
    for (const auto& figure : figures)
        if (figure->DropStruP(removed)) Doc().changed.Mark(figure);
}

void RemoveFigure(const std::string& id) {
    DocumentContainer& doc = Doc();
    const std::string tag = id.substr(0, 2);
    if (tag == "LN") RemoveFromBoth(doc.gSelLines, doc.gLines, id);
    if (tag == "CR") RemoveFromBoth(doc.gSelCircles, doc.gCircles, id);
    if (tag == "AR") RemoveFromBoth(doc.gSelArcs, doc.gArcs, id);
    if (tag == "RG") RemoveFromBoth(doc.gSelRegions, doc.gRegions, id);
    if (tag == "C2") RemoveFromBoth(doc.gSelFunCurves, doc.gFunCurves, id);
}

// Whether a surviving point's link records or children name a removed object.
bool LinksRemoved(const Position& point, const IDSet& removed) {
    for (int32_t i = 1; i <= point.LinkNum; ++i)
        if (const auto link = point.LinkObjs(i); link && removed.contains(link->ID)) return true;
    for (int32_t i = 1; i <= point.ChildNum; ++i)
        if (removed.contains(point.Child(i))) return true;
    return false;
}

template <class Figure>
bool LyingRemoved(const Figure& figure, const IDSet& removed) {
    for (int32_t k = 1; k <= figure.StruPNum; ++k)
        if (const auto p = figure.StruP(k); p && removed.contains(p->ID)) return true;
    return false;
}

bool LyingRemoved(const CFunCurve& curve, const IDSet& removed) {
    for (const auto& p : curve.StruP)
        if (p && removed.contains(p->ID)) return true;
    return false;
}

// The surviving figures whose lying points the removal trims; what is built on them may move (an
// arc's division points are spaced again).
std::vector<std::string> TrimmedFigures(const IDSet& removed) {
    const DocumentContainer& doc = Doc();
    std::vector<std::string> ids;
    const auto figures = [&](const auto& collection) {
        for (const auto& f : collection)
            if (!removed.contains(f->ID) && LyingRemoved(*f, removed)) ids.push_back(f->ID);
    };
    figures(doc.gLines);
    figures(doc.gCircles);
    figures(doc.gArcs);
    figures(doc.gRegions);
    figures(doc.gFunCurves);
    return ids;
}

// Whether the deletion takes a parameter: one of the selected animations, or of a selected player.
// What reads it by name (notes, curves, graphs and what is built on them) is computed again after.
bool TakesAParameter() {
    const DocumentContainer& doc = Doc();
    const auto parameter = [](const std::shared_ptr<CAnimation>& a) {
        return a && a->Kind() == AnimationKind::Parameter;
    };
    for (const auto& player : doc.gPlayers) {
        const bool selected = doc.gSelPlayers.Contains(player->ID);
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i); parameter(a) && (selected || a->Selected)) return true;
    }
    return false;
}

// Whether a path step left a point off its host: the push puts it back there when its animation goes.
bool APointOffItsHost() {
    for (const auto& p : Doc().gPoints)
        if (p->LeftHost) return true;
    return false;
}

// Everything the removal and the push after it may change in place, each as it stands now: the
// surviving points whose link records it trims (nothing built on them moves for that), and what the
// order builds on what goes or on a figure it trims; everything when a parameter goes or a point
// stands off its host.
void KeepWhatChanges(const IDSet& gone, const IDSet& removed, bool parameterGone, KeptValues& values) {
    if (parameterGone || APointOffItsHost()) values.KeepDocument();
    for (const auto& p : Doc().gPoints)
        if (!removed.contains(p->ID) && LinksRemoved(*p, removed)) values.Keep(OrderedKind::Point, p.get());
    std::vector<std::string> seeds(gone.begin(), gone.end());
    for (std::string& id : TrimmedFigures(removed)) seeds.push_back(std::move(id));
    for (const DerivationOrder::Ordered& node : DerivationOrder::OfDocument().BuiltOn(seeds))
        if (!gone.contains(std::string(node.id))) values.Keep(node.kind, node.object);
    values.KeepAnimations();
}

// Removes the gathered objects and the selection, trims what stays, computes again what read a
// parameter that went, as whoever changes a parameter outside a tick does, and records the step.
void RemoveAndRecord(const Gathering& gathering, bool parameterGone) {
    DocumentContainer& doc = Doc();
    for (const std::string& id : gathering.Points()) RemoveFromBoth(doc.gSelPoints, doc.gPoints, id);
    for (const std::string& id : gathering.Figures()) RemoveFigure(id);
    // Surviving points drop the link records and children that name removed objects.
    const IDSet& removed = gathering.Removed();
    for (const auto& p : doc.gPoints)
        if (LinksRemoved(*p, removed))
            PointLinks::KeepNamed(*p, [&](const std::string& id) { return !removed.contains(id); });
    DropRemovedLyingPoints(doc.gLines, removed);
    DropRemovedLyingPoints(doc.gCircles, removed);
    DropRemovedLyingPoints(doc.gArcs, removed);
    DropRemovedLyingPoints(doc.gRegions, removed);
    DropRemovedLyingPoints(doc.gFunCurves, removed);
    DocumentQueries::RemoveSelected();
    if (parameterGone) AnimationSweep::AfterSteps();
    DocumentIO::RecordStep();
}

}  // namespace

void Delete() {
    if (DocumentQueries::SelCount() == 0) return;
    DocumentContainer& doc = Doc();
    Gathering gathering;
    for (const auto& p : doc.gSelPoints) gathering.Point(p->ID);
    for (const auto& l : doc.gSelLines) gathering.LyingPoints(l->ID);
    for (const auto& c : doc.gSelCircles) gathering.LyingPoints(c->ID);
    for (const auto& a : doc.gSelArcs) gathering.LyingPoints(a->ID);
    for (const auto& r : doc.gSelRegions) gathering.LyingPoints(r->ID);
    for (const auto& c : doc.gSelFunCurves) gathering.LyingPoints(c->ID);
    // Selected figures go below; what is built on them goes with them.
    for (const auto& l : doc.gSelLines) gathering.Figure(l->ID);
    for (const auto& c : doc.gSelCircles) gathering.Figure(c->ID);
    for (const auto& a : doc.gSelArcs) gathering.Figure(a->ID);
    for (const auto& r : doc.gSelRegions) gathering.Figure(r->ID);
    for (const auto& c : doc.gSelFunCurves) gathering.Figure(c->ID);
    gathering.Dependants();

    // All or nothing: what the removal and its push change is kept first, and put back when memory
    // runs out before the step is recorded.
    IDSet gone = gathering.Removed();
    for (std::string& id : DocumentQueries::GetSelIDs()) gone.insert(std::move(id));
    const bool parameterGone = TakesAParameter();
    KeptValues values;
    KeepWhatChanges(gone, gathering.Removed(), parameterGone, values);
    KeptDocument kept(KeptDocument::Objects::Copied);
    try {
        RemoveAndRecord(gathering, parameterGone);
    } catch (...) {
        values.PutBack();
        kept.Restore();
        doc.snapshotWriter.ForgetObjects();  // it may hold records of the document without them
        throw;
    }
    kept.Release();  // the players removed stop
    try {
        DocumentIO::ShowUndoState();
        doc.Ui().RequestRedraw();
    } catch (const std::bad_alloc&) {
        // Done all the same: the window shows the undo state and redraws after every command.
    }
}

void EmptyDocument() {
    DocumentContainer& doc = Doc();
    DocumentQueries::DeleteAll();
    doc.gNotePosX = 5;
    doc.gNotePosY = 90;
    doc.gIDNum = 0;
    doc.gLastLabel = "0";
}

void DeleteAll() {
    EmptyDocument();
    DocumentIO::PushUndo();
    Ui().RequestRedraw();
}

}  // namespace EditCommands

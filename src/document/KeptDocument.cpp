// Keeping the document aside while a reading runs, and putting it back when the reading fails.
#include "document/KeptDocument.h"

#include "document/DerivationOrder.h"

#include <utility>

namespace {

// Calls visit(a's collection, b's collection) for every object collection and selection set.
template <class Visit>
void ForEachObjectCollectionPair(DocumentContainer& a, DocumentContainer& b, Visit&& visit) {
    visit(a.gPoints, b.gPoints);
    visit(a.gSelPoints, b.gSelPoints);
    visit(a.gLines, b.gLines);
    visit(a.gSelLines, b.gSelLines);
    visit(a.gRegions, b.gRegions);
    visit(a.gSelRegions, b.gSelRegions);
    visit(a.gCircles, b.gCircles);
    visit(a.gSelCircles, b.gSelCircles);
    visit(a.gArcs, b.gArcs);
    visit(a.gSelArcs, b.gSelArcs);
    visit(a.gTexts, b.gTexts);
    visit(a.gSelTexts, b.gSelTexts);
    visit(a.gNotes, b.gNotes);
    visit(a.gSelNotes, b.gSelNotes);
    visit(a.gFunCurves, b.gFunCurves);
    visit(a.gSelFunCurves, b.gSelFunCurves);
    visit(a.gSurfaces, b.gSurfaces);
    visit(a.gSelSurfaces, b.gSelSurfaces);
    visit(a.gRotationSurfaces, b.gRotationSurfaces);
    visit(a.gSelRotationSurfaces, b.gSelRotationSurfaces);
    visit(a.gExtrudedSurfaces, b.gExtrudedSurfaces);
    visit(a.gSelExtrudedSurfaces, b.gSelExtrudedSurfaces);
    visit(a.gLoci, b.gLoci);
    visit(a.gSelLoci, b.gSelLoci);
    visit(a.gSectorSurfaces, b.gSectorSurfaces);
    visit(a.gSelSectorSurfaces, b.gSelSectorSurfaces);
    visit(a.gRibbonSurfaces, b.gRibbonSurfaces);
    visit(a.gSelRibbonSurfaces, b.gSelRibbonSurfaces);
    visit(a.gIntersectionLines, b.gIntersectionLines);
    visit(a.gSelIntersectionLines, b.gSelIntersectionLines);
    visit(a.gSpheres, b.gSpheres);
    visit(a.gSelSpheres, b.gSelSpheres);
    visit(a.gButtons, b.gButtons);
    visit(a.gSelButtons, b.gSelButtons);
    visit(a.gPlayers, b.gPlayers);
    visit(a.gSelPlayers, b.gSelPlayers);
}

// Stops the timers of the players of from that to does not hold. It allocates nothing, as it runs
// where memory may have run out; players are few.
void StopPlayersLeaving(const CPlayers& from, const CPlayers& to) {
    for (const auto& player : from) {
        bool staying = false;
        for (const auto& other : to) staying = staying || other.get() == player.get();
        if (!staying) player->RemoveTimer();
    }
}

}  // namespace

KeptDocument::KeptDocument(Objects objects)
    : idNum_(Doc().gIDNum), varNum_(Doc().gVarNum), lastLabel_(Doc().gLastLabel), view_(Doc().view),
      sceneView_(*Doc().sceneView), changed_(Doc().changed) {
    ForEachObjectCollectionPair(kept_, Doc(), [objects](auto& kept, auto& document) {
        if (objects == Objects::Taken)
            kept = std::exchange(document, {});
        else
            kept = document;
    });
}

KeptDocument::~KeptDocument() {
    if (!settled_) Restore();
}

void KeptDocument::Restore() {
    DocumentContainer& doc = Doc();
    StopPlayersLeaving(doc.gPlayers, kept_.gPlayers);
    ForEachObjectCollectionPair(doc, kept_, [](auto& document, auto& kept) { document = std::move(kept); });
    doc.gIDNum = idNum_;
    doc.gVarNum = varNum_;
    doc.gLastLabel.swap(lastLabel_);
    doc.view = view_;
    *doc.sceneView = std::move(sceneView_);
    doc.changed = std::move(changed_);
    doc.runMarked.Lost();  // the kept points' marks were listed apart from the document's
    DerivationOrder::OfDocument().MarkStale();
    settled_ = true;
}

void KeptDocument::Release() {
    StopPlayersLeaving(kept_.gPlayers, Doc().gPlayers);
    settled_ = true;
}

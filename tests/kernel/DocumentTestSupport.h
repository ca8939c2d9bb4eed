// Objects of every kind for the document query tests: one Add per collection class, usable on the
// document's collections and on the selection sets alike, and a document holding every kind.
#pragma once

#include "document/DocumentContainer.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace querytest {

inline std::shared_ptr<Position> NewPoint(float x = 0, float y = 0, float z = 0) {
    auto p = std::make_shared<Position>();
    p->x = x;
    p->y = y;
    p->z = z;
    return p;
}

inline std::shared_ptr<Position> Add(CPoints& c, const std::string& id, int32_t ptype = 1) {
    return c.Add(id, 0, 0, 0, ptype, "", "", 0, id);
}
inline std::shared_ptr<CLine> Add(CLines& c, const std::string& id) {
    return c.Add(id, 1, 2, 1, 0, NewPoint(), NewPoint(1, 0), 0, "", "", id);
}
inline std::shared_ptr<CCircle> Add(CCircles& c, const std::string& id) {
    return c.Add(id, false, 2, 1, 0, 1, NewPoint(1, 0), NewPoint(), nullptr, 1, id);
}
inline std::shared_ptr<CArc> Add(CArcs& c, const std::string& id) {
    return c.Add(id, 1, 2, 1, 0, 1, NewPoint(1, 0), NewPoint(), NewPoint(0, 1), nullptr, id);
}
inline std::shared_ptr<CRegion> Add(CRegions& c, const std::string& id) {
    return c.Add(id, 0, 0.3f, 3, {nullptr, NewPoint(), NewPoint(1, 0), NewPoint(0, 1)}, id);
}
inline std::shared_ptr<CFunCurve> Add(CFunCurves& c, const std::string& id) {
    CFunCurve curve;
    curve.ID = id;
    return c.Add(curve, id);
}
inline std::shared_ptr<CSurface> Add(CSurfaces& c, const std::string& id) {
    CSurface surface;
    surface.ID = id;
    return c.Add(surface, id);
}
inline std::shared_ptr<CRotationSurface> Add(CRotationSurfaces& c, const std::string& id) {
    return c.Add(id, "", "LN0001", "LN0002", "6.2832", 20, 20, 1, 0, 0, 1, 3, 1, id);
}
inline std::shared_ptr<CExtrudedSurface> Add(CExtrudedSurfaces& c, const std::string& id) {
    return c.Add(id, "", "RG0001", "0", "0", "1", 20, 20, 1, 0, 0, 1, 3, 1, id);
}
inline std::shared_ptr<CLocus> Add(CLoci& c, const std::string& id) {
    return c.Add(id, 0, 2, {nullptr, NewPoint(), NewPoint(1, 1)}, "PT0001", "PT0002", 0, 1, "", id);
}
inline std::shared_ptr<CSectorSurface> Add(CSectorSurfaces& c, const std::string& id) { return c.Add(id, 0, 0.3f, "AR0001", "", id); }
inline std::shared_ptr<CRibbonSurface> Add(CRibbonSurfaces& c, const std::string& id) {
    return c.Add(id, 0, 0.3f, "LN0001", "LN0002", id);
}
inline std::shared_ptr<CIntersectionLine> Add(CIntersectionLines& c, const std::string& id) {
    return c.Add(id, 0, "RG0001", "RG0002", id);
}
inline std::shared_ptr<CSphere> Add(CSpheres& c, const std::string& id) {
    auto sphere = std::make_shared<CSphere>();
    sphere->ID = id;
    c.KeyedCollection<CSphere>::Add(sphere, id);
    return sphere;
}
inline std::shared_ptr<CText> Add(CTexts& c, const std::string& id) { return c.Add(id, 5, 5, 0, 1, "text", 12, 0, id); }
inline std::shared_ptr<CNote> Add(CNotes& c, const std::string& id, int32_t noteType = 1) {
    return c.Add(id, 5, 90, 2, "v" + id, noteType, "PT0001", "PT0002", "", id);
}
inline std::shared_ptr<CButton> Add(CButtons& c, const std::string& id) {
    auto button = std::make_shared<CButton>();
    button->ID = id;
    c.KeyedCollection<CButton>::Add(button, id);
    return button;
}

inline std::shared_ptr<CAnimation> NewAnimation(const std::string& id, int32_t aniType = 1) {
    auto animation = std::make_shared<CAnimation>();
    animation->ID = id;
    animation->AniType = aniType;
    return animation;
}

// A player holding these animations, in this order.
inline std::shared_ptr<CPlayer> Add(CPlayers& c, const std::string& id,
                                        const std::vector<std::shared_ptr<CAnimation>>& animations = {}) {
    std::vector<std::shared_ptr<CAnimation>> anis{nullptr};
    anis.insert(anis.end(), animations.begin(), animations.end());
    return c.Add(id, 0, 10, 10, 1, static_cast<int32_t>(animations.size()), anis, id);
}
inline std::shared_ptr<CPlayer> Add(CPlayers& c, const std::string& id, std::initializer_list<const char*> ids) {
    std::vector<std::shared_ptr<CAnimation>> animations;
    for (const char* animation : ids) animations.push_back(NewAnimation(animation));
    return Add(c, id, animations);
}

// The IDs of a collection's elements, in its order.
template <class Collection>
std::vector<std::string> IDs(const Collection& collection) {
    std::vector<std::string> ids;
    for (const auto& element : collection) ids.push_back(element->ID);
    return ids;
}

// One kind of the document: its tag, and how to add an element with an ID to its collection and to
// its selection set.
struct Kind {
    const char* tag;
    std::function<void(const std::string&)> add;
    std::function<void(const std::string&)> select;
};

// The eighteen kinds in the order of FindID: points, lines, regions, circles, arcs, texts, notes,
// function curves, surfaces, surfaces of rotation, extruded surfaces, loci, sectors, ribbons,
// intersecting lines, spheres, buttons, players.
inline std::vector<Kind> KindsInLookupOrder() {
    DocumentContainer& d = Doc();
    auto kind = [](const char* tag, auto& document, auto& selection) {
        return Kind{tag, [&document](const std::string& id) { Add(document, id); },
                    [&selection](const std::string& id) { Add(selection, id); }};
    };
    return {kind("PT", d.gPoints, d.gSelPoints),         kind("LN", d.gLines, d.gSelLines),
            kind("RG", d.gRegions, d.gSelRegions),       kind("CR", d.gCircles, d.gSelCircles),
            kind("AR", d.gArcs, d.gSelArcs),             kind("TT", d.gTexts, d.gSelTexts),
            kind("NT", d.gNotes, d.gSelNotes),           kind("C2", d.gFunCurves, d.gSelFunCurves),
            kind("SF", d.gSurfaces, d.gSelSurfaces),     kind("SR", d.gRotationSurfaces, d.gSelRotationSurfaces),
            kind("SS", d.gExtrudedSurfaces, d.gSelExtrudedSurfaces),     kind("LO", d.gLoci, d.gSelLoci),
            kind("FA", d.gSectorSurfaces, d.gSelSectorSurfaces),             kind("RB", d.gRibbonSurfaces, d.gSelRibbonSurfaces),
            kind("IL", d.gIntersectionLines, d.gSelIntersectionLines), kind("SP", d.gSpheres, d.gSelSpheres),
            kind("BT", d.gButtons, d.gSelButtons),       kind("AC", d.gPlayers, d.gSelPlayers)};
}

// Adds one object of every kind to the document, kind i carrying the serial i ("PT0001",
// "LN0002", ... "AC0018"), the player holding the animations AN0019 and AN0020; returns the IDs in
// that order.
inline std::vector<std::string> AddEveryKind() {
    std::vector<std::string> ids;
    int serial = 0;
    for (const Kind& kind : KindsInLookupOrder()) {
        ids.push_back(DocumentContainer::FormatID(kind.tag, ++serial));
        kind.add(ids.back());
    }
    auto player = Doc().gPlayers.Item(1);
    for (const char* id : {"AN0019", "AN0020"}) {
        player->AniNum = IndexedList<int>::NextIndex(player->AniNum);
        player->SetAnis(player->AniNum, NewAnimation(id));
        ids.push_back(id);
    }
    Doc().gIDNum = serial + 2;
    return ids;
}

}  // namespace querytest

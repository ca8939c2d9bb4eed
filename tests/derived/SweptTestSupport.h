// A small document for the swept surfaces: points, a segment, the z axis as a line, a circle, an arc,
// a polygon, a 2D curve and a space curve, and the surfaces' constructors with the dialogs' defaults.
#pragma once

#include "document/DocumentContainer.h"
#include "figures/CircleKind.h"
#include "figures/PointKind.h"

#include <memory>
#include <string>
#include <vector>

namespace derivedtest {

// A free point, its draw mode and the document's ID counter left as they are.
inline std::shared_ptr<Position> AddFreePoint(const std::string& id, float x, float y, float z) {
    return Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
}

// The link record through which a moved point reaches a figure: its kind and the point's role.
inline void Link(const std::string& pointID, const std::string& figureID, int16_t geType, int16_t role) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = figureID;
    link->GEType = geType;
    link->Pos = role;
    Doc().gPoints.Item(pointID)->AddLinkObj(link);
}

inline std::shared_ptr<CLine> Segment(const std::string& id, const std::string& a, const std::string& b) {
    auto line = Doc().gLines.Add(id, 1, 1, 2, 0, Position::FigurePoint(a), Position::FigurePoint(b), 0, "", "", id);
    Link(a, id, 2, 1);
    Link(b, id, 2, 2);
    return line;
}

// PT0001 (1, 0, 0), PT0002 (1, 0, 2), PT0003 (0, 0, 0), PT0004 (0, 0, 1); LN0005 the segment
// PT0001-PT0002, LN0006 the z axis PT0003-PT0004; CR0007 about PT0003 through PT0001; RG0008 the
// triangle PT0001, PT0002, PT0009 (2, 0, 0).
inline void BuildParents() {
    AddFreePoint("PT0001", 1, 0, 0);
    AddFreePoint("PT0002", 1, 0, 2);
    AddFreePoint("PT0003", 0, 0, 0);
    AddFreePoint("PT0004", 0, 0, 1);
    Segment("LN0005", "PT0001", "PT0002");
    Segment("LN0006", "PT0003", "PT0004");
    Doc().gCircles.Add("CR0007", true, 1, 1, 0, CircleKind::CentreAndPoint, Position::FigurePoint("PT0001"),
                       Position::FigurePoint("PT0003"), nullptr, 0, "CR0007");
    AddFreePoint("PT0009", 2, 0, 0);
    Doc().gRegions.Add("RG0008", 0, 0.3f, 3,
                       {nullptr, Position::FigurePoint("PT0001"), Position::FigurePoint("PT0002"),
                        Position::FigurePoint("PT0009")},
                       "RG0008");
    Link("PT0001", "RG0008", 4, 1);
    Link("PT0002", "RG0008", 4, 2);
    Link("PT0009", "RG0008", 4, 3);
    Doc().gIDNum = 9;
}

inline std::shared_ptr<CRotationSurface> Rotation(const std::string& id, const std::string& centre, const std::string& object,
                                         const std::string& angle, int32_t steps = 30) {
    auto s = Doc().gRotationSurfaces.Add(id, "Untitled", centre, object, angle, 30, steps, 5, 255, 0, 3, 3, 3, id);
    s->DrawMode = 1;
    return s;
}

inline std::shared_ptr<CExtrudedSurface> Extrusion(const std::string& id, const std::string& object, const std::string& dx,
                                           const std::string& dy, const std::string& dz) {
    auto s = Doc().gExtrudedSurfaces.Add(id, "Untitled", object, dx, dy, dz, 30, 30, 5, 255, 0, 3, 3, 3, id);
    s->ColorName = "Rainbow";
    s->DrawMode = 1;
    return s;
}

}  // namespace derivedtest

// Canvas events and small documents for the tool tests: a cursor with its vertical pick ray, and
// document points with the figures a creator builds on them (figure points of their own, link records).
#pragma once

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"
#include "figures/Position.h"
#include "tools/CCommand.h"

#include <memory>
#include <string>
#include <vector>

namespace ToolTest {

// One canvas event: the point under the cursor and the pick ray through it, parallel to z.
struct Cursor {
    Position posP0, posP, far, near;
    float x = 0, y = 0;

    Cursor(float px, float py, float pz = 0) {
        posP.SetCoordinates(px, py, pz);
        posP0 = posP;
        far.SetCoordinates(px, py, -1000);
        near.SetCoordinates(px, py, 1000);
        x = px;
        y = py;
    }
};

inline void Press(CCommand& tool, float x, float y, float z = 0) {
    Cursor c(x, y, z);
    tool.LButtonDown(c.posP0, c.posP, c.x, c.y, c.far, c.near);
}
inline void Move(CCommand& tool, float x, float y, float z = 0) {
    Cursor c(x, y, z);
    tool.MouseMove(c.posP0, c.posP, c.x, c.y, c.far, c.near);
}
inline void RightPress(CCommand& tool, float x = 0, float y = 0) {
    Cursor c(x, y);
    tool.RButtonDown(c.posP0, c.posP, c.x, c.y, c.far, c.near);
}

// Raises the ID counter to at least this ID's serial, so that new objects take later IDs.
inline void Bump(const std::string& id) { Doc().gIDNum = std::max(Doc().gIDNum, std::stoi(id.substr(2))); }

inline std::shared_ptr<Position> AddPoint(const std::string& id, float x, float y, float z = 0,
                                          const std::string& label = {}) {
    auto point = Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
    point->PLabel = label;
    point->DrawMode = DrawMode::Own;
    Bump(id);
    return point;
}

inline void Link(const std::string& pointID, const std::string& figureID, int16_t geType, int16_t pos,
                 int32_t cType = 0) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = figureID;
    link->GEType = geType;
    link->Pos = pos;
    link->CType = cType;
    Doc().gPoints.Item(pointID)->AddLinkObj(link);
}

inline std::shared_ptr<CLine> AddLine(const std::string& id, const std::string& b, const std::string& e,
                                      int32_t lt = LineShape::Segment) {
    auto line = Doc().gLines.Add(id, lt, 2, 1, 0, Position::FigurePoint(b), Position::FigurePoint(e), 0, "", "", id);
    Link(b, id, 2, 1);
    Link(e, id, 2, 2);
    Bump(id);
    return line;
}

// A circle of kind 1 about the centre through the point, with its outline kept for picking.
inline std::shared_ptr<CCircle> AddCircle(const std::string& id, const std::string& centre, const std::string& on) {
    auto circle = Doc().gCircles.Add(id, false, 2, 1, 0, 1, Position::FigurePoint(on), Position::FigurePoint(centre),
                                     nullptr, 0, id);
    circle->RecordOutline();
    Link(centre, id, 3, 2, 1);
    Link(on, id, 3, 1, 1);
    Bump(id);
    return circle;
}

// A circle through three points (kind 2), whose centre is computed and carries no ID.
inline std::shared_ptr<CCircle> AddCircleThrough(const std::string& id, const std::string& a, const std::string& b,
                                                 const std::string& c) {
    auto circle = Doc().gCircles.Add(id, false, 2, 1, 0, 2, Position::FigurePoint(a), Position::FigurePoint(b),
                                     Position::FigurePoint(c), 0, id);
    circle->RecordOutline();
    Link(a, id, 3, 1, 2);
    Link(b, id, 3, 2, 2);
    Link(c, id, 3, 3, 2);
    Bump(id);
    return circle;
}

// An arc of kind 1: centre, begin and end, counter-clockwise.
inline std::shared_ptr<CArc> AddArc(const std::string& id, const std::string& centre, const std::string& b,
                                    const std::string& e) {
    auto arc = Doc().gArcs.Add(id, 1, 2, 1, 0, 1, Position::FigurePoint(b), Position::FigurePoint(centre),
                               Position::FigurePoint(e), std::make_shared<Position>(), id);
    Bump(id);
    return arc;
}

inline std::shared_ptr<CRegion> AddRegion(const std::string& id, const std::vector<std::string>& vertexIDs) {
    std::vector<std::shared_ptr<Position>> vertices{nullptr};
    for (const auto& v : vertexIDs) vertices.push_back(Position::FigurePoint(v));
    auto region = Doc().gRegions.Add(id, 0, 0.3f, static_cast<int32_t>(vertexIDs.size()), vertices, id);
    for (size_t k = 0; k < vertexIDs.size(); ++k) Link(vertexIDs[k], id, 4, static_cast<int16_t>(k + 1));
    Bump(id);
    return region;
}

// A whole sphere about a centre through a point, drawn at alpha 0.3.
inline std::shared_ptr<CSphere> AddSphere(const std::string& id, const std::string& centre, const std::string& through) {
    CSphere sphere;
    sphere.ID = id;
    sphere.Center = sphere.LKID = centre;
    sphere.LKID2 = through;
    sphere.AngleATo = 6.2832f;
    sphere.AngleBTo = 3.1416f;
    sphere.Alpha = 0.3f;
    auto added = Doc().gSpheres.Add(sphere, id);
    added->InitPos();
    Bump(id);
    return added;
}

inline std::shared_ptr<Position> PointAt(long index) { return Doc().gPoints.Item(index); }
inline std::shared_ptr<Position> PointWithID(const std::string& id) { return Doc().gPoints.Item(id); }

// Number of undo snapshots above the base.
inline size_t Snapshots() { return Doc().undo.gUndoNum() - 1; }

}  // namespace ToolTest

// A figure under the cursor that can carry points (a line, circle, arc, polygon or function curve), the foot of the
// cursor on it and what records a new point lying there: the figure's lying point with its
// parameter, and a child entry on each document point that defines the figure.
#pragma once

#include "figures/CArc.h"
#include "figures/CCircle.h"
#include "figures/CLine.h"
#include "figures/CRegion.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HostHit {
public:
    // The first figure whose Pick takes the cursor and the pick ray, trying lines, circles, arcs,
    // polygons and shown function curves in that order, each collection in its order; the figure skipID never. With
    // vertexIsNoHost a polygon hit first while the ray also picks one of its vertices gives no host.
    // Nothing changes in the document.
    static std::optional<HostHit> Find(const Position& cursor, const Position& pPos1, const Position& pPos2,
                                       const std::string& skipID = {}, bool vertexIsNoHost = false);

    const std::string& HostID() const { return hostID_; }
    // The foot of the cursor on the figure, where the new point goes.
    const Position& Foot() const { return *foot_; }
    // The stored parameter: a line's signed fraction from pBegin to pEnd, the angle on a circle or
    // arc, or the polygon's box fractions in x, y and z.
    const std::array<float, 3>& Parameters() const { return parameters_; }

    // Records the new document point with this ID on the figure and on its defining points.
    void Record(const std::string& pointID);
    // Takes back what Record did, as far as the records still end with it.
    void Unrecord(const std::string& pointID);

private:
    static std::optional<HostHit> OnLine(const std::shared_ptr<CLine>& line, const Position& cursor);
    static std::optional<HostHit> OnCircle(const std::shared_ptr<CCircle>& circle, const Position& cursor);
    static std::optional<HostHit> OnArc(const std::shared_ptr<CArc>& arc, const Position& cursor);
    static std::optional<HostHit> OnRegion(const std::shared_ptr<CRegion>& region, const Position& cursor);
    static std::optional<HostHit> OnCurve(const std::shared_ptr<CFunCurve>& curve, const Position& cursor);

    // Adds the document point standing for the figure point, once, when there is one.
    void AddParent(const std::shared_ptr<Position>& figurePoint);
    // Marks the host and the defining points changed for the next undo snapshot.
    void MarkChanged() const;

    std::string hostID_;
    std::shared_ptr<CLine> line_;
    std::shared_ptr<CCircle> circle_;
    std::shared_ptr<CArc> arc_;
    std::shared_ptr<CRegion> region_;
    std::shared_ptr<CFunCurve> curve_;
    std::shared_ptr<Position> foot_;
    std::array<float, 3> parameters_{};
    std::vector<std::shared_ptr<Position>> parents_;  // document points that list the new point as a child
};

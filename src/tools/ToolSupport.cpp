// Helpers shared by the tools.
#include "tools/ToolSupport.h"

#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/PointLabels.h"

#include <cmath>
#include <limits>

namespace ToolSupport {

// Gives the tools their shared geometry, ID checks and point bookkeeping. A tool that creates a
// figure first calls CheckNextIDs, then takes the IDs, adds points and links them to the figure;
// Mirror then brings the figure's own points in line with the document's. Link and Unlink mark the
// point as changed.
float Distance(float x, float y, float z, const Position& p) {
    const double dx = double(x) - p.x, dy = double(y) - p.y, dz = double(z) - p.z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

float Snapped(float value) { return std::nearbyint(value); }

bool IsFlat() { return Doc().view.gDimType == 1; }

bool RayAtHeight(const Position& far, const Position& near, double height, double& x, double& y) {
    const double rise = double(near.z) - far.z;
    if (std::fabs(rise) < 1e-9) return false;
    // From z = 10 at the far end to z = 0 at the near end, height 5 gives t = 0.5, the middle. t
    // is not limited, so the ray counts as an unbounded line.
    const double t = (height - far.z) / rise;
    const double atX = far.x + t * (double(near.x) - far.x), atY = far.y + t * (double(near.y) - far.y);
    if (!std::isfinite(atX) || !std::isfinite(atY)) return false;
    x = atX;
    y = atY;
    return true;
}

bool IsSelected(const std::string& id) {
    int32_t index = 0;
    return DocumentQueries::FindSelID(id, index);
}

void CheckNextIDs(std::initializer_list<std::string_view> tags) {
    // Counts on a local copy, so the document's counter stays put: with gIDNum at 7, two tags test
    // serials 8 and 9. The tags must therefore come in the order in which the IDs are taken later.
    int32_t serial = Doc().gIDNum;
    for (const std::string_view tag : tags) {
        if (serial == std::numeric_limits<int32_t>::max()) throw OverflowError();
        ++serial;
        const std::string id = DocumentContainer::FormatID(tag, serial);
        int32_t index = 0, subIndex = 0;
        if (DocumentQueries::FindID(id, index, subIndex)) throw DuplicateKeyError(id);
    }
}

std::shared_ptr<Position> AddPoint(float x, float y, float z, int32_t ptype, int32_t drawMode) {
    DocumentContainer& doc = Doc();
    const std::string id = doc.TakeNextID("PT");
    auto point = doc.gPoints.Add(id, x, y, z, ptype, "", "", 0, id);
    point->PLabel = DocumentQueries::NextLabel();
    doc.gLastLabel = point->PLabel;
    point->SetDrawMode(drawMode);
    return point;
}

void Link(Position& point, const std::string& figureID, int16_t geType, int16_t pos, int32_t cType) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = figureID;
    link->GEType = geType;
    link->Pos = pos;
    link->CType = cType;
    point.AddLinkObj(std::move(link));
    Doc().changed.Mark(&point);
}

void Unlink(Position& point, const std::string& figureID) {
    if (point.LinkNum < 1) return;
    // Link records count from 1, so the last one sits at LinkNum. Only that one is looked at; a
    // record of the figure further down stays.
    const auto last = point.LinkObjs(point.LinkNum);
    if (last && last->ID == figureID) {
        point.SetLinkObjs(point.LinkNum, nullptr);
        --point.LinkNum;
        Doc().changed.Mark(&point);
    }
}

void Mirror(Position& figurePoint, const Position& document) {
    figurePoint.ID = document.ID;
    figurePoint.CopyCoordinatesFrom(document);
    figurePoint.ptype = document.ptype;
    figurePoint.PLabel = document.PLabel;
}

// The copy has no document ID until Mirror gives it one.
std::shared_ptr<Position> CopyOf(const Position& p) {
    auto copy = std::make_shared<Position>();
    copy->CopyCoordinatesFrom(p);
    return copy;
}

}  // namespace ToolSupport

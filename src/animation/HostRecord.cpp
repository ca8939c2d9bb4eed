// Keeping and putting back what a point's host records of it.
#include "animation/HostRecord.h"

#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

using DocumentQueries::ElementWithID;
using Parameters = std::array<float, 3>;

// Reads and writes an entry's parameters, kind by kind.
Parameters Read(const CLine& line, int32_t k) { return {line.StruPercB(k), 0, 0}; }
// A circle's or arc's single parameter goes in the first slot. The two zeros only fill the array,
// and the matching Write never reads them.
Parameters Read(const CCircle& circle, int32_t k) { return {circle.StruAngle(k), 0, 0}; }
Parameters Read(const CArc& arc, int32_t k) { return {arc.StruAngle(k), 0, 0}; }
Parameters Read(const CRegion& region, int32_t k) {
    return {region.StruXScale(k), region.StruYScale(k), region.StruZScale(k)};
}
void Write(CLine& line, int32_t k, const Parameters& p) { line.SetStruPercB(k, p[0]); }
void Write(CCircle& circle, int32_t k, const Parameters& p) { circle.SetStruAngle(k, p[0]); }
void Write(CArc& arc, int32_t k, const Parameters& p) { arc.SetStruAngle(k, p[0]); }
void Write(CRegion& region, int32_t k, const Parameters& p) {
    region.SetStruXScale(k, p[0]);
    region.SetStruYScale(k, p[1]);
    region.SetStruZScale(k, p[2]);
}

// Calls visit(figure) with the figure of the ID, of whichever kind with lying points it is; nothing
// for no such figure.
template <class Visit>
void WithHost(const std::string& id, Visit&& visit) {
    // The first two characters of the ID pick the collection: "LN4" is looked up among the lines
    // only. An ID with another prefix, such as that of a function curve ("C2"), reaches no visit,
    // so its points get an empty record.
    const DocumentContainer& d = Doc();
    const auto visitFound = [&](const auto& figure) {
        if (figure) visit(figure);
    };
    const std::string tag = id.substr(0, 2);
    if (tag == "LN") visitFound(ElementWithID(d.gLines, id));
    if (tag == "CR") visitFound(ElementWithID(d.gCircles, id));
    if (tag == "AR") visitFound(ElementWithID(d.gArcs, id));
    if (tag == "RG") visitFound(ElementWithID(d.gRegions, id));
}

}  // namespace

// OfEach returns one record per point it is given, so front() exists even when p lies on nothing.
HostRecord HostRecord::Of(const Position& p) { return std::move(OfEach({&p}).front()); }

std::vector<HostRecord> HostRecord::OfEach(const std::vector<const Position*>& points) {
    std::vector<HostRecord> records(points.size());
    // The first position of each point lying on an object, by ID, and the hosts in their first order.
    std::unordered_map<std::string_view, size_t> first;
    first.reserve(points.size());
    // sameAs[i] is the position whose record point i shares: i itself, or the first position with
    // the same ID. For points A, B, A lying on objects it ends as 0, 1, 0.
    std::vector<size_t> sameAs(points.size());
    std::vector<std::string_view> hosts;
    std::unordered_set<std::string_view> seen;
    for (size_t i = 0; i < points.size(); ++i) {
        const Position& p = *points[i];
        sameAs[i] = i;
        if (p.ptype != PointKind::OnObject || p.ParentNum < 1) continue;
        const auto [at, added] = first.try_emplace(p.ID, i);
        if (!added) {
            sameAs[i] = at->second;
            continue;
        }
        // A host shared by several points is listed once, so its entries are walked once below.
        if (seen.insert(p.Parent(1)).second) hosts.push_back(p.Parent(1));
    }
    for (const std::string_view host : hosts) {
        WithHost(std::string(host), [&](const auto& figure) {
            for (int32_t k = 1; k <= figure->StruPNum; ++k) {
                const auto lying = figure->StruP(k);
                if (!lying) continue;
                const auto found = first.find(lying->ID);
                // Only the host named by the point's first parent counts; an entry naming the
                // point in some other listed host is passed over. A host may name the same point
                // at several k, and each gives an entry of its own.
                if (found == first.end() || points[found->second]->Parent(1) != host) continue;
                records[found->second].entries_.push_back({k, Read(*figure, k), lying->x, lying->y, lying->z});
            }
        });
    }
    for (size_t i = 0; i < points.size(); ++i) {
        HostRecord& record = records[i];
        // A repeat always refers to a smaller index, so the record copied here already has its IDs
        // filled in. Points with no entries keep empty IDs and stay Empty().
        if (sameAs[i] != i) {
            record = records[sameAs[i]];
        } else if (!record.entries_.empty()) {
            record.pointID_ = points[i]->ID;
            record.hostID_ = points[i]->Parent(1);
        }
    }
    return records;
}

// The result stays false unless the visit runs to its end: a host that is gone gives no visit, and
// a mismatch leaves the visit early.
bool HostRecord::PutBack() const {
    if (entries_.empty()) return false;
    bool held = false;
    WithHost(hostID_, [&](const auto& figure) {
        for (const Entry& e : entries_) {
            // All entries are checked before the first is written, so a host whose list was
            // shortened or reordered is left untouched instead of half restored. The return leaves
            // the lambda only.
            const auto lying = e.index <= figure->StruPNum ? figure->StruP(e.index) : nullptr;
            if (!lying || lying->ID != pointID_) return;
        }
        for (const Entry& e : entries_) {
            Write(*figure, e.index, e.parameters);
            figure->StruP(e.index)->SetCoordinates(e.x, e.y, e.z);
        }
        // Marked only once every entry has matched and been written, so a refused record leaves no
        // mark on the figure.
        Doc().changed.Mark(figure);
        held = true;
    });
    return held;
}

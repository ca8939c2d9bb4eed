// Writing the selection as records and pasting records as new objects.
#include "window/ClipboardRecords.h"

#include "animation/StepZeroWriting.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/FieldCursor.h"
#include "document/HoverReset.h"
#include "document/PointLabels.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"
#include "figures/DrawMode.h"
#include "window/PointLinks.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

namespace EditCommands {

namespace {

// Collects records, each object once, points before the figures that need them.
class CopyWriter {
public:
    // The insert comes last in the condition, so an ID the document lacks is not recorded as
    // written. For two lines sharing an end point, the second call finds the ID in written_ and
    // adds nothing.
    void Point(const std::string& id) {
        const auto& points = Doc().gPoints;
        if (id.empty() || !points.Contains(id) || !written_.insert(id).second) return;
        points_ += points.Item(id)->Save();
    }
    void PointOf(const std::shared_ptr<Position>& p) {
        if (p) Point(p->ID);
    }
    template <class Collection>
    void Figure(const Collection& document, const std::string& id, auto&& definingPoints) {
        // The ID comes from a selection copy, but the record is saved from the document's own
        // object; a selected ID the document lacks is passed over.
        if (!document.Contains(id) || !written_.insert(id).second) return;
        const auto figure = document.Item(id);
        definingPoints(*figure);
        figures_ += figure->Save();
    }
    std::string Text() const { return points_ + figures_; }

private:
    std::unordered_set<std::string> written_;
    std::string points_;
    std::string figures_;
};

using Records = std::vector<std::string_view>;

// Without a blank, find returns npos and the whole record is taken as the ID.
std::string_view IDOf(std::string_view record) { return record.substr(0, record.find(' ')); }

// These seven kinds match the fields of Counts. A kind added here also needs a count, a
// RemoveAfter in TakeBack and a TakeOffSelection in Paste, or a failed paste would leave its
// objects behind.
bool IsPastedKind(std::string_view tag) {
    return tag == "PT" || tag == "LN" || tag == "CR" || tag == "AR" || tag == "RG" || tag == "IL" || tag == "LO";
}

// The records Paste reads, points first; empty when the text holds none or repeats an ID.
Records PastedRecords(std::string_view text, std::unordered_set<std::string>& ids) {
    // The records are views, not copies, so the characters behind them must outlive the reading.
    Records points, figures;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        const std::string_view id = IDOf(record);
        if (!IsPastedKind(id.substr(0, 2))) continue;
        // Two records with the same ID would be renumbered to the same new ID, so the whole text
        // is refused instead of just the repeat.
        if (!ids.emplace(id).second) return {};
        (id.substr(0, 2) == "PT" ? points : figures).push_back(record);
    }
    points.insert(points.end(), figures.begin(), figures.end());
    return points;
}

// An object read with the selected look would appear selected although no selection set holds it.
// Positions count from 1: with 10 objects before and 13 now, items 11 to 13 are visited.
template <class Collection>
void TakeOffSelection(Collection& collection, long before) {
    for (long i = before + 1; i <= collection.count(); ++i) {
        const auto object = collection.Item(i);
        object->Selected = false;
        // Only the selected look is replaced; any other draw mode the object was read with stays.
        if (object->DrawMode == DrawMode::Selected) object->DrawMode = DrawMode::Own;
    }
}

struct Counts {
    long points, lines, circles, arcs, regions, interLines, loci;
};

Counts CountsNow() {
    const DocumentContainer& doc = Doc();
    return {doc.gPoints.count(),  doc.gLines.count(),       doc.gCircles.count(), doc.gArcs.count(),
            doc.gRegions.count(), doc.gIntersectionLines.count(), doc.gLoci.count()};
}

// Reads the records in paste mode; raises at the first record that cannot be read.
void ReadRecords(const Records& records, const ReadContext& context) {
    // The point reader renumbers a point's own ID in merge mode, which renumbers as paste does.
    ReadContext points = context;
    points.mode = ReadContext::Merge;
    for (const std::string_view record : records) {
        const RecordReaders::Kind* kind = RecordReaders::Find(IDOf(record).substr(0, 2));
        if (!kind) continue;
        FieldCursor fields(record);
        kind->read(fields, IDOf(record).substr(0, 2) == "PT" ? points : context);
    }
}

// Removing from the end keeps the earlier positions valid, and it relies on the readers appending
// new objects behind the old ones.
template <class Collection>
void RemoveAfter(Collection& collection, long count) {
    while (collection.count() > count) collection.Remove(collection.count());
}

// After a failed read the objects read so far go again; the counters return.
void TakeBack(const Counts& counts, int32_t idNum, const std::string& lastLabel) {
    // Figures go before the points they are built on, the reverse of the reading order.
    DocumentContainer& doc = Doc();
    RemoveAfter(doc.gLoci, counts.loci);
    RemoveAfter(doc.gIntersectionLines, counts.interLines);
    RemoveAfter(doc.gRegions, counts.regions);
    RemoveAfter(doc.gArcs, counts.arcs);
    RemoveAfter(doc.gCircles, counts.circles);
    RemoveAfter(doc.gLines, counts.lines);
    RemoveAfter(doc.gPoints, counts.points);
    // With the counter and label put back, a later paste starts from the same numbers and labels
    // as if this one had not been tried.
    doc.gIDNum = idNum;
    doc.gLastLabel = lastLabel;
}

}  // namespace

// The selection sets supply only the IDs. For points, lines, circles, arcs and polygons the
// defining points are written too, whether or not they are selected themselves, so the pasted
// figure can find them.
std::string CopyText() {
    StepZeroWriting stepZero;
    const DocumentContainer& doc = Doc();
    CopyWriter writer;
    for (const auto& p : doc.gSelPoints) writer.Point(p->ID);
    for (const auto& l : doc.gSelLines)
        writer.Figure(doc.gLines, l->ID, [&](const CLine& line) {
            writer.PointOf(line.pBegin);
            writer.PointOf(line.pEnd);
        });
    for (const auto& c : doc.gSelCircles)
        writer.Figure(doc.gCircles, c->ID, [&](const CCircle& circle) {
            // PointOf ignores null, so the points a circle does not use need no check here;
            // PCircleR3 is asked for only after HasPCircleR3.
            writer.PointOf(circle.StoredPCenter());
            writer.PointOf(circle.PCircleR);
            writer.PointOf(circle.PCircleR2);
            if (circle.HasPCircleR3()) writer.PointOf(circle.PCircleR3());
        });
    for (const auto& a : doc.gSelArcs)
        writer.Figure(doc.gArcs, a->ID, [&](const CArc& arc) {
            writer.PointOf(arc.pBegin);
            writer.PointOf(arc.StoredCenter());
            writer.PointOf(arc.pEnd);
            writer.PointOf(arc.pMid());
        });
    for (const auto& r : doc.gSelRegions)
        writer.Figure(doc.gRegions, r->ID, [&](const CRegion& region) {
            for (int32_t i = 1; i <= region.PTNum(); ++i) writer.PointOf(region.Points(i));
        });
    // Intersecting lines and loci name their surfaces, player and point, which a paste keeps.
    for (const auto& l : doc.gSelIntersectionLines) writer.Figure(doc.gIntersectionLines, l->ID, [](const CIntersectionLine&) {});
    for (const auto& l : doc.gSelLoci) writer.Figure(doc.gLoci, l->ID, [](const CLocus&) {});
    std::string text = writer.Text();
    // Called after the last Save, since the records have to be written while stepZero is in force.
    stepZero.Restore();
    return text;
}

// Reads the text as new objects beside the existing ones: collects the records, notes the counts,
// reads, then tidies what lies beyond those counts. It returns false with the document as it was
// when there is nothing to paste or a VbError stops the reading.
bool Paste(std::string_view text) {
    DocumentContainer& doc = Doc();
    std::unordered_set<std::string> own;
    const Records records = PastedRecords(text, own);
    if (records.empty()) return false;

    // The offset, label and counts must be taken before the first record is read, because TakeBack
    // restores exactly these values.
    const int32_t offset = doc.gIDNum;
    const std::string lastLabel = doc.gLastLabel;
    const Counts counts = CountsNow();
    ReadContext context;
    context.mode = ReadContext::Paste;
    context.offset = offset;
    context.own = &own;
    std::unordered_set<std::string> pasted;
    // Starting at offset keeps the ID counter from ever going down. If the renamed IDs are PT43
    // and LN47, highest ends at 47, which gIDNum takes once the paste has succeeded.
    int32_t highest = offset;
    try {
        // The renamed IDs are complete before any point's links are checked, so a link to an
        // object read later still counts as pasted.
        for (const std::string& id : own) {
            const std::string renamed = ReadContext::Renumbered(id, offset);
            pasted.insert(renamed);
            highest = std::max(highest, FieldCursor::ToInt32(std::string_view(renamed).substr(2)));
        }
        ReadRecords(records, context);
    } catch (const VbError&) {
        TakeBack(counts, offset, lastLabel);
        return false;
    }

    for (long i = counts.points + 1; i <= doc.gPoints.count(); ++i) {
        const auto point = doc.gPoints.Item(i);
        // Pasted points keep only the link records and children that name pasted objects.
        PointLinks::KeepNamed(*point, [&](const std::string& id) { return pasted.contains(id); });
        point->PLabel = DocumentQueries::NextLabel();
        // Stored inside the loop, so that the next NextLabel call sees the label just given.
        doc.gLastLabel = point->PLabel;
    }
    TakeOffSelection(doc.gPoints, counts.points);
    TakeOffSelection(doc.gLines, counts.lines);
    TakeOffSelection(doc.gCircles, counts.circles);
    TakeOffSelection(doc.gArcs, counts.arcs);
    TakeOffSelection(doc.gRegions, counts.regions);
    TakeOffSelection(doc.gIntersectionLines, counts.interLines);
    TakeOffSelection(doc.gLoci, counts.loci);
    DocumentQueries::ClearHover();  // copied under the pointer, pasted where it is not
    for (long i = counts.interLines + 1; i <= doc.gIntersectionLines.count(); ++i) doc.gIntersectionLines.Item(i)->InitLines();
    // Set before PushUndo, so the snapshot is taken with the counter already past the pasted
    // objects.
    doc.gIDNum = highest;
    DocumentIO::PushUndo();
    doc.Ui().RequestRedraw();
    return true;
}

}  // namespace EditCommands

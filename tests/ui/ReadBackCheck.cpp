// Reading the document's text back into a container of its own, as undo and as a file.
#include "ui/ReadBackCheck.h"

#include "animation/CPlayer.h"
#include "animation/PlayerSeek.h"
#include "animation/StepZeroWriting.h"
#include "common/NumberText.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentLookup.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "scene/SceneView.h"
#include "support/RecordDifference.h"
#include "ui/DocumentValues.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The text with its note records ordered as reading orders them: measurement notes first, then
// computed notes (kind 0), each in written order, in the places the note records take.
std::string MeasurementNotesFirst(std::string_view text) {
    std::vector<std::string> records, measurements, computed;
    std::vector<size_t> notePlaces;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        if (record.starts_with("NT")) {
            notePlaces.push_back(records.size());
            const size_t kind = record.find(' ') + 1;
            (record.substr(kind, 2) == "0 " ? computed : measurements).emplace_back(record);
        }
        records.emplace_back(record);
    }
    measurements.insert(measurements.end(), computed.begin(), computed.end());
    for (size_t i = 0; i < notePlaces.size(); ++i) records[notePlaces[i]] = measurements[i];
    std::string result;
    for (const std::string& record : records) result += record + ";;";
    return result;
}

// Reading puts computed notes after every measurement note, so a measurement made after a computed
// note reads back after it: note records are compared in that order.
std::string Differs(const std::string& written, const std::string& again, const char* how) {
    const std::string expected = MeasurementNotesFirst(written), found = MeasurementNotesFirst(again);
    return found == expected ? std::string() : std::string(how) + ": " + FirstDifference(expected, found);
}

// The text without its locus records: a locus still recording takes the steps played into its
// trace, which is what playing is for.
std::string WithoutLoci(std::string_view text) {
    std::string result;
    for (const std::string_view record : FieldCursor::SplitRecords(text))
        if (!record.starts_with("LO")) (result += record) += ";;";
    return result;
}

// The record of the object with this ID in the text, cut to 200 characters.
std::string Record(std::string_view text, const std::string& id) {
    for (const std::string_view record : FieldCursor::SplitRecords(text))
        if (record.starts_with(id + ' ')) return std::string(record.substr(0, 200));
    return {};
}

// A document of its own to read into, with the view intervals of the live one: opening a file or an
// undo step keeps the view, and the graphs are sampled within its intervals.
void Fresh(const SceneView& view) {
    Doc() = DocumentContainer();
    SceneView& own = *Doc().sceneView;
    own.gMinX = view.gMinX, own.gMaxX = view.gMaxX;
    own.gMinY = view.gMinY, own.gMaxY = view.gMaxY;
    own.gMinZ = view.gMinZ, own.gMaxZ = view.gMaxZ;
}

// The text read as an undo step reads it.
std::string AsUndo(const std::string& written, const SceneView& view) {
    Fresh(view);
    if (!DocumentIO::OpenUnRe(written)) return "the text does not read back: " + written.substr(0, 400);
    return Differs(written, DocumentIO::GetUndoVar(), "read back as undo");
}

// The text saved, opened, every player stepped once as its timer steps it, and saved again. With
// live values, the file opened shows them.
std::string AsFile(const std::string& written, const std::string& file, const DocumentValues* live,
                   const SceneView& view) {
    Fresh(view);
    std::string reason;
    if (!DocumentFileFormat::WriteFile(file, written, reason)) return "the file cannot be written: " + reason;
    if (DocumentIO::OpenFile(file) != DocumentIO::OpenResult::Opened) return "the file does not open as written";
    const std::string opened = DocumentIO::GetUndoVar();
    if (std::string fault = Differs(written, opened, "opened"); !fault.empty()) return fault;
    std::string id;
    if (live)
        if (std::string fault = live->Difference(DocumentValues::Now(), id); !fault.empty())
            return "opened, a value differs from the live document's: " + fault + "; written \"" + Record(written, id) +
                   "\"";
    for (const auto& player : Doc().gPlayers) player->Tick();
    return Differs(WithoutLoci(opened), WithoutLoci(DocumentIO::GetUndoVar()), "played one step");
}

// Whether the document stands as its text holds it: every player at step 0 (the text holds each
// parameter at its minimum) and nothing an animation moves away from its step 0, where writing puts
// it back (StepZeroWriting).
bool AsWritten() {
    for (const auto& player : Doc().gPlayers)
        if (player->Step != 0) return false;
    return !StepZeroWriting::Needed();
}

// The players standing off step 0, with their steps, sought to step 0 as a drag of the knob seeks.
std::vector<std::pair<std::shared_ptr<CPlayer>, int32_t>> SeekToStepZero() {
    std::vector<std::pair<std::shared_ptr<CPlayer>, int32_t>> sought;
    for (const auto& player : Doc().gPlayers)
        if (player->Step != 0) sought.emplace_back(player, player->Step);
    for (const auto& [player, step] : sought) PlayerSeek::Seek(*player, 0);
    return sought;
}

// The first animation standing off its step 0: its step, or the point it moves and where it stands
// against where step 0 puts it.
std::string OffStepZero() {
    const auto place = [](const Position& p, float x, float y, float z) {
        return p.ID + " at (" + NumberText::FormatSingle(p.x) + ", " + NumberText::FormatSingle(p.y) + ", " +
               NumberText::FormatSingle(p.z) + "), its start (" + NumberText::FormatSingle(x) + ", " +
               NumberText::FormatSingle(y) + ", " + NumberText::FormatSingle(z) + ")";
    };
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto a = player->anis(i);
            if (!a) continue;
            const std::string named =
                a->ID + " of kind " + std::to_string(a->AniType) + ", step " + std::to_string(a->Step);
            if (a->Kind() == AnimationKind::PointOnPath || a->Kind() == AnimationKind::Colouring) {
                if (!a->PathOrColourOffStepZero()) continue;
                const auto p = DocumentQueries::ElementWithID(Doc().gPoints, a->Para1);
                return named + (p ? ": " + place(*p, a->Start.InitX, a->Start.InitY, a->Start.InitZ) : std::string());
            }
            for (const CAnimation::CollectedPoint& c : a->Points) {
                const auto p = DocumentQueries::ElementWithID(Doc().gPoints, c.ID);
                if (p && (p->x != c.InitX || p->y != c.InitY || p->z != c.InitZ))
                    return named + ": " + place(*p, c.InitX, c.InitY, c.InitZ);
            }
            if (a->Step != 0 && !a->Points.empty()) return named;
        }
    return "none found";
}

// At step 0 the document writes the text it wrote before the seek, and nothing an animation moves
// stands off its step 0. Loci are left out: the steps back record their slots again.
std::string StandsAsWritten(const std::string& before) {
    const std::string now = DocumentIO::GetUndoVar();
    if (WithoutLoci(now) != WithoutLoci(before))
        return "sought to step 0, the document writes another text: " +
               FirstDifference(WithoutLoci(before), WithoutLoci(now));
    if (!AsWritten()) return "sought to step 0, an animation still stands off it: " + OffStepZero();
    return {};
}

// The live document, set aside while the text is read into a container of its own and put back by
// construction: a move assignment counts an edit in every collection, and the next push would make
// the dependency order anew instead of extending it.
class LiveAside {
public:
    LiveAside() : live_(std::move(Doc())) {}
    ~LiveAside() {
        std::destroy_at(&Doc());
        std::construct_at(&Doc(), std::move(live_));
    }
    LiveAside(const LiveAside&) = delete;
    LiveAside& operator=(const LiveAside&) = delete;
    const DocumentContainer& Live() const { return live_; }

private:
    DocumentContainer live_;
};

}  // namespace

// Between a tool's clicks the document holds a figure in the making, placed by the tool and derived
// only when the change is recorded: it is opened as a file once it stands as recorded.
std::string ReadBackCheck::Fault(const std::string& file, Values values,
                                 const std::unordered_set<std::string>& placedByTool, Players players) {
    std::string written = DocumentIO::GetUndoVar();
    const UndoStacks& undo = Doc().undo;
    const bool recorded = undo.gUndoNum() > 0 && undo.Current() == written;
    std::string fault;
    std::vector<std::pair<std::shared_ptr<CPlayer>, int32_t>> sought;
    if (players == Players::SoughtToStepZero) {
        sought = SeekToStepZero();
        if (!sought.empty()) {
            fault = StandsAsWritten(written);
            written = DocumentIO::GetUndoVar();
        }
    }
    std::optional<DocumentValues> shown;
    if (fault.empty() && recorded && values == Values::Compared && AsWritten()) {
        shown = DocumentValues::Now();
        shown->LeaveOut(placedByTool);
    }
    if (fault.empty()) {
        LiveAside aside;
        fault = AsUndo(written, *aside.Live().sceneView);
        if (fault.empty() && recorded)
            fault = AsFile(written, file, shown ? &*shown : nullptr, *aside.Live().sceneView);
    }
    for (const auto& [player, step] : sought) PlayerSeek::Seek(*player, step);
    return fault;
}

ReadBackCheck::AtStepZero ReadBackCheck::Take() {
    AtStepZero taken{DocumentValues::Now(), WithoutLoci(DocumentIO::GetUndoVar())};
    std::unordered_set<std::string> loci;
    for (const auto& locus : Doc().gLoci) loci.insert(locus->ID);
    taken.values.LeaveOut(loci);
    return taken;
}

std::string ReadBackCheck::RunChanged(const AtStepZero& before) {
    if (!AsWritten()) return "back at step 0, an animation still stands off it: " + OffStepZero();
    const std::string text = WithoutLoci(DocumentIO::GetUndoVar());
    if (text != before.text) return "the text written at step 0 changed: " + FirstDifference(before.text, text);
    std::string id;
    if (std::string fault = before.values.Difference(DocumentValues::Now(), id); !fault.empty())
        return "a value at step 0 changed: " + fault;
    return {};
}

ReadBackCheck::Traces ReadBackCheck::TracesNow() {
    Traces traces;
    for (const auto& locus : Doc().gLoci) {
        auto& held = traces[locus->ID];
        for (int32_t k = 0; k < int32_t(locus->Points.size()); ++k) {
            if (!locus->Held(k)) {
                held.emplace_back();
                continue;
            }
            const Position p = locus->Slot(k);
            held.emplace_back(std::array<float, 3>{p.x, p.y, p.z});
        }
    }
    return traces;
}

std::string ReadBackCheck::TracesChanged(const Traces& before) {
    const Traces now = TracesNow();
    const auto same = [](const std::array<float, 3>& a, const std::array<float, 3>& b) {
        for (size_t i = 0; i < 3; ++i)
            if (!(a[i] == b[i] || (std::isnan(a[i]) && std::isnan(b[i])))) return false;
        return true;
    };
    for (const auto& [locus, held] : before) {
        const auto found = now.find(locus);
        for (size_t k = 1; k < held.size(); ++k) {
            if (!held[k]) continue;
            if (found == now.end() || k >= found->second.size() || !found->second[k] || !same(*found->second[k], *held[k]))
                return locus + "'s slot " + std::to_string(k) + " changed";
        }
    }
    return {};
}

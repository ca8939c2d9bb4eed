// The three openers and the passes they read document text in.
#include "document/DocumentOpener.h"

#include "animation/LocusStart.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentPaths.h"
#include "document/DrawnSelection.h"
#include "document/FieldCursor.h"
#include "document/HoverReset.h"
#include "document/KeptDocument.h"
#include "document/PointLabels.h"
#include "document/ReadContext.h"
#include "document/RecordFailure.h"
#include "document/RecordReaders.h"
#include "document/RecordText.h"
#include "document/SceneModes.h"
#include "document/SelectAll.h"
#include "document/VariableNames.h"
#include "scene/SceneView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <unordered_set>
#include <vector>

namespace DocumentIO {

namespace {

using Records = std::vector<std::string_view>;

std::string_view FirstField(std::string_view record) { return record.substr(0, record.find(' ')); }

// The serial of a record's ID: every character after the two of its tag, as a Long.
int32_t SerialOf(std::string_view id) { return FieldCursor::ToInt32(id.substr(std::min<size_t>(2, id.size()))); }

// What reads the text: a file replaces the document, a snapshot restores an undo or redo step.
enum class Source { File, Snapshot };

// A 2D snapshot only lays the scene flat: no world rotation, neither by the angles nor by the
// trackball. The camera, the light and the axes style stay as the user left them.
void FlattenForSnapshot() {
    SceneView& view = *Doc().sceneView;
    view.gScene.RotRoll = view.gScene.RotPitch = view.gScene.RotYaw = 0;
    view.UseTrackball = false;
    Doc().view.gDimType = 1;
}

void ApplySceneMode(bool flat, Source source) {
    if (!flat)
        SceneModes::Mode3D();
    else if (source == Source::File)
        SceneModes::Mode2D();
    else
        FlattenForSnapshot();
}

void ApplyHeader(const FieldCursor& fields, Source source) {
    const auto isOne = [&](size_t position) { return FieldCursor::ToSingle(fields.At(position)) == 1; };
    ViewState& view = Doc().view;
    size_t flags = 3;
    if (fields.Size() == 6) {
        flags = 2;  // written without a scene mode: the scene stays as it is
    } else {
        ApplySceneMode(isOne(2), source);
    }
    view.gShowAxis = isOne(flags);
    view.gShowGrid = isOne(flags + 1);
    view.gSnap = isOne(flags + 2);
    view.gShowCoord = isOne(flags + 3);
}

// What failed, in words for the user: memory, or the error's own description.
std::string Described(const std::exception& error) {
    if (dynamic_cast<const std::bad_alloc*>(&error)) return "there is not enough memory";
    return error.what();
}

// Hands one record to its reader; a failure names the record and the field the reader stopped at
// (counted from 1, the ID being field 1).
void ReadRecord(const RecordReaders::Kind& kind, std::string_view record, const ReadContext& context) {
    FieldCursor fields(record);
    try {
        kind.read(fields, context);
    } catch (const std::exception& error) {
        const size_t field = std::min(std::max<size_t>(fields.Index(), 1), fields.Size());
        throw RecordFailure("the record " + RecordText::Shown(FirstField(record)) + " (field " + std::to_string(field) +
                            ") cannot be read: " + Described(error));
    }
}

// Reads one pass: every record whose kind is read in it, and the header for a reading that has one.
void ReadPass(const Records& records, RecordReaders::Pass pass, const ReadContext& context,
              std::optional<Source> header) {
    for (const std::string_view record : records) {
        const std::string_view tag = FirstField(record).substr(0, 2);
        if (header && pass == RecordReaders::MainPass && tag == "GL") {
            ApplyHeader(FieldCursor(record), *header);
            continue;
        }
        const RecordReaders::Kind* kind = RecordReaders::Find(tag);
        if (!kind || !(kind->passes & pass)) continue;
        ReadRecord(*kind, record, context);
    }
}

// The first pass: the largest serial of all records and every point.
void ReadPointsPass(const Records& records, const ReadContext& context, int32_t& maxSerial) {
    for (const std::string_view record : records) {
        const std::string_view id = FirstField(record);
        if (id != "GL") {
            try {
                maxSerial = std::max(maxSerial, SerialOf(id));
            } catch (const std::exception& error) {
                throw RecordFailure("the record " + RecordText::Shown(id) + " has no ID: " + Described(error));
            }
        }
        const RecordReaders::Kind* kind = RecordReaders::Find(id.substr(0, 2));
        if (!kind || !(kind->passes & RecordReaders::PointsPass)) continue;
        ReadRecord(*kind, record, context);
    }
}

// A description as a clause that a message goes on after: without the period it may end with.
std::string Clause(std::string text) {
    while (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Reads every pass after the points': the main pass, then the computed notes and the players' other
// animations once every value they may use exists.
void ReadPasses(const Records& records, const ReadContext& context, std::optional<Source> header) {
    ReadPass(records, RecordReaders::MainPass, context, header);
    ReadContext later = context;
    later.pass = 2;
    ReadPass(records, RecordReaders::NotesPass, later, std::nullopt);
    ReadPass(records, RecordReaders::PlayersPass, later, std::nullopt);
}

// Runs a reading; what made it fail, or nothing when it succeeded. No exception leaves it.
template <class Reading>
std::optional<std::string> Failure(Reading&& reading) {
    try {
        reading();
        return std::nullopt;
    } catch (const RecordFailure& failure) {
        return Clause(failure.what());
    } catch (const std::exception& error) {
        return Clause(Described(error));
    } catch (...) {
        return std::string("an unknown error occurred");
    }
}

struct Counts {
    long points, lines, circles, arcs, regions, surfaces, texts, curves, notes, fans, ribbons, spheres, surRots, stretchs, players;
    long interLines = 0, loci = 0;
};

Counts CountsNow() {
    const DocumentContainer& doc = Doc();
    return {doc.gPoints.count(), doc.gLines.count(), doc.gCircles.count(),
            doc.gArcs.count(),   doc.gRegions.count(), doc.gSurfaces.count(), doc.gTexts.count(),
            doc.gFunCurves.count(), doc.gNotes.count(), doc.gSectorSurfaces.count(), doc.gRibbonSurfaces.count(), doc.gSpheres.count(),
            doc.gRotationSurfaces.count(), doc.gExtrudedSurfaces.count(), doc.gPlayers.count(),
            doc.gIntersectionLines.count(), doc.gLoci.count()};
}


// Objects read drawn selected join the selection as the selection tool adds them, so that what is
// drawn selected is what the selection holds.
template <class Collection>
void SelectFrom(const Collection& collection, long after, Collection& selection) {
    for (long i = after + 1; i <= collection.count(); ++i) {
        const auto object = collection.Item(i);
        if (DrawnSelection::Of(*object)) DocumentQueries::Select(selection, *object);
    }
}

void SelectRead(const Counts& before) {
    DocumentContainer& doc = Doc();
    SelectFrom(doc.gPoints, before.points, doc.gSelPoints);
    SelectFrom(doc.gLines, before.lines, doc.gSelLines);
    SelectFrom(doc.gCircles, before.circles, doc.gSelCircles);
    SelectFrom(doc.gArcs, before.arcs, doc.gSelArcs);
    SelectFrom(doc.gRegions, before.regions, doc.gSelRegions);
    SelectFrom(doc.gSurfaces, before.surfaces, doc.gSelSurfaces);
    SelectFrom(doc.gTexts, before.texts, doc.gSelTexts);
    SelectFrom(doc.gNotes, before.notes, doc.gSelNotes);
    SelectFrom(doc.gFunCurves, before.curves, doc.gSelFunCurves);
    SelectFrom(doc.gSectorSurfaces, before.fans, doc.gSelSectorSurfaces);
    SelectFrom(doc.gRibbonSurfaces, before.ribbons, doc.gSelRibbonSurfaces);
    SelectFrom(doc.gSpheres, before.spheres, doc.gSelSpheres);
    SelectFrom(doc.gRotationSurfaces, before.surRots, doc.gSelRotationSurfaces);
    SelectFrom(doc.gExtrudedSurfaces, before.stretchs, doc.gSelExtrudedSurfaces);
    SelectFrom(doc.gIntersectionLines, before.interLines, doc.gSelIntersectionLines);
    SelectFrom(doc.gLoci, before.loci, doc.gSelLoci);
    // A selected player's copy holds its animations as they were read.
    for (long i = before.players + 1; i <= doc.gPlayers.count(); ++i) {
        const auto player = doc.gPlayers.Item(i);
        if (!player->Selected || doc.gSelPlayers.Contains(player->ID)) continue;
        std::vector<std::shared_ptr<CAnimation>> animations{nullptr};
        for (int32_t j = 1; j <= player->AniNum; ++j) animations.push_back(player->anis(j));
        doc.gSelPlayers.Add(player->ID, player->Status, player->PosX, player->PosY, player->AniRunMode,
                             player->AniNum, animations, player->ID);
    }
}

// What no record holds is derived from what it is built on, parents first, once every record is
// read: curves and graphs see the values of notes and players, swept surfaces the sectors and ribbons
// that may follow them, intersecting lines every surface they cross. A file has everything built on
// others placed again, so that it opens as the program would have written it (and as undo and redo
// then give it back); a snapshot or a merge keeps the places written, so a text reads back to itself.
// A cycle in the records is broken at the objects whose IDs this returns.
std::vector<std::string> DeriveRead(bool everything) {
    DerivationOrder& order = DerivationOrder::OfDocument();
    order.MarkStale();
    if (everything)
        order.RederiveAll(false);
    else
        order.RederiveUnwritten();
    // What was read may hold markers of curves it did not bring.
    Doc().gFunCurves.analysed.unchecked = true;
    return order.CycleBreaks();
}

void TellCycles(const std::vector<std::string>& breaks) {
    for (const std::string& id : breaks)
        Ui().MsgBox("Objects of this document are built on one another in a cycle through " + id +
                        ". The cycle is broken there.",
                    UserInterface::Exclamation, "Note");
}

// Reads the text into the document in place of its objects: all or nothing. On a failure the
// document is put back as it was and the failure returned. Only a file sets the last label. settle
// is the reading's last step, as OpenUnRe says.
std::optional<std::string> ReadReplacing(std::string_view text, Source source, std::vector<std::string>& cycles,
                                         std::vector<VariableNames::Renaming>& renamings,
                                         std::vector<std::string>* told = nullptr,
                                         const std::unordered_set<std::string>* unselected = nullptr,
                                         const std::function<void()>& settle = {}) {
    DocumentContainer& doc = Doc();
    KeptDocument kept(KeptDocument::Objects::Taken);
    std::optional<std::string> failure = Failure([&] {
        const Records records = FieldCursor::SplitRecords(text);
        ReadContext context;
        context.kept = told;
        int32_t maxSerial = 0;
        ReadPointsPass(records, context, maxSerial);
        if (source == Source::File) doc.gLastLabel = DocumentQueries::LastLabelOf(doc.gPoints);
        doc.gIDNum = maxSerial;
        ReadPasses(records, context, source);
        if (source == Source::File) renamings = VariableNames::RenameTaken({});
        cycles = DeriveRead(source == Source::File);
        LocusStart::FromStepZero();
        if (unselected) DrawnSelection::LeaveUnselected(*unselected);
        SelectRead(Counts{});
        DocumentQueries::ClearHover();  // no pointer is over what was just read
        // The snapshot writer lets go of the old objects, so that their memory is freed with them.
        doc.snapshotWriter.ForgetObjects();
        if (settle) settle();
    });
    if (failure) {
        kept.Restore();
        return failure;
    }
    kept.Release();
    return failure;
}

// Merged points whose labels the document had before are labelled anew, and the last label moves
// past every merged one, so that later points do not repeat them either.
void RelabelMerged(long pointsBefore, std::unordered_set<std::string> used) {
    DocumentContainer& doc = Doc();
    if (doc.gLastLabel.empty()) doc.gLastLabel = "0";
    for (long i = pointsBefore + 1; i <= doc.gPoints.count(); ++i) {
        const auto point = doc.gPoints.Item(i);
        if (point->PLabel.empty()) continue;
        while (used.count(point->PLabel) != 0) {
            point->PLabel = DocumentQueries::NextLabel();
            doc.gLastLabel = point->PLabel;
        }
        used.insert(point->PLabel);
    }
    for (long i = pointsBefore + 1; i <= doc.gPoints.count(); ++i) {
        const std::string& label = doc.gPoints.Item(i)->PLabel;
        if (!label.empty()) doc.gLastLabel = DocumentQueries::MaxLabel(doc.gLastLabel, label);
    }
}

// Adds the text's objects to the document and records them as one undo step: all or nothing, as
// ReadReplacing.
std::optional<std::string> ReadMerged(std::string_view text, std::vector<std::string>& cycles,
                                      std::vector<VariableNames::Renaming>& renamings, std::vector<std::string>& told) {
    DocumentContainer& doc = Doc();
    KeptDocument kept(KeptDocument::Objects::Copied);
    std::optional<std::string> failure = Failure([&] {
        const Records records = FieldCursor::SplitRecords(text);
        std::unordered_set<std::string> own;
        for (const std::string_view record : records)
            if (FirstField(record) != "GL") own.emplace(FirstField(record));
        std::unordered_set<std::string> labels;
        for (const auto& point : doc.gPoints)
            if (!point->PLabel.empty()) labels.insert(point->PLabel);

        const Counts before = CountsNow();
        ReadContext context;
        context.mode = ReadContext::Merge;
        context.offset = doc.gIDNum;
        context.own = &own;
        context.kept = &told;
        int32_t maxSerial = 0;
        ReadPointsPass(records, context, maxSerial);
        const int64_t last = int64_t{context.offset} + std::max(maxSerial, 0);
        doc.gIDNum = static_cast<int32_t>(std::min<int64_t>(last, std::numeric_limits<int32_t>::max()));
        ReadPasses(records, context, std::nullopt);
        RelabelMerged(before.points, std::move(labels));
        renamings = VariableNames::RenameTaken(
            {before.notes, before.players, before.curves, before.surfaces, before.surRots, before.stretchs});
        // The notes stand as a reading of the whole document's text puts them.
        doc.gNotes.ComputedLast();
        cycles = DeriveRead(false);
        LocusStart::FromStepZero(before.loci);
        SelectRead(before);
        DocumentQueries::ClearHover();
        RecordStep();
    });
    if (failure)
        kept.Restore();
    else
        kept.Release();
    return failure;
}

// What the readers kept other than the file holds, in one box.
void TellKept(const std::string& path, const std::vector<std::string>& told) {
    if (told.empty()) return;
    std::string text = "The file \"" + path + "\" was read with changes:";
    for (const std::string& sentence : told) text += "\n" + sentence;
    Ui().MsgBox(text, UserInterface::Exclamation, "Note");
}

// The variables a file named twice: the second of each was renamed, the expressions name the first.
void TellRepeatedNames(const std::string& path, const std::vector<VariableNames::Renaming>& renamings) {
    std::string told;
    for (const VariableNames::Renaming& r : renamings)
        if (r.repeated) told += "\n" + r.from + ": the second is now " + r.to + ".";
    if (told.empty()) return;
    Ui().MsgBox("The file \"" + path + "\" names two variables alike; expressions use the first of each." + told,
                UserInterface::Exclamation, "Note");
}

void TellFailure(const std::string& path, const std::string& failure) {
    Ui().MsgBox("The file \"" + path + "\" cannot be opened: " + failure + ". The document is left as it was.",
                UserInterface::Exclamation, "Note");
}

// A file whose length word disagrees with the bytes it holds: the complete records present are
// read, and the user is told what was kept.
// A file that replaced the document is not tied to it then, so that Save does not replace the file.
void TellShortfall(const std::string& path, const DocumentFileFormat::Lengths& lengths, size_t records, bool replaced) {
    const qint64 difference = lengths.held - lengths.stated;
    const std::string bytes = std::to_string(difference < 0 ? -difference : difference);
    const std::string count = std::to_string(records);
    const std::string what =
        difference < 0 ? " holds " + bytes + " bytes fewer than its header says: the " + count +
                             " complete records before its end were read."
                       : " holds " + bytes + " bytes more than its header says: they were not read, the " + count +
                             " records the header covers were.";
    Ui().MsgBox("The file \"" + path + "\"" + what +
                    (replaced ? " The document is not tied to the file, so Save asks for a name." : ""),
                UserInterface::Exclamation, "Note");
}

// The records of a file's text and what the reading passes over in them: records of a kind no
// reader knows, counted by their tag.
struct FileRecords {
    Records records;
    std::map<std::string, long> unknown;
};

FileRecords Inspect(std::string_view text) {
    FileRecords file{FieldCursor::SplitRecords(text), {}};
    for (const std::string_view record : file.records) {
        const std::string_view tag = FirstField(record).substr(0, 2);
        if (!record.empty() && tag != "GL" && !RecordReaders::Find(tag)) ++file.unknown[std::string(tag)];
    }
    return file;
}

// What a file's records lack to be a document, or nothing: one complete record, the header among them.
std::optional<std::string> Missing(const Records& records) {
    if (records.empty()) return "it holds no complete record (a record ends with \";;\")";
    const bool header = std::any_of(records.begin(), records.end(),
                                    [](std::string_view record) { return FirstField(record).substr(0, 2) == "GL"; });
    if (!header) return "it holds no header record (\"GL\")";
    return std::nullopt;
}

// Records of kinds this program does not know are passed over; the user is told how many of which.
// A document that replaced the document from such a file is not tied to it, so that Save does not
// replace the file without them (told here unless the shortfall said so already).
void TellSkipped(const std::string& path, const std::map<std::string, long>& unknown, bool replaced, bool untiedTold) {
    long total = 0;
    std::string kinds;
    for (const auto& [tag, count] : unknown) {
        total += count;
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " \"" + RecordText::Shown(tag) + "\"";
    }
    Ui().MsgBox("The file \"" + path + "\" holds " + std::to_string(total) +
                    (total == 1 ? " record" : " records") + " of a kind this program does not know (" + kinds + "): " +
                    (total == 1 ? "it was" : "they were") + (replaced ? " skipped." : " not merged.") +
                    (replaced && !untiedTold ? " The document is not tied to the file, so Save asks for a name." : ""),
                UserInterface::Exclamation, "Note");
}

// The file's text, or empty after telling the user why there is none; resolved names the file read.
// A text without one complete record or without its header is none.
std::string ReadFileText(const std::string& path, DocumentFileFormat::Lengths& lengths, std::string& resolved) {
    std::string text;
    if (path.empty()) return text;  // a cancelled dialog: nothing to tell
    resolved = DocumentPaths::Resolve(path);
    DocumentFileFormat::ReadStatus status;
    try {
        status = DocumentFileFormat::ReadFile(resolved, text, &lengths);
    } catch (const std::bad_alloc&) {
        TellFailure(path, "there is not enough memory to read it");
        return {};
    }
    if (status == DocumentFileFormat::ReadStatus::CannotOpen) {
        Ui().MsgBox("The file \"" + path + "\" cannot be opened.", UserInterface::Exclamation, "Note");
        return {};
    }
    std::optional<std::string> missing;
    if (status == DocumentFileFormat::ReadStatus::NotADocument)
        missing = "it does not begin as a document file does";
    else if (text.empty() && lengths.held != lengths.stated)
        missing = "its header gives " + std::to_string(lengths.stated) + " bytes, it holds " +
                  std::to_string(lengths.held) + " and no complete record";
    else
        missing = Missing(FieldCursor::SplitRecords(text));
    if (missing) {
        TellFailure(path, *missing);
        return {};
    }
    return text;
}

// Tells what a reading that succeeded met (cycles broken, values kept, names repeated, a length that
// disagrees, records skipped); whether the file was read whole.
bool TellRead(const std::string& path, const DocumentFileFormat::Lengths& lengths, std::string_view text,
              const std::vector<std::string>& cycles, const std::vector<std::string>& told,
              const std::vector<VariableNames::Renaming>& renamings, bool replaced) {
    TellCycles(cycles);
    TellKept(path, told);
    TellRepeatedNames(path, renamings);
    const FileRecords file = Inspect(text);
    const bool shortfall = lengths.held != lengths.stated;
    if (shortfall) TellShortfall(path, lengths, file.records.size(), replaced);
    if (!file.unknown.empty()) TellSkipped(path, file.unknown, replaced, replaced && shortfall);
    return !shortfall && file.unknown.empty();
}

// Whether a file's text is read whole, so that the document read from it is tied to the file: its
// length as its header says, and no record of a kind no reader knows.
bool ReadWhole(const DocumentFileFormat::Lengths& lengths, std::string_view text) {
    return lengths.held == lengths.stated && Inspect(text).unknown.empty();
}

}  // namespace

OpenResult OpenFile(const std::string& path) {
    DocumentContainer& doc = Doc();
    DocumentFileFormat::Lengths lengths;
    std::string resolved;
    const std::string text = ReadFileText(path, lengths, resolved);
    if (text.empty()) return OpenResult::Unchanged;
    const bool whole = ReadWhole(lengths, text);
    std::vector<std::string> cycles, told;
    std::vector<VariableNames::Renaming> renamings;
    // The document read becomes the base of undo and is tied to its file in the step that replaces
    // the old one: what may run out of memory first, then what cannot fail. Saving then writes the
    // file that was read, never a new one named in another case.
    std::string tied = whole ? resolved : std::string();
    const auto tie = [&] {
        RecordBase();
        doc.files.path.swap(tied);
        // A renamed variable is a change the file does not hold yet.
        doc.files.modified = !whole || !renamings.empty();
    };
    if (const auto failure = ReadReplacing(text, Source::File, cycles, renamings, &told, nullptr, tie)) {
        TellFailure(path, *failure);
        return OpenResult::Unchanged;
    }
    ShowUndoState();
    TellRead(path, lengths, text, cycles, told, renamings, true);
    doc.Ui().RequestRedraw();
    return whole ? OpenResult::Opened : OpenResult::Incomplete;
}

OpenResult OpenModel(const std::string& path, bool redraw) {
    DocumentContainer& doc = Doc();
    DocumentFileFormat::Lengths lengths;
    std::string resolved;
    const std::string text = ReadFileText(path, lengths, resolved);
    if (text.empty()) return OpenResult::Unchanged;
    std::vector<std::string> cycles, told;
    std::vector<VariableNames::Renaming> renamings;
    if (const auto failure = ReadMerged(text, cycles, renamings, told)) {
        TellFailure(path, *failure);
        return OpenResult::Unchanged;
    }
    ShowUndoState();
    const bool complete = TellRead(path, lengths, text, cycles, told, renamings, false);
    if (redraw) doc.Ui().RequestRedraw();
    return complete ? OpenResult::Opened : OpenResult::Incomplete;
}

bool OpenUnRe(std::string_view text, std::string* failure, const std::unordered_set<std::string>* unselected,
              const std::function<void()>& settle) {
    std::vector<std::string> cycles;
    std::vector<VariableNames::Renaming> renamings;
    const auto failed = ReadReplacing(text, Source::Snapshot, cycles, renamings, nullptr, unselected, settle);
    if (failed && failure) *failure = *failed;
    Ui().RequestRedraw();
    return !failed;
}

}  // namespace DocumentIO

// The three openers and the passes they read document text in.
#include "document/DocumentOpener.h"

#include "animation/AnimationSweep.h"
#include "animation/LocusStart.h"
#include "document/CycleCut.h"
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
#include "document/ReadingAccount.h"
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

// The header's fields: its ID, the version, the scene mode, and four flags.
constexpr size_t kHeaderFields = 7;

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
void ReadRecord(const RecordReaders::Kind& kind, std::string_view record, const ReadContext& reading) {
    FieldCursor fields(record);
    ReadContext context = reading;
    context.self = FirstField(record);
    try {
        kind.read(fields, context);
        // What a record holds past its kind's last field is not read: often the next record, run on.
        if (fields.Left() > 0) context.Account(ReadingAccount::Kind::FieldsPastLast);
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

// The IDs of the records, the header's aside.
std::unordered_set<std::string> OwnIDs(const Records& records) {
    std::unordered_set<std::string> ids;
    ids.reserve(records.size());
    for (const std::string_view record : records)
        if (FirstField(record) != "GL") ids.emplace(FirstField(record));
    return ids;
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
    later.account = nullptr;  // the first pass accounted for every record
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
    for (long i = before.players + 1; i <= doc.gPlayers.count(); ++i)
        if (const auto player = doc.gPlayers.Item(i); player->Selected) DocumentQueries::Select(doc.gSelPlayers, *player);
}

// The objects a merge added to the collections the dependency order holds: those past the counts
// before it.
std::vector<const void*> Added(const Counts& before) {
    const DocumentContainer& doc = Doc();
    std::vector<const void*> added;
    const auto from = [&](const auto& collection, long after) {
        for (long i = after + 1; i <= collection.count(); ++i) added.push_back(collection.Item(i).get());
    };
    from(doc.gNotes, before.notes);
    from(doc.gPoints, before.points);
    from(doc.gLines, before.lines);
    from(doc.gCircles, before.circles);
    from(doc.gArcs, before.arcs);
    from(doc.gRegions, before.regions);
    from(doc.gFunCurves, before.curves);
    from(doc.gSurfaces, before.surfaces);
    from(doc.gSectorSurfaces, before.fans);
    from(doc.gRibbonSurfaces, before.ribbons);
    from(doc.gSpheres, before.spheres);
    from(doc.gRotationSurfaces, before.surRots);
    from(doc.gExtrudedSurfaces, before.stretchs);
    from(doc.gIntersectionLines, before.interLines);
    return added;
}

// What no record holds is derived from what it is built on, parents first, once every record is
// read: curves and graphs see the values of notes and players, swept surfaces the sectors and ribbons
// that may follow them, intersecting lines every surface they cross. A file and an undo step have
// everything built on others placed again, so that they open as the program would have written them,
// the one as the other; a merge places what it added as a file of it opens (added), so the merged
// document saved opens as it stood.
// A cycle in the records is broken at the objects whose IDs this returns; a reading that tells it
// (cut) also drops one of its references there and derives the document again without it, so that
// what is written afterwards holds no cycle and opens where it stands.
std::vector<std::string> DeriveRead(bool everything, bool cut, const std::vector<const void*>& added = {}) {
    DerivationOrder& order = DerivationOrder::OfDocument();
    order.MarkStale();
    const auto derive = [&] {
        if (everything) return order.RederiveAll(false);
        order.RederiveUnwritten();
        order.RederiveAsOpened(added, false);
    };
    derive();
    std::vector<std::string> breaks = order.CycleBreaks();
    if (cut && !breaks.empty()) {
        for (const auto& cycle : order.CycleLinks()) CycleCut::Cut(cycle);
        order.ReferencesChanged();
        derive();
    }
    // What was read may hold markers of curves it did not bring.
    Doc().gFunCurves.analysed.unchecked = true;
    return breaks;
}

// Reads the text into the document in place of its objects: all or nothing. On a failure the
// document is put back as it was and the failure returned. Only a file sets the last label. settle
// is the reading's last step, as OpenUnRe says.
std::optional<std::string> ReadReplacing(std::string_view text, Source source, std::vector<std::string>& cycles,
                                         std::vector<VariableNames::Renaming>& renamings,
                                         ReadingAccount* account = nullptr,
                                         const std::unordered_set<std::string>* unselected = nullptr,
                                         const std::function<void()>& settle = {}) {
    DocumentContainer& doc = Doc();
    KeptDocument kept(KeptDocument::Objects::Taken);
    std::optional<std::string> failure = Failure([&] {
        const Records records = FieldCursor::SplitRecords(text);
        ReadContext context;
        context.account = account;
        std::optional<RecordIDs> ids;
        if (account) context.records = &ids.emplace(records);
        int32_t maxSerial = 0;
        ReadPointsPass(records, context, maxSerial);
        if (source == Source::File) doc.gLastLabel = DocumentQueries::LastLabelOf(doc.gPoints);
        doc.gIDNum = maxSerial;
        ReadPasses(records, context, source);
        if (source == Source::File) renamings = VariableNames::RenameTaken({});
        // An undo step is the text a file would hold, and reads as a file opens: everything built on
        // others placed again from what the text holds.
        cycles = DeriveRead(true, account != nullptr);
        // The players collected their points as the records were read; the reading then placed the
        // points again (a point on a circle from its angle), so they collect them where they now stand.
        AnimationSweep::CollectAsRead();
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
// ReadReplacing. settle runs once the text is read, before the step is recorded.
std::optional<std::string> ReadMerged(std::string_view text, std::vector<std::string>& cycles,
                                      std::vector<VariableNames::Renaming>& renamings, ReadingAccount& account,
                                      const std::function<void()>& settle) {
    DocumentContainer& doc = Doc();
    KeptDocument kept(KeptDocument::Objects::Copied);
    std::optional<std::string> failure = Failure([&] {
        const Records records = FieldCursor::SplitRecords(text);
        const std::unordered_set<std::string> own = OwnIDs(records);
        std::unordered_set<std::string> labels;
        for (const auto& point : doc.gPoints)
            if (!point->PLabel.empty()) labels.insert(point->PLabel);

        const Counts before = CountsNow();
        ReadContext context;
        context.mode = ReadContext::Merge;
        context.offset = doc.gIDNum;
        context.own = &own;
        context.account = &account;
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
        cycles = DeriveRead(false, true, Added(before));
        LocusStart::FromStepZero(before.loci);
        SelectRead(before);
        DocumentQueries::ClearHover();
        settle();
        RecordStep();
    });
    if (failure)
        kept.Restore();
    else
        kept.Release();
    return failure;
}

void TellFailure(const std::string& path, const std::string& failure) {
    Ui().MsgBox("The file \"" + path + "\" cannot be opened: " + failure + ". The document is left as it was.",
                UserInterface::Exclamation, "Note");
}

// A file whose length word disagrees with the bytes it holds: the complete records present are read.
std::string Shortfall(const DocumentFileFormat::Lengths& lengths, size_t records) {
    const qint64 difference = lengths.held - lengths.stated;
    const std::string bytes = std::to_string(difference < 0 ? -difference : difference);
    const std::string count = std::to_string(records);
    return difference < 0 ? "It holds " + bytes + " bytes fewer than its header says: the " + count +
                                " complete records before its end were read."
                          : "It holds " + bytes + " bytes more than its header says: they were not read, the " +
                                count + " records the header covers were.";
}

// Records of kinds this program does not know are passed over, told by kind with their counts.
std::string Skipped(const std::map<std::string, long>& unknown, bool replaced) {
    long total = 0;
    std::string kinds;
    for (const auto& [tag, count] : unknown) {
        total += count;
        kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + " \"" + RecordText::Shown(tag) + "\"";
    }
    return std::to_string(total) + (total == 1 ? " record" : " records") + " of a kind this program does not know (" +
           kinds + "): " + (total == 1 ? "it was" : "they were") + (replaced ? " skipped." : " not merged.");
}

// What the file's text holds that no reader takes: the header's fields past its last (the next
// record run on), text after the last ";;", records of kinds no reader knows.
void AccountForRecords(std::string_view text, const Records& records, ReadingAccount& account, bool replaced) {
    std::map<std::string, long> unknown;
    for (const std::string_view record : records) {
        const std::string_view tag = FirstField(record).substr(0, 2);
        if (tag == "GL") {
            if (FieldCursor(record).Size() > kHeaderFields) account.Add(ReadingAccount::Kind::FieldsPastLast);
        } else if (!record.empty() && !RecordReaders::Find(tag)) {
            ++unknown[std::string(tag)];
        }
    }
    const size_t last = text.rfind(";;");
    const std::string_view after = text.substr(last == std::string_view::npos ? 0 : last + 2);
    if (after.find_first_not_of(" \t\r\n") != std::string_view::npos) account.Add(ReadingAccount::Kind::TextAfterLast);
    if (!unknown.empty()) account.Tell(Skipped(unknown, replaced));
}

// Adds to the account what the opener met once the readers were done: a length that disagrees,
// cycles broken, variables the text named twice.
void AccountForReading(const DocumentFileFormat::Lengths& lengths, const DocumentFileFormat::Decoding& decoding,
                       std::string_view text, const std::vector<std::string>& cycles,
                       const std::vector<VariableNames::Renaming>& renamings, bool replaced, ReadingAccount& account) {
    account.Add(ReadingAccount::Kind::FallbackEncoding, decoding.fallbackFields);
    const Records records = FieldCursor::SplitRecords(text);
    AccountForRecords(text, records, account, replaced);
    if (lengths.held != lengths.stated) account.Tell(Shortfall(lengths, records.size()));
    for (const std::string& id : cycles)
        account.Tell("Objects are built on one another in a cycle through " + id + ": the cycle is broken there.");
    for (const VariableNames::Renaming& r : renamings)
        if (r.repeated)
            account.Tell("Two variables are named " + r.from + ": the second is now " + r.to +
                         ", expressions use the first.");
}

// The one message of a reading whose account is not empty, or nothing. A document that replaced the
// document from such a file is not tied to it, so that Save does not write over the file what was read.
std::string AccountMessage(const std::string& path, const ReadingAccount& account, bool replaced) {
    if (account.Empty()) return {};
    return "The file \"" + path + "\" was " + (replaced ? "read" : "merged") + " with changes:\n" + account.Lines() +
           (replaced ? "\nThe document is not tied to the file, so Save asks for a name." : "");
}

// Shows the account's message once the reading is done. The reading stays done whatever showing it
// meets: memory that runs out there tells the short form, or nothing when that fails too.
void TellAccount(const std::string& message, bool replaced) {
    if (message.empty()) return;
    try {
        Ui().MsgBox(message, UserInterface::Exclamation, "Note");
    } catch (const std::exception&) {
        try {
            Ui().MsgBox(replaced ? "The file was read with changes: the document is not tied to it."
                                 : "The file was merged with changes.",
                        UserInterface::Exclamation, "Note");
        } catch (const std::exception&) {
            // the document stays as the reading left it, untied when it was read with changes
        }
    }
}

// What a file's records lack to be a document, or nothing: one complete record, the header among them.
std::optional<std::string> Missing(const Records& records) {
    if (records.empty()) return "it holds no complete record (a record ends with \";;\")";
    const bool header = std::any_of(records.begin(), records.end(),
                                    [](std::string_view record) { return FirstField(record).substr(0, 2) == "GL"; });
    if (!header) return "it holds no header record (\"GL\")";
    return std::nullopt;
}

// The file's text, or empty after telling the user why there is none; resolved names the file read.
// A text without one complete record or without its header is none.
std::string ReadFileText(const std::string& path, DocumentFileFormat::Lengths& lengths,
                         DocumentFileFormat::Decoding& decoding, std::string& resolved) {
    std::string text;
    if (path.empty()) return text;  // a cancelled dialog: nothing to tell
    resolved = DocumentPaths::Resolve(path);
    DocumentFileFormat::ReadStatus status;
    try {
        status = DocumentFileFormat::ReadFile(resolved, text, &lengths, &decoding);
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

}  // namespace

OpenResult OpenFile(const std::string& path) {
    DocumentContainer& doc = Doc();
    DocumentFileFormat::Lengths lengths;
    DocumentFileFormat::Decoding decoding;
    std::string resolved;
    const std::string text = ReadFileText(path, lengths, decoding, resolved);
    if (text.empty()) return OpenResult::Unchanged;
    std::vector<std::string> cycles;
    std::vector<VariableNames::Renaming> renamings;
    ReadingAccount account;
    // The document read becomes the base of undo and is tied to its file in the step that replaces
    // the old one: what may run out of memory first (the account and its message, the base), then what
    // cannot fail. Saving then writes the file that was read, never a new one named in another case.
    bool asWritten = false;
    std::string tied, message;
    const auto tie = [&] {
        AccountForReading(lengths, decoding, text, cycles, renamings, true, account);
        message = AccountMessage(path, account, true);
        asWritten = account.Empty();
        if (asWritten) tied = resolved;
        RecordBase();
        doc.files.path.swap(tied);
        doc.files.modified = !asWritten;
    };
    if (const auto failure = ReadReplacing(text, Source::File, cycles, renamings, &account, nullptr, tie)) {
        TellFailure(path, *failure);
        return OpenResult::Unchanged;
    }
    ShowUndoState();
    TellAccount(message, true);
    doc.Ui().RequestRedraw();
    return asWritten ? OpenResult::Opened : OpenResult::Incomplete;
}

OpenResult OpenModel(const std::string& path, bool redraw) {
    DocumentContainer& doc = Doc();
    DocumentFileFormat::Lengths lengths;
    DocumentFileFormat::Decoding decoding;
    std::string resolved;
    const std::string text = ReadFileText(path, lengths, decoding, resolved);
    if (text.empty()) return OpenResult::Unchanged;
    std::vector<std::string> cycles;
    std::vector<VariableNames::Renaming> renamings;
    ReadingAccount account;
    // The account and its message are made before the merge's step is recorded, so that memory that
    // runs out there leaves the document as it was, never merged with a failure told.
    std::string message;
    const auto settle = [&] {
        AccountForReading(lengths, decoding, text, cycles, renamings, false, account);
        message = AccountMessage(path, account, false);
    };
    if (const auto failure = ReadMerged(text, cycles, renamings, account, settle)) {
        TellFailure(path, *failure);
        return OpenResult::Unchanged;
    }
    ShowUndoState();
    TellAccount(message, false);
    if (redraw) doc.Ui().RequestRedraw();
    return account.Empty() ? OpenResult::Opened : OpenResult::Incomplete;
}

bool OpenUnRe(std::string_view text, std::string* failure, const std::unordered_set<std::string>* unselected,
              const std::function<void()>& settle) {
    // A snapshot is this program's own text: its reading keeps no account.
    std::vector<std::string> cycles;
    std::vector<VariableNames::Renaming> renamings;
    const auto failed = ReadReplacing(text, Source::Snapshot, cycles, renamings, nullptr, unselected, settle);
    if (failed && failure) *failure = *failed;
    Ui().RequestRedraw();
    return !failed;
}

}  // namespace DocumentIO

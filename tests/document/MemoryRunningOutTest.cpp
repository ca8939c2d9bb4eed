// Memory that runs out at any allocation of an Open, a merge, an Undo, a Redo or a Save: each ends
// either whole (the new document tied as the reading decides, the merged objects with their one undo
// step, the stacks moved with the document, the file written and tied) or with the document, its file,
// its modified mark and its undo stacks as they were. Never the new objects under the old file name,
// never stacks that disagree with the document, never a temporary file left beside the document.
// Start, Tick and Save of a player of every kind of animation end whole or change nothing, and never
// abort: what writing puts at step 0 is put back whatever runs out.
#include "animation/CPlayer.h"
#include "animation/CLocus.h"
#include "annotations/NoteKind.h"
#include "derived/CRibbonSurface.h"
#include "derived/CSectorSurface.h"
#include "derived/CSphere.h"
#include "document/AllocationLimit.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "support/RecordingUserInterface.h"
#include "tools/SelectTestSupport.h"
#include "window/DeleteCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <vector>

namespace {

using DocumentIO::GetUndoVar;

std::string LoosePoint(const std::string& id, const std::string& x) {
    return id + " " + x + " 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

const std::string kHeader = "GL Ver3.00 1 1 0 0 0;;";

// What the document and its history are after an operation.
struct HistoryState {
    std::string text;
    std::string path;
    bool modified;
    size_t undo, redo;
    bool currentIsText;  // the undo stack's current snapshot is the document

    static HistoryState Now() {
        const DocumentContainer& doc = Doc();
        const std::string text = GetUndoVar();
        return {text,
                doc.files.path,
                doc.files.modified,
                doc.undo.gUndoNum(),
                doc.undo.gRedoNum(),
                doc.undo.gUndoNum() > 0 && doc.undo.Current() == text};
    }
    bool operator==(const HistoryState&) const = default;

    // How it differs from the state before and from the one of a whole run, in a few words.
    std::string Differences(const HistoryState& before, const HistoryState& whole) const {
        const auto of = [&](const auto& value, const auto& beforeValue, const auto& wholeValue) {
            return value == beforeValue ? std::string("as before") : value == wholeValue ? "as whole" : "neither";
        };
        return "text " + of(text, before.text, whole.text) + ", path " + of(path, before.path, whole.path) +
               ", modified " + of(modified, before.modified, whole.modified) + ", undo " + std::to_string(undo) +
               ", redo " + std::to_string(redo) + (currentIsText ? "" : ", the current snapshot is not the document");
    }
};

// Records messages, and counts the message boxes asked for before it records one: memory that runs
// out while the box itself is made is the message's own failure.
class CountingUserInterface : public RecordingUserInterface {
public:
    Answer MsgBox(const std::string& prompt, int style, const std::string& title) override {
        ++asked;
        return RecordingUserInterface::MsgBox(prompt, style, title);
    }
    size_t asked = 0;
};

class MemoryRunningOut : public testing::Test {
protected:
    void SetUp() override {
        pathA_ = Write("a.qzl", kHeader + LoosePoint("PT0001", "5") + LoosePoint("PT0002", "6"));
        start_ = pathA_;
    }

    static std::string ModelText() {
        return kHeader + LoosePoint("PT0001", "1") + LoosePoint("PT0002", "3") +
               "LN0003 PT0001 PT0002 @@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
    }

    std::string Write(const char* name, const std::string& text) const {
        const std::string path = dir_.filePath(name).toStdString();
        std::string reason;
        EXPECT_TRUE(DocumentFileFormat::WriteFile(path, text, reason)) << reason;
        return path;
    }

    // The start document (A unless a test chose another) opened from its file and changed twice: two
    // steps to undo, and marked modified. From start-up each time, as a variable renamed takes its name
    // from the counter the last document left.
    void OpenA() {
        Doc().Reset();
        ASSERT_EQ(DocumentIO::OpenFile(start_), DocumentIO::OpenResult::Opened);
        for (float x : {7.0f, 8.0f}) {
            auto point = Doc().gPoints.Item("PT0001");
            point->x = x;
            Doc().changed.Mark(point);
            DocumentIO::PushUndo();
        }
    }

    // Runs the operation from the state prepare leaves, once without a limit and then with each of
    // its allocations refused in turn, alone and with every one after it; after each it must have ended whole (as without a limit, with
    // no failure, and with its messages unless a message box itself ran out) or left everything as it
    // was, saying so, and left no temporary file. What ended otherwise is returned, one line for each.
    std::string Failures(const std::function<void()>& prepare, const std::function<void()>& operation,
                         const std::function<void(const HistoryState& before, const HistoryState& now)>& check = {}) {
        prepare();
        ui_.messages.clear();
        const HistoryState before = HistoryState::Now();
        long allocations = 0;
        {
            AllocationLimit counting(AllocationLimit::Counted{0});
            operation();
            allocations = counting.Made();
        }
        const HistoryState whole = HistoryState::Now();
        const std::vector<RecordingUserInterface::Message> wholeMessages = ui_.messages;
        EXPECT_NE(whole, before);
        EXPECT_TRUE(whole.currentIsText);
        if (check) check(before, whole);
        EXPECT_GT(allocations, 0);
        std::string failures;
        using Refusing = AllocationLimit::Refusing;
        for (long refused = 1; refused <= allocations; ++refused)
            for (const Refusing refusing : {Refusing::One, Refusing::Onwards})
                failures += Refused(prepare, operation, check, {refused, refusing}, allocations, before, whole, wholeMessages);
        return failures;
    }

    // One run of Failures with the allocations counted refused: what ended otherwise, one line each.
    std::string Refused(const std::function<void()>& prepare, const std::function<void()>& operation,
                        const std::function<void(const HistoryState& before, const HistoryState& now)>& check,
                        AllocationLimit::Counted counted, long allocations, const HistoryState& before,
                        const HistoryState& whole, const std::vector<RecordingUserInterface::Message>& wholeMessages) {
        prepare();
        ui_.messages.clear();
        ui_.asked = 0;
        bool escaped = false;
        try {
            AllocationLimit limit(counted);
            operation();
        } catch (const std::bad_alloc&) {
            escaped = true;  // what a window's last-resort catch tells
        }
        const HistoryState now = HistoryState::Now();
        const bool onwards = counted.refusing == AllocationLimit::Refusing::Onwards;
        const std::string at = "allocation " + std::to_string(counted.refused) + (onwards ? " on" : "") + " of " +
                               std::to_string(allocations) + ": ";
        std::string failures;
        if (now != before && now != whole) failures += at + now.Differences(before, whole) + "\n";
        // With no memory left from the refusal on, no word can be said.
        if (now == before && !escaped && ui_.messages.empty() && !onwards) failures += at + "refused without a word\n";
        const bool messageFailed = ui_.asked > ui_.messages.size();
        if (now == whole && now != before && escaped) failures += at + "done, yet failed\n";
        if (now == whole && now != before && !escaped && !messageFailed && !SamePrompts(ui_.messages, wholeMessages))
            failures += at + "done with other messages than without a limit\n";
        if (const QStringList left = Temporaries(); !left.isEmpty()) {
            failures += at + "left " + left.join(", ").toStdString() + "\n";
            for (const QString& name : left) QDir(dir_.path()).remove(name);  // each refusal on its own
        }
        if (check) check(before, now);
        if (!NextPushRecordsTheDocument()) failures += at + "the next change is recorded wrong\n";
        return failures;
    }

    // Whether a change made now is recorded as the document stands: what a refusal kept of what it
    // wrote for the snapshots must not reach the next one.
    static bool NextPushRecordsTheDocument() {
        const auto point = Doc().gPoints.Item(1);
        point->x += 1;
        Doc().changed.Mark(point);
        DocumentIO::PushUndo();
        return Doc().undo.Current() == GetUndoVar();
    }

    static bool SamePrompts(const std::vector<RecordingUserInterface::Message>& a,
                            const std::vector<RecordingUserInterface::Message>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return x.prompt == y.prompt; });
    }

    // The temporary files a save leaves in the folder.
    QStringList Temporaries() const {
        return QDir(dir_.path()).entryList({".nelvora-*"}, QDir::Files | QDir::Hidden);
    }

    QTemporaryDir dir_;
    CountingUserInterface ui_;
    std::string pathA_;
    std::string start_;
};

// Opening a file: read whole it is tied to the file; with a variable named twice or a record of an
// unknown kind it is marked changed and not tied. Either way, never are its objects left
// under A's name with A's undo steps.
TEST_F(MemoryRunningOut, AnOpenEndsWholeOrLeavesTheDocumentWithItsFile) {
    struct Case {
        const char* name;
        std::string text;
        bool tied, modified;
    };
    const std::string notes = "NT0004 1 10 50 2 VAR03 @PT0001@ @PT0002@ @@ 0 0;;"
                              "NT0005 1 10 45 2 var03 @PT0002@ @PT0001@ @@ 0 0;;";
    const Case cases[] = {
        {"a document read whole", ModelText(), true, false},
        {"a document naming a variable twice", ModelText() + notes, false, true},
        {"a document with a record of an unknown kind", ModelText() + "ZZ0009 1 2 3;;", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("opened.qzl", c.text);
        const auto openA = [&] { OpenA(); };
        const auto open = [&] { DocumentIO::OpenFile(path); };
        const auto check = [&](const HistoryState& before, const HistoryState& now) {
            if (now.text != before.text) {
                EXPECT_NE(now.path, pathA_) << "the new objects under the old file's name";
            }
        };
        EXPECT_EQ(Failures(openA, open, check), "");
        openA();
        open();
        EXPECT_EQ(Doc().files.path, c.tied ? path : "");
        EXPECT_EQ(Doc().files.modified, c.modified);
        EXPECT_EQ(Doc().undo.gUndoNum(), 1u);
        EXPECT_EQ(Doc().undo.gRedoNum(), 0u);
    }
}

// A merge adds the model's objects with exactly one step to undo and its account's one message, or
// nothing: never the objects with a failure told.
TEST_F(MemoryRunningOut, AMergeKeepsItsObjectsOnlyWithTheirUndoStep) {
    struct Case {
        const char* name;
        std::string text;
        size_t messages;
    };
    const Case cases[] = {
        {"a model read whole", ModelText(), 0},
        {"a model with a record of an unknown kind", ModelText() + "ZZ0009 1 2 3;;", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("model.qzl", c.text);
        const auto openA = [&] { OpenA(); };
        const auto merge = [&] { DocumentIO::OpenModel(path, false); };
        EXPECT_EQ(Failures(openA, merge), "");
        openA();
        ui_.messages.clear();
        merge();
        EXPECT_EQ(ui_.messages.size(), c.messages);
        EXPECT_EQ(Doc().gPoints.count(), 4);
        EXPECT_EQ(Doc().files.path, pathA_);
        EXPECT_EQ(Doc().undo.gUndoNum(), 4u);
        ASSERT_TRUE(DocumentIO::Undo());
        EXPECT_EQ(Doc().gPoints.count(), 2);
    }
}

// The check of a step: a document restored has the stacks moved by it.
std::function<void(const HistoryState&, const HistoryState&)> Stepped(long undo, long redo) {
    return [=](const HistoryState& before, const HistoryState& now) {
        if (now.text == before.text) return;
        EXPECT_EQ(static_cast<long>(now.undo), static_cast<long>(before.undo) + undo);
        EXPECT_EQ(static_cast<long>(now.redo), static_cast<long>(before.redo) + redo);
    };
}

// Undo and Redo move the stacks with the document they restore, or neither.
TEST_F(MemoryRunningOut, UndoAndRedoMoveTheStacksOnlyWithTheDocument) {
    const auto openA = [&] { OpenA(); };
    const auto openAUndone = [&] {
        OpenA();
        ASSERT_TRUE(DocumentIO::Undo());
    };
    const auto undo = [] { DocumentIO::Undo(); };
    const auto redo = [] { DocumentIO::Redo(); };
    EXPECT_EQ(Failures(openA, undo, Stepped(-1, 1)), "") << "Undo";
    EXPECT_EQ(Failures(openAUndone, redo, Stepped(1, -1)), "") << "Redo";
}

// A new document: segment AB (LN0003) with PT0004 lying on it at a quarter, and C (PT0005) at (0, 3).
void SegmentWithALyingPointAndC() {
    using namespace ToolTest;
    Doc().Reset();
    AddPoint("PT0001", 0, 0);
    AddPoint("PT0002", 4, 0);
    AddLine("LN0003", "PT0001", "PT0002");
    SelectTest::AddOnLine("PT0004", "LN0003", 0.25f);
    AddPoint("PT0005", 0, 3);
}

// A stopped player AC0008 of four steps a run, run 400 times.
std::shared_ptr<CPlayer> AddPlayerOfFourSteps() {
    const auto player = Doc().gPlayers.Add("AC0008", PlayerStatus::Stopped, 5, 80,
                                           static_cast<int32_t>(RunMode::NormalRepeat), 0, {}, "AC0008");
    player->Steps = 4;
    player->RunTimes = 400;
    return player;
}

// A segment with a point lying on it, moved by a translation; another segment and its begin point
// coloured; a locus of the lying point: their player run three steps, and the document saved by the
// program as it stands mid-run.
void SaveAnimatedDocument(const std::string& path) {
    using namespace ToolTest;
    SegmentWithALyingPointAndC();
    AddPoint("PT0006", 2, 4);
    AddLine("LN0007", "PT0005", "PT0006");
    const auto player = AddPlayerOfFourSteps();
    const auto animate = [&](const std::string& id, AnimationKind kind, std::vector<std::string> objects, float to) {
        auto a = std::make_shared<CAnimation>();
        a->ID = id;
        a->ACID = player->ID;
        a->AniType = static_cast<int32_t>(kind);
        a->TimeTo = 1;
        a->RangeTo1 = to;
        a->Steps = player->Steps;
        a->Para2 = std::move(objects);
        player->AppendAnimation(a);
        a->Init();
    };
    animate("AN0009", AnimationKind::Translation, {"LN0003"}, 2);
    animate("AN0010", AnimationKind::Colouring, {"LN0007", "PT0005"}, 255);
    Doc().gLoci.Add("LO0011", 0, 0, {}, "PT0004", "AC0008", 0, 0, "", "LO0011")->ACID = "AC0008";
    Bump("LO0011");
    for (int step = 0; step < 3; ++step) player->Step1();
    ASSERT_TRUE(DocumentIO::SaveFile(path));
}

// Every operation that reads or writes a document holding a player with a translation and a
// colouring, a locus and a lying point, the document opened from the file the program saved (which
// opens with no message, tied) and changed twice. Opened or merged again, read whole or with an
// account to show; saved under a longer name than its own.
TEST_F(MemoryRunningOut, EveryOperationOnADocumentWithAPlayerEndsWholeOrChangesNothing) {
    using Check = std::function<void(const HistoryState&, const HistoryState&)>;
    const std::string animated = dir_.filePath("animated.qzl").toStdString();
    SaveAnimatedDocument(animated);
    start_ = animated;
    const std::string copy = Write("copy.qzl", GetUndoVar());
    const std::string withAccount = Write("with an account.qzl", GetUndoVar() + "ZZ0099 1 2 3;;");
    const std::string model = Write("model.qzl", ModelText());
    const std::string saved = dir_.filePath("saved under a name longer than the document's.qzl").toStdString();

    const auto opened = [&] { OpenA(); };
    const auto undone = [&] {
        OpenA();
        ASSERT_TRUE(DocumentIO::Undo());
    };
    const auto savedNot = [&] {
        OpenA();
        QFile::remove(QString::fromStdString(saved));
    };
    // A Save that wrote the file has tied the document to it; one that did not left no file.
    const Check savedIfTied = [&](const HistoryState&, const HistoryState& now) {
        EXPECT_EQ(QFile::exists(QString::fromStdString(saved)), now.path == saved) << now.path;
    };
    const Check notUnderItsName = [&](const HistoryState& before, const HistoryState& now) {
        if (now.text != before.text) {
            EXPECT_NE(now.path, animated) << "the new objects under the old file's name";
        }
    };
    const struct {
        const char* name;
        std::function<void()> prepare, operation;
        Check check;
    } cases[] = {
        {"Open", opened, [&] { DocumentIO::OpenFile(copy); }, notUnderItsName},
        {"Open with an account", opened, [&] { DocumentIO::OpenFile(withAccount); }, notUnderItsName},
        {"Merge", opened, [&] { DocumentIO::OpenModel(copy, false); }, Stepped(1, 0)},
        {"Merge with an account", opened, [&] { DocumentIO::OpenModel(withAccount, false); }, Stepped(1, 0)},
        {"Merge of a model without a player", opened, [&] { DocumentIO::OpenModel(model, false); }, Stepped(1, 0)},
        {"Undo", opened, [] { DocumentIO::Undo(); }, Stepped(-1, 1)},
        {"Redo", undone, [] { DocumentIO::Redo(); }, Stepped(1, -1)},
        {"Save", savedNot, [&] { DocumentIO::SaveFile(saved); }, savedIfTied},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Failures(c.prepare, c.operation, c.check), "");
    }
}

// The kinds of animation a player runs, one document each.
enum class Animated { Translation, Rotation, Scaling, Colouring, PointOnPath, PointOffItsHost, Parameter, Locus, Surfaces };

// A segment AB with a point lying on it, a circle about C through B with a point D on it, and a
// player of four steps running one animation of the kind on them; the locus traces the lying point
// while the segment is translated, and so do a sector (apex the lying point, base the triangle ABC), a
// ribbon (between ABC and the triangle of the lying point, B and C) and a sphere (about the lying point
// through C) follow it.
std::shared_ptr<CPlayer> BuildAnimated(Animated kind) {
    using namespace ToolTest;
    SegmentWithALyingPointAndC();
    AddCircle("CR0006", "PT0005", "PT0002");
    SelectTest::AddOnCircle("PT0007", "CR0006", 1.0f);
    const auto player = AddPlayerOfFourSteps();
    auto a = std::make_shared<CAnimation>();
    a->ID = "AN0009";
    a->ACID = player->ID;
    a->TimeTo = 1;
    a->Steps = player->Steps;
    a->Para2 = {"LN0003"};
    switch (kind) {
        case Animated::Translation:
        case Animated::Locus:
        case Animated::Surfaces:
            a->AniType = static_cast<int32_t>(AnimationKind::Translation);
            a->RangeTo1 = 2;
            a->RangeTo2 = 1;
            break;
        case Animated::Rotation:
            a->AniType = static_cast<int32_t>(AnimationKind::Rotation);
            a->Para1 = "PT0005";
            a->RangeTo1 = 1.5f;
            break;
        case Animated::Scaling:
            a->AniType = static_cast<int32_t>(AnimationKind::Scaling);
            a->RangeFrom1 = 1;
            a->RangeTo1 = 2;
            break;
        case Animated::Colouring:
            a->AniType = static_cast<int32_t>(AnimationKind::Colouring);
            a->Para2 = {"LN0003", "PT0001", "CR0006"};
            a->RangeFrom1 = 255;
            a->RangeTo1 = 0xFF0000;
            break;
        case Animated::PointOnPath:
            a->AniType = static_cast<int32_t>(AnimationKind::PointOnPath);
            a->Para1 = "PT0007";
            a->Para2 = {"CR0006"};
            break;
        case Animated::PointOffItsHost:
            a->AniType = static_cast<int32_t>(AnimationKind::PointOnPath);
            a->Para1 = "PT0004";
            a->Para2 = {"CR0006"};
            break;
        case Animated::Parameter:
            a->AniType = static_cast<int32_t>(AnimationKind::Parameter);
            a->Para1 = "t";
            a->Para2.clear();
            a->RangeTo1 = 5;
            break;
    }
    player->AppendAnimation(a);
    a->Init();
    if (kind == Animated::Locus) {
        Doc().gLoci.Add("LO0010", 0, 0, {}, "PT0004", "AC0008", 0, 0, "", "LO0010")->ACID = "AC0008";
        Bump("LO0010");
    }
    if (kind == Animated::Surfaces) {
        AddRegion("RG0010", {"PT0001", "PT0002", "PT0005"});
        AddRegion("RG0011", {"PT0004", "PT0002", "PT0005"});
        Doc().gSectorSurfaces.Add("FA0012", 0, 0.3f, "PT0004", "RG0010", "FA0012")->InitPos();
        Doc().gRibbonSurfaces.Add("RB0013", 0, 0.3f, "RG0010", "RG0011", "RB0013")->InitPos();
        AddSphere("SP0014", "PT0004", "PT0005");
    }
    DocumentIO::ResetUndo();
    return player;
}

// Everything a player's run moves, as it stands (not as written): the points' places and colours,
// the figures' colours, the steps, a parameter's value, the loci's steps and places, whether the
// player runs; with the text, its file and modified mark.
struct PlayingState {
    std::vector<double> values;
    bool running;
    std::string text, path;
    bool modified;

    static PlayingState Of(const CPlayer& player) {
        const DocumentContainer& doc = Doc();
        std::vector<double> values;
        for (const auto& p : doc.gPoints) values.insert(values.end(), {p->x, p->y, p->z, double(p->ForeColor)});
        for (const auto& line : doc.gLines)
            values.insert(values.end(), {double(line->ForeColor), line->pBegin->x, line->pEnd->x, line->pEnd->y});
        for (const auto& circle : doc.gCircles) values.insert(values.end(), {double(circle->ForeColor), circle->R()});
        const auto corners = [&](const std::vector<TranslucentLook::Corner>& all) {
            for (const auto& c : all) values.insert(values.end(), c.begin(), c.end());
        };
        for (const auto& sector : doc.gSectorSurfaces) corners(sector->DrawingNow().corners);
        for (const auto& ribbon : doc.gRibbonSurfaces) corners(ribbon->DrawingNow().corners);
        for (const auto& sphere : doc.gSpheres) {
            corners(sphere->DrawingNow().grid);
            values.push_back(sphere->R);
        }
        values.push_back(player.Step);
        for (int32_t i = 1; i <= player.AniNum; ++i)
            values.insert(values.end(), {double(player.anis(i)->Step), player.anis(i)->RangeTo2});
        for (const auto& locus : doc.gLoci) {
            values.push_back(locus->PTNum);
            for (const auto& slot : locus->Points)
                if (slot) values.insert(values.end(), {slot->x, slot->y, slot->z});
        }
        const bool running = player.Running();
        return {values, running, GetUndoVar(), doc.files.path, doc.files.modified};
    }
    bool operator==(const PlayingState&) const = default;
};

// Whether every record of the text is as in before or as in whole: a tick refused midway may have
// moved the points and not yet traced them.
bool EachRecordAsBeforeOrWhole(const std::string& text, const std::string& before, const std::string& whole) {
    const auto records = [](const std::string& t) { return QString::fromStdString(t).split(";;"); };
    const QStringList now = records(text), a = records(before), b = records(whole);
    if (now.size() != a.size() || now.size() != b.size()) return false;
    for (qsizetype i = 0; i < now.size(); ++i)
        if (now[i] != a[i] && now[i] != b[i]) return false;
    return true;
}

// Timers register only under an application; this one lives for the test that needs it.
class WithApplication {
public:
    WithApplication() {
        if (!QCoreApplication::instance()) app_.emplace(argc_, argv_);
    }
    ~WithApplication() { Doc().Reset(); }

private:
    int argc_ = 1;
    char name_[16] = "document_tests";
    char* argv_[2] = {name_, nullptr};
    std::optional<QCoreApplication> app_;
};

// A player's Start, one Tick and a Save off step 0, with each of their allocations refused in turn,
// for every kind of animation: a refused Start leaves the player stopped as it was; a Tick lets
// nothing out and leaves each record of the step-0 text as before or as after a whole tick; a
// refused Save leaves everything as it was, places and steps included, with no file and no
// temporary file. Allocations inside the writing at step 0 are refused too, before and after the
// text is made (with a locus, inside the tick as well), one alone and every one from it on: what puts
// the places back while the failure unwinds allocates nothing.
TEST_F(MemoryRunningOut, APlayersStartTickAndSaveEndWholeOrChangeNothing) {
    const WithApplication application;
    const std::string saved = dir_.filePath("played.qzl").toStdString();
    const struct {
        const char* name;
        Animated kind;
    } kinds[] = {
        {"translation", Animated::Translation}, {"rotation", Animated::Rotation},
        {"scaling", Animated::Scaling},         {"colouring", Animated::Colouring},
        {"point on a path", Animated::PointOnPath}, {"parameter", Animated::Parameter},
        {"locus", Animated::Locus},             {"surfaces on a moved point", Animated::Surfaces},
    };
    enum class Phase { Start, Tick, Save };
    for (const auto& k : kinds) {
        for (const Phase phase : {Phase::Start, Phase::Tick, Phase::Save}) {
            SCOPED_TRACE(std::string(k.name) +
                         (phase == Phase::Start ? ", Start" : phase == Phase::Tick ? ", Tick" : ", Save"));
            std::shared_ptr<CPlayer> player;
            const auto prepare = [&] {
                QFile::remove(QString::fromStdString(saved));
                player = BuildAnimated(k.kind);
                if (phase == Phase::Start) return;
                player->Start();
                if (phase == Phase::Save) player->Tick();
            };
            const auto operation = [&] {
                if (phase == Phase::Start) player->Start();
                if (phase == Phase::Tick) player->Tick();
                if (phase == Phase::Save) DocumentIO::SaveFile(saved);
            };
            prepare();
            const PlayingState before = PlayingState::Of(*player);
            long allocations = 0;
            {
                AllocationLimit counting(AllocationLimit::Counted{0});
                operation();
                allocations = counting.Made();
            }
            const PlayingState whole = PlayingState::Of(*player);
            EXPECT_GT(allocations, 0);
            if (phase == Phase::Start) {
                EXPECT_TRUE(whole.running);
            }
            if (phase == Phase::Save) {
                EXPECT_EQ(whole.values, before.values) << "a Save moves nothing";
                EXPECT_EQ(whole.path, saved);
            }
            std::string failures;
            using Refusing = AllocationLimit::Refusing;
            for (long refused = 1; refused <= allocations; ++refused) {
                for (const Refusing refusing : {Refusing::One, Refusing::Onwards}) {
                    prepare();
                    ui_.messages.clear();
                    bool escaped = false;
                    try {
                        AllocationLimit limit(AllocationLimit::Counted{refused, refusing});
                        operation();
                    } catch (const std::bad_alloc&) {
                        escaped = true;
                    }
                    const PlayingState now = PlayingState::Of(*player);
                    const std::string at = "allocation " + std::to_string(refused) +
                                           (refusing == Refusing::Onwards ? " on" : "") + " of " +
                                           std::to_string(allocations) + ": ";
                    if (phase == Phase::Tick) {
                        if (escaped) failures += at + "out of the tick\n";
                        if (!EachRecordAsBeforeOrWhole(now.text, before.text, whole.text))
                            failures += at + "a record neither as before nor as after a whole tick\n";
                    } else if (now != before && now != whole) {
                        failures += at + "neither as before nor whole\n";
                    } else if (now == before && !escaped && ui_.messages.empty() && refusing == Refusing::One) {
                        failures += at + "refused without a word\n";  // with none left, no word can be said
                    }
                    if (phase == Phase::Save && now.values != before.values) failures += at + "the places moved\n";
                    if (phase == Phase::Save && QFile::exists(QString::fromStdString(saved)) != (now.path == saved))
                        failures += at + "a file without the document tied to it\n";
                    if (const QStringList left = Temporaries(); !left.isEmpty()) {
                        failures += at + "left " + left.join(", ").toStdString() + "\n";
                        for (const QString& name : left) QDir(dir_.path()).remove(name);
                    }
                }
            }
            EXPECT_EQ(failures, "");
        }
    }
}


// What stands in the document beyond its text: the places and colours of the points, the figures'
// own points, the notes' values, the outlines of sectors and ribbons, the players' steps and whether
// they run, every animation's step and collected points, the loci's slots.
std::vector<double> LiveState() {
    const DocumentContainer& doc = Doc();
    std::vector<double> values;
    for (const auto& p : doc.gPoints) values.insert(values.end(), {p->x, p->y, p->z, double(p->ForeColor)});
    for (const auto& line : doc.gLines)
        values.insert(values.end(), {line->pBegin->x, line->pBegin->y, line->pEnd->x, line->pEnd->y});
    for (const auto& note : doc.gNotes) values.push_back(note->Value);
    const auto corners = [&](const std::vector<TranslucentLook::Corner>& all) {
        for (const auto& c : all) values.insert(values.end(), c.begin(), c.end());
    };
    for (const auto& sector : doc.gSectorSurfaces) corners(sector->DrawingNow().corners);
    for (const auto& ribbon : doc.gRibbonSurfaces) corners(ribbon->DrawingNow().corners);
    for (const auto& player : doc.gPlayers) {
        values.insert(values.end(), {double(player->Step), double(player->Running()), double(player->AniNum)});
        for (int32_t i = 1; i <= player->AniNum; ++i) {
            const auto a = player->anis(i);
            values.insert(values.end(), {double(a->Step), double(a->Points.size())});
            for (const auto& c : a->Points) values.insert(values.end(), {c.InitX, c.InitY, c.InitZ});
        }
    }
    for (const auto& locus : doc.gLoci) {
        values.push_back(locus->PTNum);
        for (const auto& slot : locus->Points)
            if (slot) values.insert(values.end(), {slot->x, slot->y, slot->z});
    }
    return values;
}

// The IDs an animation collects that name no point of the document.
std::string CollectedButGone() {
    std::string gone;
    for (const auto& player : Doc().gPlayers)
        for (int32_t i = 1; i <= player->AniNum; ++i)
            for (const auto& c : player->anis(i)->Points)
                if (!Doc().gPoints.Contains(c.ID)) gone += player->anis(i)->ID + " collects " + c.ID + "\n";
    return gone;
}

// Delete of a point with what is built on it (segment AB with the point on it, a polygon, a note
// measuring the lying point, a sector, a ribbon and a sphere on it) from a document with no player,
// a stopped one, one mid-run, or a running one selected with the point, and Delete of a player whose
// step carried a point off its host (which goes back onto it): with each of its allocations
// refused in turn, and every one from it on, it removes all with exactly one step to undo, the
// animations collecting nothing it removed and a removed player stopped, or leaves the document as
// it was: its text, its undo steps, its modified mark, and what stands beyond the text (places,
// values, steps, collected points, a player running), the point off its host going back onto it at a
// Delete then.
TEST_F(MemoryRunningOut, DeleteRemovesAllWithItsStepOrNothing) {
    const WithApplication application;
    const struct {
        const char* name;
        Animated kind;
        bool player;
        int steps;
        bool running;
        const char* deleted;
    } cases[] = {
        {"no player", Animated::Surfaces, false, 0, false, "PT0001"},
        {"a translation of the segment", Animated::Translation, true, 0, false, "PT0001"},
        {"a translation run two steps", Animated::Translation, true, 2, false, "PT0001"},
        {"surfaces on the point on the segment, run two steps", Animated::Surfaces, true, 2, false, "PT0001"},
        {"a locus of the point on the segment, run two steps", Animated::Locus, true, 2, false, "PT0001"},
        {"the point a player drives round the circle, run one step", Animated::PointOnPath, true, 1, false, "PT0007"},
        {"the circle's centre under a point driven round it", Animated::PointOnPath, true, 1, false, "PT0005"},
        {"a running player selected with the point", Animated::Translation, true, 1, true, "PT0001"},
        {"the player carrying the point on the segment round the circle, run one step", Animated::PointOffItsHost,
         true, 1, false, "AC0008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CPlayer> player;
        std::vector<double> live;
        const auto prepare = [&] {
            player = BuildAnimated(c.kind);
            Doc().gNotes.Add("NT0015", 5, 85, 2, "VAR03", kDistanceNote, "PT0004", "PT0005", "", "NT0015");
            ToolTest::Bump("NT0015");
            if (!c.player) Doc().gPlayers.Remove(player->ID);
            DocumentIO::PushUndo();  // what is built on them derived, as after any change
            for (int step = 0; step < c.steps; ++step) player->Step1();
            if (Doc().gPoints.Contains(c.deleted)) {
                const auto p = Doc().gPoints.Item(c.deleted);
                Doc().gSelPoints.Add(p->ID, p->x, p->y, p->z, p->ptype, "", "", 0, p->ID);
            }
            if (c.running || c.deleted == player->ID) {
                if (c.running) player->Start();
                Doc().gSelPlayers.Add(player->ID, player->Status, player->PosX, player->PosY, player->AniRunMode, 0, {},
                                      player->ID);
            }
            live = LiveState();
        };
        const auto check = [&](const HistoryState& before, const HistoryState& now) {
            if (now.text == before.text) {
                EXPECT_EQ(LiveState(), live) << "as before in its text only";
                // The point put back off its host still goes back onto it when the player goes.
                if (c.kind == Animated::PointOffItsHost) {
                    EditCommands::Delete();
                    EXPECT_FALSE(Doc().gPoints.Item("PT0004")->LeftHost) << "deleted again";
                }
                return;
            }
            EXPECT_EQ(now.undo, before.undo + 1);
            EXPECT_FALSE(Doc().gPoints.Contains(c.deleted) || Doc().gPlayers.Contains(c.deleted));
            EXPECT_EQ(CollectedButGone(), "");
            if (!Doc().gPlayers.Contains(player->ID)) EXPECT_FALSE(player->Running());
        };
        EXPECT_EQ(Failures(prepare, [] { EditCommands::Delete(); }, check), "");
    }
}

}  // namespace

// Readings are all or nothing: a file, a model or an undo snapshot that fails part-way (a bad record,
// a number that is not finite, a quoted field without its closing "@", memory that runs out) leaves
// the open document, its file, its undo stacks and its modified mark as they were, and tells the user
// the file and what failed.
#include "document/AllocationLimit.h"
#include "document/DerivationOrder.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "support/RecordingUserInterface.h"
#include "tools/ObjectPlacing.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenResult;

// A point record with no links, children or parents: 27 fields.
std::string FreePointRecord(const std::string& id, const std::string& x = "1") {
    return id + " " + x + " 2 0 1 2 255 0 1 1 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

std::string PlainLineRecord(const std::string& id) {
    return id + " PT0001 PT0002 @@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;";
}

// Everything of the document a failed reading must leave alone.
struct DocumentState {
    std::string text;
    std::string path;
    bool modified;
    size_t undo, redo;
    int32_t idNum;
    std::string lastLabel;
    int32_t dimType;
    long selectedPoints;

    static DocumentState Now() {
        const DocumentContainer& doc = Doc();
        return {GetUndoVar(), doc.files.path, doc.files.modified, doc.undo.gUndoNum(), doc.undo.gRedoNum(),
                doc.gIDNum, doc.gLastLabel, doc.view.gDimType, doc.gSelPoints.count()};
    }
    void ExpectSame(const DocumentState& now) const {
        EXPECT_EQ(now.text, text);
        EXPECT_EQ(now.path, path);
        EXPECT_EQ(now.modified, modified);
        EXPECT_EQ(now.undo, undo);
        EXPECT_EQ(now.redo, redo);
        EXPECT_EQ(now.idNum, idNum);
        EXPECT_EQ(now.lastLabel, lastLabel);
        EXPECT_EQ(now.dimType, dimType);
        EXPECT_EQ(now.selectedPoints, selectedPoints);
    }
};

// While it lives, placing a function curve runs out of memory, as sampling a huge one does.
class CurvesRunOutOfMemory {
public:
    CurvesRunOutOfMemory() {
        DerivationOrder::OfDocument().Register(OrderedKind::FunCurve,
                                               [](void*, const RederiveRun&) { throw std::bad_alloc(); });
    }
    ~CurvesRunOutOfMemory() { ObjectPlacing::Register(); }
};

class FailedReading : public testing::Test {
protected:
    // Document A: the sample opened from its file, one change pushed on top, drawn in 3D.
    void SetUp() override {
        Doc().Reset();
        Doc().view.gDimType = 3;
        DocumentTest::BuildSample(0.5f);
        pathA_ = PathOf("a.qzl");
        ASSERT_TRUE(DocumentIO::SaveFile(pathA_));
        ASSERT_EQ(DocumentIO::OpenFile(pathA_), OpenResult::Opened);
        auto point = Doc().gPoints.Item("PT0001");
        point->x += 1;
        Doc().changed.Mark(point);
        DocumentIO::PushUndo();
        sampleText_ = GetUndoVar();
        ui_.messages.clear();
    }

    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    std::string WriteDocument(const char* name, const std::string& text) const {
        const std::string path = PathOf(name);
        std::string reason;
        EXPECT_TRUE(DocumentFileFormat::WriteFile(path, text, reason)) << reason;
        return path;
    }

    // The one message told, which names the file and what failed, in one line of sentences.
    void ExpectToldOnce(const std::string& path, const std::string& what) {
        ASSERT_EQ(ui_.messages.size(), 1u);
        const std::string& prompt = ui_.messages[0].prompt;
        EXPECT_NE(prompt.find(path), std::string::npos) << prompt;
        EXPECT_NE(prompt.find(what), std::string::npos) << prompt;
        EXPECT_EQ(prompt.find(".."), std::string::npos) << prompt;
        EXPECT_EQ(prompt.find_first_of("\r\n"), std::string::npos) << prompt;
        ui_.messages.clear();
    }

    // Writes bytes as they are, whatever they hold.
    std::string WriteBytes(const char* name, const QByteArray& bytes) const {
        const std::string path = PathOf(name);
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    QTemporaryDir dir_;
    RecordingUserInterface ui_;
    std::string pathA_;
    std::string sampleText_;
};

struct BadText {
    const char* name;
    std::string text;
    const char* told;  // part of the message
};

std::vector<BadText> BadTexts() {
    const std::string points = "GL Ver3.00 1 1 0 0 0;;" + FreePointRecord("PT0001") + FreePointRecord("PT0002");
    return {
        {"bad record part-way", points + PlainLineRecord("LN0003") + "LN0004 PT0001 PT0002 @@ x;;" + PlainLineRecord("LN0005"),
         "LN0004"},
        {"NaN coordinate", points + FreePointRecord("PT0003", "nan") + PlainLineRecord("LN0004"), "PT0003 (field 2)"},
        {"infinite coordinate", points + FreePointRecord("PT0003", "-inf"), "PT0003 (field 2)"},
        {"coordinate past a float", points + FreePointRecord("PT0003", "1e39"), "PT0003 (field 2)"},
        {"quoted field without its closing @",
         points + "LN0003 PT0001 PT0002 @@ 1 1 0 0 1 2 0 @PT0009Ω @@ @@ @@ 0 0 0 0 0 0 0 0;;", "LN0003"},
        {"a duplicate point after the figures", points + PlainLineRecord("LN0003") + FreePointRecord("PT0002"), "PT0002"},
        {"line breaks in a damaged field", points + "LN0003 PT0001 PT0002 @@ 1\r\n2 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;",
         "\"1\\r\\n2\" is no number"},
    };
}

TEST_F(FailedReading, AFileThatFailsPartWayLeavesTheDocumentAsItWas) {
    const DocumentState before = DocumentState::Now();
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.name);
        const std::string path = WriteDocument("b.qzl", bad.text);
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce(path, bad.told);
    }
    // Save still writes document A over its own file, and undo still reaches its base.
    ASSERT_TRUE(DocumentIO::FileSave());
    std::string saved;
    ASSERT_EQ(DocumentFileFormat::ReadFile(pathA_, saved), DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(saved, sampleText_);
    EXPECT_TRUE(DocumentIO::Undo());
}

// What is no document is refused as every failed reading is: a file without one complete record or
// without its header record, however its bytes came to be.
TEST_F(FailedReading, AFileWithoutAHeaderOrACompleteRecordIsRefused) {
    const std::string document = "GL Ver3.00 1 1 0 0 0;;" + FreePointRecord("PT0001") + FreePointRecord("PT0002");
    const QString asText = QString::fromStdString(document);
    QByteArray utf16(reinterpret_cast<const char*>(asText.utf16()), asText.size() * 2);
    std::string oneSemicolon = document;
    for (size_t at; (at = oneSemicolon.find(";;")) != std::string::npos;) oneSemicolon.erase(at, 1);
    const QByteArray png("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10", 20);
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* told;
    };
    const Case cases[] = {
        {"UTF-16 text in the file", DocumentFileFormat::Pack(std::string(utf16.constData(), utf16.size())),
         "it holds no complete record"},
        {"UTF-16 text as the file", "\xFF\xFE" + utf16, "it does not begin as a document file does"},
        {"\";;\" turned into \";\"", DocumentFileFormat::Pack(oneSemicolon), "it holds no complete record"},
        {"an image's bytes", png, "it does not begin as a document file does"},
        {"an image's bytes after a document's length word", DocumentFileFormat::Pack(std::string(png.constData(), png.size())),
         "it holds no complete record"},
        {"words", "hello world", "it does not begin as a document file does"},
        {"words in the file's form", DocumentFileFormat::Pack("hello world"), "it holds no complete record"},
        {"an empty text", DocumentFileFormat::Pack(""), "it holds no complete record"},
        {"records without their header", DocumentFileFormat::Pack(FreePointRecord("PT0001") + FreePointRecord("PT0002")),
         "it holds no header record"},
    };
    const DocumentState before = DocumentState::Now();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteBytes("none.qzl", c.bytes);
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce(path, std::string("cannot be opened: ") + c.told);
        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce(path, std::string("cannot be opened: ") + c.told);
    }
    // Save still writes document A over its own file.
    ASSERT_TRUE(DocumentIO::FileSave());
    std::string saved;
    ASSERT_EQ(DocumentFileFormat::ReadFile(pathA_, saved), DocumentFileFormat::ReadStatus::Read);
    EXPECT_EQ(saved, sampleText_);
}

// Memory that runs out while a file's bytes become its text: the file is named and the memory told.
TEST_F(FailedReading, MemoryThatRunsOutWhileAFileIsDecodedIsTold) {
    auto point = Doc().gPoints.Item("PT0001");
    point->PLabel = std::string(300000, 'x');
    Doc().changed.Mark(point);
    DocumentIO::PushUndo();
    const std::string path = WriteDocument("large.qzl", GetUndoVar());
    DocumentIO::Undo();
    ui_.messages.clear();
    const DocumentState before = DocumentState::Now();
    {
        AllocationLimit limit(100000);
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Unchanged);
        EXPECT_GT(limit.Refused(), 0);
    }
    before.ExpectSame(DocumentState::Now());
    ExpectToldOnce(path, "cannot be opened: there is not enough memory to read it.");
    {
        AllocationLimit limit(100000);
        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Unchanged);
    }
    before.ExpectSame(DocumentState::Now());
    ExpectToldOnce(path, "there is not enough memory to read it.");
    EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Opened);
}

// Memory that runs out while a change is recorded: the change stays and the user is told; the steps
// before it, which no longer lead to the document, are gone, and the next change starts them again.
TEST_F(FailedReading, MemoryThatRunsOutWhileAStepIsRecordedIsTold) {
    auto point = Doc().gPoints.Item("PT0001");
    point->PLabel = std::string(300000, 'x');
    Doc().changed.Mark(point);
    {
        AllocationLimit limit(100000);
        DocumentIO::PushUndo();
        EXPECT_GT(limit.Refused(), 0);
    }
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt,
              "There is not enough memory to record this change for Undo. The change is kept, but the steps before it "
              "can no longer be undone.");
    ui_.messages.clear();
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel.size(), 300000u);
    EXPECT_TRUE(Doc().files.modified);
    EXPECT_FALSE(Doc().undo.CanUndo());
    EXPECT_FALSE(DocumentIO::Undo());

    // The next change is the base; the one after it is undone back to it.
    point->x += 1;
    Doc().changed.Mark(point);
    DocumentIO::PushUndo();
    const std::string base = GetUndoVar();
    EXPECT_FALSE(Doc().undo.CanUndo());
    point->x += 1;
    Doc().changed.Mark(point);
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(GetUndoVar(), base);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(FailedReading, MemoryThatRunsOutWhileReadingChangesNothing) {
    const DocumentState before = DocumentState::Now();
    const std::string path = WriteDocument("b.qzl", sampleText_);
    {
        CurvesRunOutOfMemory failing;
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce(path, "not enough memory");

        EXPECT_FALSE(DocumentIO::Undo());
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce("Undo", "not enough memory");

        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        ExpectToldOnce(path, "not enough memory");
    }
    // Once memory is there again, the same steps succeed.
    ASSERT_TRUE(DocumentIO::Undo());
    EXPECT_EQ(Doc().undo.gRedoNum(), 1u);
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(GetUndoVar(), sampleText_);
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(FailedReading, ARedoSnapshotThatFailsKeepsBothStacks) {
    ASSERT_TRUE(DocumentIO::Undo());
    const DocumentState before = DocumentState::Now();
    {
        CurvesRunOutOfMemory failing;
        EXPECT_FALSE(DocumentIO::Redo());
    }
    before.ExpectSame(DocumentState::Now());
    ExpectToldOnce("Redo", "not enough memory");
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(GetUndoVar(), sampleText_);
}

TEST_F(FailedReading, AModelThatFailsPartWayMergesNothing) {
    const DocumentState before = DocumentState::Now();
    const long points = Doc().gPoints.count();
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.name);
        const std::string path = WriteDocument("model.qzl", bad.text);
        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Unchanged);
        before.ExpectSame(DocumentState::Now());
        EXPECT_EQ(Doc().gPoints.count(), points);
        ExpectToldOnce(path, bad.told);
    }
}

// A place a failed computation left not finite is saved as a number a record holds, so the file
// opens again rather than fail on its own writer's text.
TEST_F(FailedReading, ValuesThatAreNotFiniteAreSavedSoThatTheFileOpens) {
    auto point = Doc().gPoints.Item("PT0002");
    point->x = std::numeric_limits<float>::quiet_NaN();
    point->y = std::numeric_limits<float>::infinity();
    Doc().changed.Mark(point);
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::SaveFile(PathOf("c.qzl")));
    ASSERT_EQ(DocumentIO::OpenFile(PathOf("c.qzl")), OpenResult::Opened);
    EXPECT_EQ(Doc().gPoints.Item("PT0002")->x, 0.0f);
    EXPECT_EQ(Doc().gPoints.Item("PT0002")->y, std::numeric_limits<float>::max());
    EXPECT_TRUE(ui_.messages.empty());
}

TEST_F(FailedReading, ASnapshotThatFailsLeavesTheDocumentAndSaysWhy) {
    const DocumentState before = DocumentState::Now();
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.name);
        std::string failure;
        EXPECT_FALSE(DocumentIO::OpenUnRe(bad.text, &failure));
        EXPECT_NE(failure.find(bad.told), std::string::npos) << failure;
        before.ExpectSame(DocumentState::Now());
    }
}

}  // namespace

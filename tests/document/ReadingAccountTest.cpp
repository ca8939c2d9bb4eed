// The account of a reading: every damage a file may hold that the readers pass over or mend is told
// in one message, after which the document is changed and not tied to the file; the undo steps,
// which are the program's own text, keep none.
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/ReadingAccount.h"
#include "document/RecordIDs.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceCodes.h"
#include "support/RecordingUserInterface.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using Kind = ReadingAccount::Kind;
using DocumentIO::OpenResult;

// A player of the steps given whose one animation keeps five.
std::string PlayerRecord(int steps) {
    return "AC0090 1 2 2 0 " + std::to_string(steps) +
           " 100 1 1 AN0091 AC0090 1 1 0 1 0 1 0 0 @@ 0 0 0 0 5 0 0 @@ 0 @0@ @0@ 0 0 0 0 0;;";
}

// The sample of every kind as the program writes it, with a space curve and a player of five steps
// at its end.
std::string AccountSampleText() {
    Doc().Reset();
    DocumentTest::BuildSample();
    std::string text = DocumentIO::GetUndoVar();
    Doc().Reset();
    return text + DocumentTest::SpaceCurveRecord() + PlayerRecord(5);
}

// The damage of writing value in place of a graph's steps (second: its steps v).
std::function<std::string(const std::string&)> Steps(const char* id, int second, const char* value) {
    return [=](const std::string& t) { return DocumentTest::WithSteps(t, id, second, value); };
}

// The file of the text's bytes as they stand, also where they are not UTF-8.
void WriteRaw(const std::string& path, const std::string& text) {
    QByteArray bytes("\x08\x00", 2);
    ASSERT_LT(text.size(), 0xFFFFu);
    bytes.append(static_cast<char>(text.size() & 0xFF)).append(static_cast<char>(text.size() >> 8));
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The text without the record of the ID.
std::string WithoutRecord(const std::string& text, const std::string& id) {
    const size_t at = text.find(";;" + id + " ") + 2;
    return text.substr(0, at) + text.substr(text.find(";;", at) + 2);
}

class ReadingAccountTest : public testing::Test {
protected:
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    QTemporaryDir dir_;
    RecordingUserInterface ui_;
};

TEST_F(ReadingAccountTest, WhatAReadingDidNotTakeAsWrittenIsToldOnceAndTheFileIsNotTied) {
    const std::string sample = AccountSampleText();
    struct Case {
        const char* what;
        std::function<std::string(const std::string&)> damage;
        Kind kind;
        long count;
    };
    const Case cases[] = {
        {"a \";;\" written \";\"", [](const std::string& t) { return Replaced(t, ";;NT0041 ", ";NT0041 "); },
         Kind::FieldsPastLast, 1},
        {"a \";;\" written as a line break",
         [](const std::string& t) { return Replaced(t, ";;NT0041 ", "\nNT0041 "); }, Kind::FieldsPastLast, 1},
        {"a \";;\" written as a blank", [](const std::string& t) { return Replaced(t, ";;PT0002 ", " PT0002 "); },
         Kind::FieldsPastLast, 1},
        {"the header's \";;\" written as a blank",
         [](const std::string& t) { return Replaced(t, ";;PT0001 ", " PT0001 "); }, Kind::FieldsPastLast, 1},
        // one field too many, the fewest a record or the header can hold past its last
        {"one field past a point's last", [](const std::string& t) { return Replaced(t, ";;PT0002 ", " 0;;PT0002 "); },
         Kind::FieldsPastLast, 1},
        {"one field past a space curve's last",
         [](const std::string& t) { return Replaced(t, ";;AC0090 ", " 1;;AC0090 "); }, Kind::FieldsPastLast, 1},
        {"one field past the header's last",
         [](const std::string& t) { return Replaced(t, ";;PT0001 ", " 0;;PT0001 "); }, Kind::FieldsPastLast, 1},
        {"a last record without its \";;\"", [](const std::string& t) { return t.substr(0, t.size() - 2); },
         Kind::TextAfterLast, 1},
        // the line's end, the parent of the point on the line, a distance measured from it
        {"a line's end point gone", [](const std::string& t) { return WithoutRecord(t, "PT0002"); },
         Kind::MissingReference, 3},
        {"a reference to no record",
         [](const std::string& t) { return Replaced(t, "LN0030 PT0001 PT0002", "LN0030 PT0001 PT0777"); },
         Kind::MissingReference, 1},
        {"a Latin-1 byte among UTF-8 texts", [](const std::string& t) { return Replaced(t, "@A@", "@caf\xE9@"); },
         Kind::FallbackEncoding, 1},
        {"a player of 0 steps", [](const std::string& t) { return Replaced(t, PlayerRecord(5), PlayerRecord(0)); },
         Kind::CountRaised, 1},
        {"a player of -1 steps", [](const std::string& t) { return Replaced(t, PlayerRecord(5), PlayerRecord(-1)); },
         Kind::CountRaised, 1},
        {"a player of 5,000 steps",
         [](const std::string& t) { return Replaced(t, PlayerRecord(5), PlayerRecord(5000)); }, Kind::CountLowered, 1},
        {"a function curve of 0 steps", Steps("C20046", 0, "0"), Kind::CountRaised, 1},
        {"a function curve of -1 second steps", Steps("C20046", 1, "-1"), Kind::CountRaised, 1},
        {"a space curve of -1 steps", Steps("C30060", 0, "-1"), Kind::CountRaised, 1},
        {"a space curve of 0 second steps", Steps("C30060", 1, "0"), Kind::CountRaised, 1},
        {"a surface of 0 steps u", Steps("SF0040", 0, "0"), Kind::CountRaised, 1},
        {"a surface of -1 steps v", Steps("SF0040", 1, "-1"), Kind::CountRaised, 1},
    };
    const std::string path = PathOf("damaged.qzl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(path, c.damage(sample));
        const QByteArray damaged = DocumentTest::FileBytes(path);
        Doc().Reset();
        Doc().files.path = PathOf("earlier.qzl");
        ui_.messages.clear();
        ui_.fileDialogTitles.clear();
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
        ASSERT_EQ(ui_.messages.size(), 1u);
        const std::string& told = ui_.messages[0].prompt;
        EXPECT_EQ(told.rfind("The file \"" + path + "\" was read with changes:\n", 0), 0u) << told;
        EXPECT_NE(told.find(ReadingAccount::Line(c.kind, c.count)), std::string::npos) << told;
        EXPECT_NE(told.find("\nThe document is not tied to the file, so Save asks for a name."), std::string::npos);
        EXPECT_EQ(Doc().files.path, "");
        EXPECT_TRUE(Doc().files.modified);
        EXPECT_FALSE(DocumentIO::FileSave());  // asks for a name; the dialog is cancelled
        EXPECT_EQ(ui_.fileDialogTitles, std::vector<std::string>{"Save As"});
        EXPECT_EQ(DocumentTest::FileBytes(path), damaged);

        // A merge tells the same account and keeps the document's file.
        Doc().Reset();
        Doc().files.path = PathOf("earlier.qzl");
        ui_.messages.clear();
        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Incomplete);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_EQ(ui_.messages[0].prompt.rfind("The file \"" + path + "\" was merged with changes:\n", 0), 0u);
        EXPECT_NE(ui_.messages[0].prompt.find(ReadingAccount::Line(c.kind, c.count)), std::string::npos)
            << ui_.messages[0].prompt;
        EXPECT_EQ(Doc().files.path, PathOf("earlier.qzl"));
    }
    Doc().Reset();
}

// A record's ID is found however its serial is written, also where two records share a serial or
// one is far past the others.
TEST(RecordIDsOfAText, FindEveryRecordAndNoOther) {
    const std::vector<std::string_view> records = {"GL Ver3.00 1", "PT0001 1 2", "LN0001 3", "PT99999999 0",
                                                   "PT7", "ZZ", "C20003 x", "@odd@ 1"};
    const RecordIDs ids(records);
    for (const char* held : {"PT0001", "LN0001", "PT99999999", "PT7", "ZZ", "C20003", "@odd@"})
        EXPECT_TRUE(ids.Contains(held)) << held;
    for (const char* other : {"GL", "PT0007", "PT0003", "LN0002", "PT1", "", "PT", "C2003"})
        EXPECT_FALSE(ids.Contains(other)) << other;
}

// One Latin-1 byte leaves every UTF-8 text of the file as it was: only its own field is read as
// Windows-1252.
TEST_F(ReadingAccountTest, AFieldNotInUtf8LeavesTheOtherTextsRight) {
    const std::string path = PathOf("mixed.qzl");
    WriteRaw(path, Replaced(AccountSampleText(), "@A@", "@caf\xE9@"));
    ASSERT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->PLabel, "café");
    EXPECT_EQ(Doc().gPoints.Item("PT0010")->PLabel, "Ωμέγα 三角形");
    DocumentFileFormat::Decoding decoding;
    EXPECT_EQ(DocumentFileFormat::DecodeText(QByteArray("\xCE\xA9 caf\xE9;;\xCE\xA9\x80"), &decoding), "Ω café;;Î©€");
    EXPECT_EQ(decoding.fallbackFields, 2);
    Doc().Reset();
}

// A player's steps out of range are kept within it and told; the file is not written over with
// them, nor is a merge's document changed without a word.
TEST_F(ReadingAccountTest, CountsMovedIntoTheirRangeAreKeptThere) {
    const std::string path = PathOf("steps.qzl");
    struct Case {
        int written, kept;
    };
    for (const Case c : {Case{0, 1}, Case{-1, 1}, Case{5000, 1000}}) {
        SCOPED_TRACE(c.written);
        WriteRaw(path, Replaced(AccountSampleText(), PlayerRecord(5), PlayerRecord(c.written)));
        ASSERT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
        EXPECT_EQ(Doc().gPlayers.Item("AC0090")->Steps, c.kept);
    }
    // A graph samples steps below 1 as 1, and its record is written so.
    struct GraphCase {
        const char* id;
        int second;
    };
    for (const GraphCase g : {GraphCase{"C20046", 0}, GraphCase{"C20046", 1}, GraphCase{"C30060", 0},
                              GraphCase{"C30060", 1}, GraphCase{"SF0040", 0}, GraphCase{"SF0040", 1}}) {
        for (const char* written : {"0", "-1"}) {
            SCOPED_TRACE(std::string(g.id) + (g.second ? " steps v " : " steps ") + written);
            WriteRaw(path, DocumentTest::WithSteps(AccountSampleText(), g.id, g.second, written));
            ASSERT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
            const std::string saved = DocumentIO::GetUndoVar();
            EXPECT_EQ(saved, DocumentTest::WithSteps(saved, g.id, g.second, "1"));
        }
    }
    Doc().Reset();
}

// A graph the program holds with steps below 1 (an implicit curve as its dialog makes it, before it is
// sampled) is written as it samples, so the file opens as written.
TEST_F(ReadingAccountTest, GraphsOfNoStepsAreWrittenAsTheySample) {
    Doc().Reset();
    DocumentTest::BuildSample();
    auto implicit = CFunCurve::Init(0, "circle", 0, 1, "x", "x^2+y^2-4", "", 0, 0, "-3", "3", -3, 3, 255, 1);
    implicit->ID = "C20061";
    implicit->FunForm = 1;
    Doc().gFunCurves.Add(*implicit, implicit->ID);
    CSurface unsampled = CSurface::Init({"SF0062", "flat", SurfaceCodes::Surface, SurfaceCodes::Cartesian, "x", "y",
                                         "0", 0, -1, "-1", "1", "-1", "1"});
    unsampled.FunForm = SurfaceCodes::Explicit;
    Doc().gSurfaces.Add(unsampled, unsampled.ID);
    Doc().gIDNum = std::max(Doc().gIDNum, 62);
    const std::string path = PathOf("unsampled.qzl");
    WriteRaw(path, DocumentIO::GetUndoVar());
    Doc().Reset();
    EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Opened);
    EXPECT_TRUE(ui_.messages.empty()) << ui_.messages[0].prompt;
    EXPECT_EQ(Doc().files.path, path);
    Doc().Reset();
}

// What may follow the last ";;" of a file written elsewhere, or edited: line breaks and blanks are
// no damage, for an open as for a merge.
TEST_F(ReadingAccountTest, LineBreaksAfterTheLastSeparatorAreNoDamage) {
    const std::string path = PathOf("ended.qzl");
    for (const char* ending : {"\r\n", "\n", "\r\n\r\n", " \t\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(ending)));
        WriteRaw(path, AccountSampleText() + ending);
        ui_.messages.clear();
        Doc().Reset();
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Opened);
        EXPECT_EQ(Doc().files.path, path);
        EXPECT_FALSE(Doc().files.modified);
        Doc().Reset();
        EXPECT_EQ(DocumentIO::OpenModel(path, false), OpenResult::Opened);
        EXPECT_TRUE(ui_.messages.empty()) << ui_.messages[0].prompt;
    }
    Doc().Reset();
}

// The snapshots of undo and redo are read by the same readers and tell nothing, even of what a
// file would be told: an undo step is the program's own text.
TEST_F(ReadingAccountTest, UndoAndRedoKeepNoAccount) {
    ASSERT_TRUE(DocumentIO::OpenUnRe(Replaced(AccountSampleText(), PlayerRecord(5), PlayerRecord(5000))));
    EXPECT_EQ(Doc().gPlayers.Item("AC0090")->Steps, 1000);
    DocumentIO::ResetUndo();
    Doc().gPoints.Item("PT0001")->PLabel = "moved";
    Doc().changed.Mark(Doc().gPoints.Item("PT0001"));
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_TRUE(ui_.messages.empty());
    Doc().Reset();
}

// Several things met in one reading make one message, one line each.
TEST_F(ReadingAccountTest, EverythingMetIsOneMessage) {
    const std::string path = PathOf("several.qzl");
    std::string text = Replaced(AccountSampleText(), PlayerRecord(5), PlayerRecord(5000) + "ZZ0099 1;;PT0999 1");
    WriteRaw(path, Replaced(text, ";;NT0041 ", " NT0041 "));
    ASSERT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
    ASSERT_EQ(ui_.messages.size(), 1u);
    EXPECT_EQ(ui_.messages[0].prompt,
              "The file \"" + path + "\" was read with changes:\n" + ReadingAccount::Line(Kind::FieldsPastLast, 1) +
                  "\n" + ReadingAccount::Line(Kind::TextAfterLast, 1) + "\n" +
                  ReadingAccount::Line(Kind::CountLowered, 1) +
                  "\n1 record of a kind this program does not know (1 \"ZZ\"): it was skipped."
                  "\nThe document is not tied to the file, so Save asks for a name.");
    Doc().Reset();
}

}  // namespace

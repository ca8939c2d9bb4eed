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
#include "annotations/CNote.h"
#include "annotations/NoteValues.h"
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
        // the line's end; the parent of the point on the line and a distance measured from it stay
        {"a line's end point gone", [](const std::string& t) { return WithoutRecord(t, "PT0002"); },
         Kind::MissingReference, 1},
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
        {"an animation ending past its player's run",
         [](const std::string& t) { return Replaced(t, "AN0091 AC0090 1 1 0 1 ", "AN0091 AC0090 1 1 0 40 "); },
         Kind::TimeOutsideRun, 1},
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

// The ID of the first record of the tag.
std::string FirstOfTag(const std::string& text, const std::string& tag) {
    const size_t at = text.find(";;" + tag) + 2;
    return text.substr(at, text.find(' ', at) - at);
}

// The text with the first reference to from in the record of the ID (past its own ID) renamed to.
std::string Renamed(const std::string& text, const std::string& record, const std::string& from,
                    const std::string& to) {
    const size_t begin = text.find(";;" + record + " ") + 2;
    const size_t end = text.find(";;", begin);
    const size_t at = text.find(from, begin + record.size());
    EXPECT_LT(at, end) << record << " names no " << from;
    if (at >= end) return text;
    return text.substr(0, at) + to + text.substr(at + from.size());
}

// The record of the ID in the text, its own ID left out.
std::string RecordAfterID(const std::string& text, const std::string& record) {
    const size_t begin = text.find(";;" + record + " ") + 2 + record.size();
    return text.substr(begin, text.find(";;", begin) - begin);
}

// A reference to an object the file holds but that the field cannot name, the record itself among
// them, is told and read as naming nothing, so that the file saved again opens as written.
TEST_F(ReadingAccountTest, AReferenceToWhatItsFieldCannotNameIsToldAndNamesNothing) {
    const std::string sample = AccountSampleText();
    const std::string ribbon = FirstOfTag(sample, "RB"), sphere = FirstOfTag(sample, "SP"),
                      sector = FirstOfTag(sample, "FA"), crossing = FirstOfTag(sample, "IL");
    struct Case {
        const char* what;
        std::string record, from, to;
    };
    const Case cases[] = {
        {"a segment's start written as a line", "LN0030", "PT0001", "LN0031"},
        {"a circle's centre written as the circle itself", "CR0032", "PT0008", "CR0032"},
        {"a polygon's vertex written as an arc", "RG0036", "PT0005", "AR0034"},
        {"a segment's lying point written as a circle", "LN0030", "PT0003", "CR0033"},
        {"a point's source written as the point itself", "PT0003", "LN0030", "PT0003"},
        {"a point's child written as a line", "PT0002", "PT0003", "LN0031"},
        {"a sphere's centre written as a text", sphere, "PT0008", "TT0037"},
        {"a sector's apex written as a circle", sector, "PT0001", "CR0033"},
        {"a ribbon's edge written as the ribbon itself", ribbon, "LN0030", ribbon},
        {"a surface of rotation's axis written as a note", "SR0050", "LN0030", "NT0040"},
        {"an intersecting line's polygon written as a button", crossing, "RG0036", "BT0043"},
    };
    const std::string path = PathOf("wrong.qzl"), again = PathOf("again.qzl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(path, Renamed(sample, c.record, c.from, c.to));
        Doc().Reset();
        ui_.messages.clear();
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Incomplete);
        ASSERT_EQ(ui_.messages.size(), 1u);
        EXPECT_NE(ui_.messages[0].prompt.find(ReadingAccount::Line(Kind::WrongKind, 1)), std::string::npos)
            << ui_.messages[0].prompt;
        EXPECT_EQ(RecordAfterID(DocumentIO::GetUndoVar(), c.record).find(c.to), std::string::npos);

        ASSERT_TRUE(DocumentIO::SaveFile(again));
        ui_.messages.clear();
        EXPECT_EQ(DocumentIO::OpenFile(again), OpenResult::Opened);
        EXPECT_TRUE(ui_.messages.empty());
    }
    Doc().Reset();
}

// What Delete leaves naming what it took is read as written and not told; a point lying on a curve
// is blank where its point is gone, as a lying point of every figure is.
TEST_F(ReadingAccountTest, AReferenceDeleteLeavesIsKeptAsWrittenWithoutAWord) {
    const std::string sample = AccountSampleText();
    const std::string sphere = FirstOfTag(sample, "SP"), sector = FirstOfTag(sample, "FA"),
                      crossing = FirstOfTag(sample, "IL");
    struct Case {
        const char* what;
        std::string record, from, to;
        bool kept;
    };
    const Case cases[] = {
        {"a distance's point", "NT0040", "PT0002", "PT0777", true},
        {"a point's link to a figure", "PT0001", "LN0030", "LN0777", true},
        {"a point's host", "PT0003", "LN0030", "LN0777", true},
        {"a point's parent", "PT0003", "PT0002", "PT0777", true},
        {"a translation image's vector end", "LN0031", "PT0007", "PT0777", true},
        {"a sphere's centre", sphere, "PT0008", "PT0777", true},
        {"a sector's apex", sector, "PT0001", "PT0777", true},
        {"a surface of rotation's axis", "SR0050", "LN0030", "LN0777", true},
        {"an intersecting line's polygon", crossing, "RG0036", "RG0777", true},
        {"a curve's lying point", "C20046", "PT0017", "PT0777", false},
    };
    const std::string path = PathOf("deleted.qzl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteRaw(path, Renamed(sample, c.record, c.from, c.to));
        Doc().Reset();
        ui_.messages.clear();
        EXPECT_EQ(DocumentIO::OpenFile(path), OpenResult::Opened);
        for (const auto& message : ui_.messages) ADD_FAILURE() << message.prompt;
        EXPECT_EQ(Doc().files.path, path);
        EXPECT_FALSE(Doc().files.modified);
        EXPECT_EQ(RecordAfterID(DocumentIO::GetUndoVar(), c.record).find(c.to) != std::string::npos, c.kept);
    }
    // The distance of a point and one the document lacks shows its variable undefined.
    WriteRaw(path, Renamed(sample, "NT0040", "PT0002", "PT0777"));
    ASSERT_EQ(DocumentIO::OpenFile(path), OpenResult::Opened);
    CNote& note = *Doc().gNotes.Item("NT0040");
    NoteValues::Measure(note);
    EXPECT_EQ(note.Caption, "VAR03 = undefined");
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

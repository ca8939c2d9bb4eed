// The note and button records: the fields as written, what the readers take, the later pass of
// computed notes, merged references, the variable counter after reading, and records rejected whole.
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"

#include "annotations/MeasurementCommands.h"
#include "annotations/NoteKind.h"
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

namespace {

using DocumentTest::Read;

// Checks the text form of notes and buttons in both directions: saving objects to records, and
// reading records singly, as a whole document or as part of a merge. Single records go straight to
// a reader, with a context when merging, while whole texts go through DocumentIO::OpenUnRe, which
// also decides the order of notes. The tests share one global document, so each starts by
// resetting it. Objects are then looked up by ID or by position, counted from 1.
TEST(AnnotationRecords, AreWrittenFieldByField) {
    Doc().Reset();
    auto note = Doc().gNotes.Add("NT0012", 5, 85, 2, "VAR03", 1, "PT0001", "PT0002", "", "NT0012");
    // The kind, passed sixth to Add, is written right after the ID. Text parameters stand between
    // @ signs, so an empty one still holds its place as @@, and the record ends with the selected
    // and hidden flags.
    EXPECT_EQ(note->Save(), "NT0012 1 5 85 2 VAR03 @PT0001@ @PT0002@ @@ 0 0;;");
    auto button = Doc().gButtons.Add("BT0005", 1, 5, 90, false, {"PT0001", "LN0002"}, "SHOW/HIDE", 1, "", "BT0005");
    // The 2 after the position counts the list entries that follow the link field; a reader needs
    // it to know where the closing flags begin.
    EXPECT_EQ(button->Save(), "BT0005 1 @SHOW/HIDE@ 5 90 2 1 @@ @PT0001@ @LN0002@ 0 0 0;;");
    auto words = Doc().gButtons.Add("BT0006", 2, 5, 83, true, {}, "two words", 1, "https://x.org", "BT0006");
    words->Hide = true;
    // With no entries the count is 0 and the flags follow the link directly. The first flag comes
    // from the true given to Add, the last from Hide.
    EXPECT_EQ(words->Save(), "BT0006 2 @two words@ 5 83 0 1 @https://x.org@ 1 0 1;;");
}

TEST(AnnotationRecords, ComputedNotesFollowTheMeasurementNotesAfterALoad) {
    Doc().Reset();
    const std::string text =
        "GL Ver3.00 1 1 0 0 0;;"
        "NT0003 0 5 90 2 First @VAR01 + 1@ @@ @first value@ 0 0;;"
        "NT0004 12 5 85 2 VAR01 @PT0001@ @@ @@ 1 1;;"
        "NT0005 0 5 80 2 Second @First * 2@ @@ @@ 0 0;;";
    DocumentIO::OpenUnRe(text);
    ASSERT_EQ(Doc().gNotes.count(), 3);
    // NT0003 stands first in the text but is computed (kind 0) and uses VAR01, which NT0004
    // defines, so the measurement is read before it. Computed notes keep their own order, as
    // NT0005 needs the name First from NT0003.
    EXPECT_EQ(Doc().gNotes.Item(1)->ID, "NT0004");
    EXPECT_EQ(Doc().gNotes.Item(2)->ID, "NT0003");
    EXPECT_EQ(Doc().gNotes.Item(3)->ID, "NT0005");
    EXPECT_EQ(Doc().gNotes.Item(2)->Para1, "VAR01 + 1");
    EXPECT_EQ(Doc().gNotes.Item(2)->Para3, "first value");
    EXPECT_TRUE(Doc().gNotes.Item(1)->Selected);
    EXPECT_TRUE(Doc().gNotes.Item(1)->Hide);
    EXPECT_EQ(Doc().gSelNotes.count(), 1) << "a note written selected comes back selected";
}

TEST(AnnotationRecords, AButtonReadsBackWholeButUnselected) {
    Doc().Reset();
    // The label's double space must survive, so text between @ signs cannot simply be split at
    // blanks.
    Read(RecordReaders::ReadButton, "BT0044 5 @Run  it@ 40 83 2 1 @@ @Edit-Select All@ @View-Show/Hide Grid@ 1 1 1");
    const auto button = Doc().gButtons.Item("BT0044");
    EXPECT_EQ(button->Label, "Run  it");
    EXPECT_EQ(button->BTType, 5);
    ASSERT_EQ(button->ObjNum(), 2);
    EXPECT_EQ(button->ObjIDs[0], "Edit-Select All");
    EXPECT_EQ(button->ObjIDs[1], "View-Show/Hide Grid");
    EXPECT_TRUE(button->Status);
    // All three closing flags are 1 in the record, yet the button comes back unselected, whereas a
    // note keeps its selection.
    EXPECT_FALSE(button->Selected);
    EXPECT_TRUE(button->Hide);
    EXPECT_FALSE(button->HideObjs);
    EXPECT_EQ(button->ScrollNum, 0);
}

TEST(AnnotationRecords, AMergeRenumbersMeasuredObjectsAndButtonListsItBrings) {
    Doc().Reset();
    // The IDs that the merged document brings itself. A reference found here is shifted by the
    // offset; one that is not, such as PT0077, is emptied, since it could otherwise point to an
    // unrelated object of the open document.
    const std::unordered_set<std::string> own{"NT0003", "PT0001", "LN0002", "BT0004"};
    ReadContext merge;
    merge.mode = ReadContext::Merge;
    // Added to the number in each ID: NT0003 becomes NT0015 and PT0001 becomes PT0013.
    merge.offset = 12;
    merge.pass = 0;
    // Only a pointer is kept, so the set must outlive the reads that use this context.
    merge.own = &own;
    Read(RecordReaders::ReadNote, "NT0003 1 5 90 2 VAR01 @PT0001@ @PT0077@ @@ 0 0", merge);
    Read(RecordReaders::ReadNote, "NT0005 0 5 90 2 X @PT0001 + 1@ @@ @PT0001@ 0 0", merge);
    Read(RecordReaders::ReadButton, "BT0004 1 @S@ 5 90 2 1 @@ @PT0001@ @LN0002@ 0 0 0", merge);
    // PT0001 is in the set, but a button of type 5 lists commands, so the entry stays as it is; in
    // the type 1 button above, the same text becomes PT0013.
    Read(RecordReaders::ReadButton, "BT0006 5 @C@ 5 90 1 1 @@ @PT0001@ 0 0 0", merge);
    const auto measured = Doc().gNotes.Item("NT0015");
    EXPECT_EQ(measured->Para1, "PT0013");
    EXPECT_EQ(measured->Para2, "") << "a merge names nothing of the open document";
    const auto computed = Doc().gNotes.Item("NT0017");
    EXPECT_EQ(computed->Para1, "PT0001 + 1") << "an expression is no reference";
    EXPECT_EQ(Doc().gButtons.Item("BT0016")->ObjIDs, (std::vector<std::string>{"PT0013", "LN0014"}));
    EXPECT_EQ(Doc().gButtons.Item("BT0018")->ObjIDs, (std::vector<std::string>{"PT0001"})) << "commands stay";
}

// New measurements never repeat a "VARnn" name of a document read.
TEST(AnnotationRecords, ReadingRaisesTheVariableCounterPastTheNamesRead) {
    Doc().Reset();
    Doc().gVarNum = 3;
    Read(RecordReaders::ReadNote, "NT0003 1 5 90 2 VAR07 @@ @@ @@ 0 0");
    Read(RecordReaders::ReadNote, "NT0004 1 5 90 2 VAR2x @@ @@ @@ 0 0");
    Read(RecordReaders::ReadNote, "NT0005 1 5 90 2 VAR99999999999999 @@ @@ @@ 0 0");
    // VAR07 raises the counter from 3 to 7. VAR2x has a letter after its digit and the last name
    // is too large for a 32-bit number, so neither changes it.
    EXPECT_EQ(Doc().gVarNum, 7);
}

// Whatever order the notes come in (the later pass reads computed notes last), the next measurement
// is named after the highest "VARnn" read and repeats no name of the document.
TEST(AnnotationRecords, NewMeasurementsFollowTheHighestNameReadInAnyOrder) {
    struct Case {
        const char* notes;
        const char* next;
    };
    // The first two cases swap the same names, so a counter that simply took the last name read
    // would fail one of them. The other two include a computed note, read last wherever it stands:
    // after VAR11 comes VAR02, and the next name must still be VAR12.
    const Case cases[] = {
        {"NT0001 1 5 90 2 VAR05 @@ @@ @@ 0 0;;NT0002 1 5 85 2 VAR04 @@ @@ @@ 0 0;;", "VAR06"},
        {"NT0001 1 5 90 2 VAR04 @@ @@ @@ 0 0;;NT0002 1 5 85 2 VAR05 @@ @@ @@ 0 0;;", "VAR06"},
        {"NT0001 0 5 90 2 VAR02 @1@ @@ @@ 0 0;;NT0002 1 5 85 2 VAR11 @@ @@ @@ 0 0;;", "VAR12"},
        {"NT0001 1 5 90 2 VAR11 @@ @@ @@ 0 0;;NT0002 0 5 85 2 VAR02 @1@ @@ @@ 0 0;;", "VAR12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        // Clears the notes and the counter of the previous case, which could otherwise hide a
        // wrong result in this one.
        Doc().Reset();
        ASSERT_TRUE(DocumentIO::OpenUnRe(std::string("GL Ver3.00 1 1 0 0 0;;") + c.notes));
        std::unordered_set<std::string> names;
        // Collected before AddNote, so that the new note's own name cannot be in the set and fail
        // the check for repeats.
        for (const auto& note : Doc().gNotes) names.insert(note->VarName);
        const auto made = MeasurementCommands::AddNote(kCoordinatesNote, "", "", "");
        EXPECT_EQ(made->VarName, c.next);
        EXPECT_FALSE(names.count(made->VarName));
    }
    Doc().Reset();
}

TEST(AnnotationRecords, RejectsABadRecordWhole) {
    const struct {
        // A plain function pointer lets note and button readers share one table and one loop.
        void (*reader)(FieldCursor&, const ReadContext&);
        const char* record;
    } cases[] = {
        {RecordReaders::ReadNote, "NT0003 1 5 90 2 VAR01 @@ @@ @@ 0"},          // the hidden flag is missing
        {RecordReaders::ReadNote, "NT0003 one 5 90 2 VAR01 @@ @@ @@ 0 0"},      // a kind that is no number
        {RecordReaders::ReadNote, "NT0003 1 5 90 70000 VAR01 @@ @@ @@ 0 0"},    // decimals beyond 16 bits
        {RecordReaders::ReadButton, "BT0004 1 @S@ 5 90 9 1 @@ @PT0001@ 0 0 0"},  // more entries than fields
        {RecordReaders::ReadButton, "BT0004 1 @S@ 5 90 -1 1 @@ 0 0 0"},         // a negative count
        {RecordReaders::ReadButton, "BT0004 1 @S@ 5 90 0 1 @@ 0 0"},            // the hidden flag is missing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Doc().Reset();
        EXPECT_THROW(Read(c.reader, c.record), VbError);
        // A reader may add its object only once the whole record has been read: several of these
        // records fail at their last field, and adding earlier would leave half an object behind.
        EXPECT_EQ(Doc().gNotes.count() + Doc().gButtons.count(), 0);
    }
}

}  // namespace

// Variable names a reading brings twice: an expression's names rewritten as the converter reads
// them, and a file naming one variable twice opened with the second renamed and the user told.
#include "annotations/NoteValues.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/VariableNames.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(VariableNames, RewritesWholeNamesWithoutCase) {
    const std::vector<std::pair<std::string, std::string>> renamed{{"VAR03", "VAR07"}, {"SUM", "Sum_2"}};
    const struct {
        const char* text;
        const char* rewritten;
    } cases[] = {
        {"VAR03 + 1", "VAR07 + 1"},
        {"var03*sum", "VAR07*Sum_2"},
        {"VAR031+VAR03", "VAR031+VAR07"},  // a longer name is another name
        {"2VAR03-1.5,3", "2VAR07-1.5,3"},  // digits before a name are a number
        {"SIN(VAR03)^2", "SIN(VAR07)^2"},
        {"xVAR03+_sum+sum_", "xVAR03+_sum+sum_"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(VariableNames::Rewritten(c.text, renamed), c.rewritten) << c.text;
}

// Two distances named VAR03 (the second written in another case) and a computed note using it: the
// file opens, the second is renamed, the computed note keeps the value of the first, the user is
// told the file and the name, and the document counts as changed.
TEST(VariableNames, AFileNamingAVariableTwiceOpensWithTheSecondRenamed) {
    RecordingUserInterface ui;
    Doc().Reset();
    QTemporaryDir dir;
    const std::string path = dir.filePath("twice.qzl").toStdString();
    const std::string text =
        "GL Ver3.00 1 0 0 0 0;;"
        "PT0001 1 1 0 1 2 255 0 1 1 @Z@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0002 4 5 0 1 2 255 0 1 1 @Y@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "PT0003 1 2 0 1 2 255 0 1 1 @X@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"
        "NT0004 1 10 50 2 VAR03 @PT0001@ @PT0002@ @@ 0 0;;"
        "NT0005 1 10 45 2 var03 @PT0001@ @PT0003@ @@ 0 0;;"
        "NT0006 0 10 40 2 Sum @VAR03 + 1@ @@ @Sum@ 0 0;;";
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path, text, reason));
    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Incomplete);

    const CNotes& notes = Doc().gNotes;
    EXPECT_EQ(notes.Item("NT0004")->VarName, "VAR03");
    EXPECT_EQ(notes.Item("NT0005")->VarName, "VAR04");
    EXPECT_EQ(notes.Item("NT0006")->Para1, "VAR03 + 1");
    NoteValues::UpdateAll();
    EXPECT_EQ(notes.Item("NT0006")->Value, 6.0f);
    ASSERT_EQ(ui.messages.size(), 1u);
    for (const std::string& named : {path, std::string("var03"), std::string("VAR04")})
        EXPECT_NE(ui.messages[0].prompt.find(named), std::string::npos) << ui.messages[0].prompt;
    EXPECT_EQ(Doc().files.path, "");  // a renaming is a repair: Save asks for a name
    EXPECT_TRUE(Doc().files.modified);

    // A file without a repeated name says nothing and stays unchanged.
    ui.messages.clear();
    ASSERT_TRUE(DocumentFileFormat::WriteFile(path, DocumentIO::GetUndoVar(), reason));
    ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Opened);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Doc().files.modified);
    Doc().Reset();
}

}  // namespace

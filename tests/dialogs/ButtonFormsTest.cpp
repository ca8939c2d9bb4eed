// The Button Properties, Scroll Button and Command Button windows driven through their widgets: the
// layouts of a sample button's path, the lists and the move button, the message for a button gone
// before OK, and one snapshot for an OK that made something, none for Cancel.
#include "annotations/ButtonKind.h"
#include "annotations/ui/ButtonForm.h"
#include "annotations/ui/CommandButtonForm.h"
#include "annotations/ui/ScrollButtonForm.h"
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "document/SelectAll.h"
#include "tools/ToolTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>

using namespace FormTest;
using namespace ToolTest;

namespace {

class ButtonFormsTest : public testing::Test {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0, 0, "A");
        DocumentIO::ResetUndo();
    }
    static std::shared_ptr<CButton> Last() { return Doc().gButtons.Item(Doc().gButtons.count()); }

    RecordingUserInterface ui;
};

TEST_F(ButtonFormsTest, ASampleButtonsPathBoxesFollowTheOptions) {
    ButtonForm form(kSampleButton);
    Show(form);
    EXPECT_EQ(TextOf(form, "caption"), "TUTORIAL 1");
    // It opens on the shipped tutorial under the program's folder.
    EXPECT_TRUE(Find<QAbstractButton>(form, "relativePath").isChecked());
    EXPECT_FALSE(Find<QLineEdit>(form, "path").isVisible());
    EXPECT_FALSE(Find<QAbstractButton>(form, "browse").isVisible());
    EXPECT_TRUE(Find<QLineEdit>(form, "setupPath").isVisible());
    EXPECT_EQ(TextOf(form, "setupPath"), "Tutorials/T000.qzl");
    Click(form, "absolutePath");
    EXPECT_EQ(Find<QLabel>(form, "pathLabel").text(), "File Path");
    EXPECT_TRUE(Find<QLineEdit>(form, "path").isVisible());
    EXPECT_FALSE(Find<QLineEdit>(form, "setupPath").isVisible());
    Click(form, "ok");  // an empty path is refused and the window stays
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "Illegal data exist.\n\"File Path\" is empty.");
    Click(form, "relativePath");
    Screenshot(form, "button-properties");
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Last()->PathType, kRelativePath);
    EXPECT_EQ(Last()->Para1, "Tutorials/T000.qzl");
    EXPECT_EQ(Snapshots(), 1u);
}

TEST_F(ButtonFormsTest, AShowHideButtonShowsOnlyItsCaptionAndCancelMakesNothing) {
    ButtonForm form(kShowHideButton);
    Show(form);
    for (const char* hidden : {"path", "setupPath"}) EXPECT_FALSE(Find<QLineEdit>(form, hidden).isVisible()) << hidden;
    EXPECT_FALSE(Find<QAbstractButton>(form, "absolutePath").isVisible());
    Click(form, "cancel");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Doc().gButtons.count(), 0);
    EXPECT_EQ(Snapshots(), 0u);
}

TEST_F(ButtonFormsTest, EditingAButtonGoneBeforeOkShowsTheMessageAndStaysOpen) {
    const std::string id = Doc().TakeNextID("BT");
    Doc().gButtons.Add(id, kLinkButton, 5, 90, false, {}, "Go", 1, "https://example.org/", id);
    Doc().gEditMode = 1;
    Doc().gEditID = id;
    ButtonForm form(0);
    Show(form);
    EXPECT_EQ(TextOf(form, "path"), "https://example.org/");
    EXPECT_EQ(Find<QLabel>(form, "pathLabel").text(), "Link");
    Doc().gButtons.Remove(id);
    Click(form, "ok");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].prompt, "The selected object is not exist.");
    EXPECT_TRUE(form.isVisible());
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Doc().gButtons.count(), 1) << "the next OK makes a new button";
}

TEST_F(ButtonFormsTest, TheCommandListsAndTheMoveButton) {
    CommandButtonForm form;
    Show(form);
    // Focus comes with the activation and may choose a list's row: it comes before the clicks.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& all = Find<QListWidget>(form, "allCommands");
    auto& chosen = Find<QListWidget>(form, "chosenCommands");
    auto& move = Find<QAbstractButton>(form, "move");
    ASSERT_EQ(all.count(), 129);
    EXPECT_EQ(all.currentItem()->text(), "File-New");
    EXPECT_EQ(TextOf(form, "caption"), "COMMAND");
    EXPECT_EQ(move.text(), ">>");
    move.click();
    // The chosen row clicked, the move button removes it again.
    ASSERT_EQ(chosen.count(), 1);
    QTest::mouseClick(chosen.viewport(), Qt::LeftButton, {}, chosen.visualItemRect(chosen.item(0)).center());
    EXPECT_EQ(move.text(), "<<");
    move.click();
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_EQ(all.currentItem()->text(), "Animation-Add a Locus");
    EXPECT_EQ(move.text(), ">>");
    move.click();
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(move.text(), "<<");
    Screenshot(form, "command-button");
    Click(form, "ok");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Last()->ObjIDs, (std::vector<std::string>{"Animation-Add a Locus"}));
    EXPECT_EQ(Snapshots(), 1u);
}

// Only the user's clicks turn the move button: a list taking the focus gets a current row, which
// must leave the direction as it was.
TEST_F(ButtonFormsTest, TheMoveButtonFollowsClicksNotTheFocus) {
    CommandButtonForm form;
    Show(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto& all = Find<QListWidget>(form, "allCommands");
    auto& chosen = Find<QListWidget>(form, "chosenCommands");
    auto& move = Find<QAbstractButton>(form, "move");
    move.click();  // "File-New" chosen: the move turns to removing it
    ASSERT_EQ(move.text(), "<<");
    QTest::mouseClick(all.viewport(), Qt::LeftButton, {}, all.visualItemRect(all.item(1)).center());
    ASSERT_EQ(move.text(), ">>");
    chosen.setCurrentRow(-1);             // a list without a current row
    chosen.setFocus(Qt::TabFocusReason);  // takes its first row with the focus
    QApplication::processEvents();
    ASSERT_EQ(chosen.currentRow(), 0);
    EXPECT_EQ(move.text(), ">>");
    move.click();
    EXPECT_EQ(chosen.count(), 2) << "the move still adds";
    Click(form, "cancel");
}

TEST_F(ButtonFormsTest, TheScrollButtonWindowListsWhatSelectAdds) {
    QPointer<ScrollButtonForm> form = new ScrollButtonForm;
    Show(*form);
    EXPECT_EQ(TextOf(*form, "caption"), "SHOW");
    DocumentQueries::Select(Doc().gSelPoints, *Doc().gPoints.Item("PT0001"));
    Click(*form, "select");
    EXPECT_EQ(Find<QListWidget>(*form, "objectIDs").item(0)->text(), "PT0001");
    EXPECT_EQ(Snapshots(), 0u);
    Click(*form, "ok");
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull() || !form->isVisible());
    EXPECT_EQ(Last()->ObjIDs, (std::vector<std::string>{"PT0001"}));
    EXPECT_EQ(Snapshots(), 1u);
    delete form.data();
}

}  // namespace

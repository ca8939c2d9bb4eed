// The Text dialog driven through its widgets while it runs modally: editing a text's colour.
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"
#include "tools/TextDialog.h"
#include "tools/ui/TextForm.h"

#include <QTimer>

using namespace FormTest;

namespace {

class TextFormTest : public testing::Test {
protected:
    void SetUp() override {
        text_ = Doc().gTexts.Add("TT0001", 10, 80, 0, 1, "Hello", 3, 0x0000FF, "TT0001");
        Doc().gEditMode = 1;
        Doc().gEditID = "TT0001";
    }

    // Shows the dialog for the edited text; while it runs, clicks the swatch and then OK.
    bool EditThroughTheSwatch() {
        TextDialog dialog;
        dialog.Form_Load();
        QTimer::singleShot(0, [] {
            auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            Click(*form, "fontColour");
            Click(*form, "ok");
        });
        return TextForm(nullptr).Show(dialog);
    }

    RecordingUserInterface ui_;
    std::shared_ptr<CText> text_;
};

TEST_F(TextFormTest, ACancelledColourDialogKeepsTheTextsColour) {
    ASSERT_TRUE(EditThroughTheSwatch());
    EXPECT_EQ(ui_.colourDialogs, 1);
    EXPECT_EQ(text_->ForeColor, 0x0000FF);
}

TEST_F(TextFormTest, APickedColourIsWrittenOnOk) {
    ui_.QueueColour(0x00FF00);
    ASSERT_TRUE(EditThroughTheSwatch());
    EXPECT_EQ(text_->ForeColor, 0x00FF00);
    EXPECT_EQ(text_->Content, "Hello");
}

// The first keys typed into a new Text dialog go into the content box, not into the size list.
TEST(TextFormFocus, TypingStartsInTheContentBox) {
    Doc().gEditMode = 0;
    TextDialog dialog;
    dialog.Form_Load();
    QString focused;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        QWidget* focus = form->focusWidget();
        if (!focus) {
            form->reject();
            return;
        }
        focused = focus->objectName();
        QTest::keyClicks(focus, "5 apples");
        Click(*form, "ok");
    });
    const bool ok = TextForm(nullptr).Show(dialog);
    ASSERT_EQ(focused, "content");
    EXPECT_TRUE(ok);
    EXPECT_EQ(dialog.TextContent, "5 apples");
    EXPECT_EQ(dialog.TextSize, 3);
}

}  // namespace

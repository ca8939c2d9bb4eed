// The shared form builders: a frame of kind options named after the captions, and the kind it gives.
#include "common/ui/FormParts.h"
#include "dialogs/DialogFormTestSupport.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QGroupBox>
#include <QRadioButton>

using namespace FormTest;

namespace {

TEST(FormPartsTest, KindOptionsAreNamedAfterTheirCaptionsAndGiveTheKindChosen) {
    QDialog form;
    const std::vector<const char*> kinds = {"Arc", "Sector", "Bow Face", "Reverse Repeat"};
    const FormParts::KindChoice choice = FormParts::KindOptions(&form, "Run Mode", kinds, 3);
    EXPECT_EQ(choice.frame->objectName(), "runMode");
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case c : {Case{"arc", 1}, Case{"sector", 2}, Case{"bowFace", 3}, Case{"reverseRepeat", 4}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(choice.group->id(&Find<QRadioButton>(form, c.name)), c.kind);
    }
    EXPECT_EQ(choice.Chosen(), 3);
    Show(form);
    Click(form, "reverseRepeat");
    EXPECT_EQ(choice.Chosen(), 4);

    QDialog none;
    EXPECT_EQ(FormParts::KindOptions(&none, "Type", kinds, 0).Chosen(), 0);
}


// An editable list takes what is typed: a text that begins an entry is not completed to it.
TEST(FormPartsTest, AnEditableListTakesWhatIsTyped) {
    QDialog form;
    QComboBox* list = FormParts::EditableList(&form, "count", {"3", "10", "12"}, "3");
    Show(form);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    struct Case {
        const char* typed;
        const char* taken;
    };
    for (const Case c : {Case{"1", "1"}, Case{"10", "10"}, Case{"", ""}, Case{"1x", "1x"}}) {
        SCOPED_TRACE(c.typed);
        QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
        QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
        QTest::keyClicks(list->lineEdit(), QString::fromUtf8(c.typed));
        EXPECT_EQ(list->currentText().toStdString(), c.taken);
    }
}

}  // namespace

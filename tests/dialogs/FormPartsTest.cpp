// The shared form builders: a frame of kind options named after the captions, and the kind it gives.
#include "common/ui/FormParts.h"
#include "dialogs/DialogFormTestSupport.h"

#include <QButtonGroup>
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

}  // namespace

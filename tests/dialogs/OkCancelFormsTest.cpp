// The forms' OK and Cancel, built by FormParts::OkCancel: OK is the default button and stands left of
// Cancel in one row, an error OK raises is shown with the form left open, and Cancel or closing the
// window runs the form's own cancel.
#include "annotations/ButtonKind.h"
#include "annotations/ui/ButtonForm.h"
#include "annotations/ui/CommandButtonForm.h"
#include "annotations/ui/ComputeForm.h"
#include "annotations/ui/ScrollButtonForm.h"
#include "commands/ui/SphereForm.h"
#include "dialogs/DialogFormTestSupport.h"
#include "document/DocumentContainer.h"
#include "support/RecordingUserInterface.h"
#include "tools/TextDialog.h"
#include "tools/ui/TextForm.h"
#include "window/ui/ExtrusionSurfaceForm.h"
#include "window/ui/RotationSurfaceForm.h"

#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <limits>

using namespace FormTest;

namespace {

struct OkCancelForm {
    const char* name;
    std::function<QDialog*()> make;  // a form the test owns (its window may delete itself on close)
    bool cancelEndsEditing;          // its Cancel leaves the edit protocol
    bool okMakesAnObject;            // OK on the opened form takes a new ID
};

const OkCancelForm kOkCancelForms[] = {
    {"extrusion", [] { return new ExtrusionSurfaceForm; }, true, false},
    {"rotation surface", [] { return new RotationSurfaceForm; }, false, false},
    {"compute", [] { return new ComputeForm; }, false, false},
    {"scroll button", [] { return new ScrollButtonForm; }, true, true},
    {"command button", [] { return new CommandButtonForm; }, true, true},
    {"sample button", [] { return new ButtonForm(kSampleButton); }, true, true},
    {"sphere", [] { return new SphereForm; }, false, false},
};

void ExpectOkBeforeCancelInOneRow(QDialog& form) {
    auto& ok = Find<QPushButton>(form, "ok");
    auto& cancel = Find<QPushButton>(form, "cancel");
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(cancel.text(), "Cancel");
    EXPECT_TRUE(ok.isDefault());
    EXPECT_EQ(ok.geometry().center().y(), cancel.geometry().center().y());
    EXPECT_LT(ok.geometry().right(), cancel.geometry().left());
}

TEST(OkCancelForms, OkIsTheDefaultBesideCancelAndCancelCloses) {
    RecordingUserInterface ui;
    for (const OkCancelForm& c : kOkCancelForms) {
        SCOPED_TRACE(c.name);
        for (const bool byButton : {true, false}) {
            QPointer<QDialog> form = c.make();
            Show(*form);
            if (byButton) ExpectOkBeforeCancelInOneRow(*form);
            Doc().gEditMode = 1;
            if (byButton) {
                Click(*form, "cancel");
            } else {
                form->close();  // the window's own close is Cancel too
            }
            if (form) { EXPECT_FALSE(form->isVisible()); }
            if (form && byButton) { EXPECT_EQ(form->result(), QDialog::Rejected); }
            EXPECT_EQ(Doc().gEditMode, c.cancelEndsEditing ? 0 : 1) << (byButton ? "Cancel" : "closed");
            delete form.data();
            Doc().gEditMode = 0;
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

// No ID left: the new button cannot be made, the user is told, and the window stays for another try.
TEST(OkCancelForms, AnErrorOkRaisesIsShownAndTheFormStays) {
    RecordingUserInterface ui;
    for (const OkCancelForm& c : kOkCancelForms) {
        if (!c.okMakesAnObject) continue;
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        Doc().gIDNum = std::numeric_limits<int32_t>::max();
        QPointer<QDialog> form = c.make();
        Show(*form);
        Click(*form, "ok");
        ASSERT_TRUE(form);
        EXPECT_TRUE(form->isVisible());
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].style & 0xF0, UserInterface::Critical);
        EXPECT_EQ(Doc().gButtons.count(), 0);
        delete form.data();
    }
    Doc().gIDNum = 0;
}

// The Text dialog runs modally from its tool: the same row, and closing its window is Cancel.
TEST(OkCancelForms, TheTextDialogsRowAndItsWindowClosedAsCancel) {
    RecordingUserInterface ui;
    TextDialog dialog;
    dialog.Form_Load();
    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        ExpectOkBeforeCancelInOneRow(*form);
        form->close();
    });
    EXPECT_FALSE(TextForm(nullptr).Show(dialog));
    EXPECT_EQ(dialog.TextSize, 0) << "cancelled: nothing published";
}

}  // namespace

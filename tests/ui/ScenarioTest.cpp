// Every tool and command a user can reach, driven through the real main window by the scenario
// table; and the check that keeps the table whole: each menu item, pop-up entry, toolbar button and
// drop-down entry is reached by a scenario or is on the list of idle items.
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"
#include "support/RecordDifference.h"
#include "ui/Scenario.h"
#include "ui/WindowControls.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

class ScenarioTest : public testing::TestWithParam<Scenario> {
protected:
    // The file the program starts with when the scenario builds its own document.
    std::string StartDocument(const Scenario& scenario) {
        if (!scenario.document) return {};
        scenario.document();
        const std::string path = folder_.filePath("start.qzl").toStdString();
        std::string reason;
        EXPECT_TRUE(DocumentFileFormat::WriteFile(path, DocumentIO::GetUndoVar(), reason)) << reason;
        Doc().Reset();
        return path;
    }

    // The document the scenario leaves, saved, opens as written (no message but those the scenario
    // names, tied to its file, unmodified) and saves the same bytes again.
    void ExpectSavedDocumentOpensAsWritten(ScenarioWindow& user, const Scenario& scenario) {
        const QString saved = folder_.filePath("left.qzl");
        const QString again = folder_.filePath("again.qzl");
        ASSERT_TRUE(DocumentIO::SaveFile(saved.toStdString()));
        for (const QString& message : scenario.messagesOnOpening) user.AnswerMessage(message, QMessageBox::Ok);
        ASSERT_EQ(DocumentIO::OpenFile(saved.toStdString()), DocumentIO::OpenResult::Opened);
        EXPECT_EQ(Doc().files.path, saved.toStdString());
        EXPECT_FALSE(Doc().files.modified);
        ASSERT_TRUE(DocumentIO::SaveFile(again.toStdString()));
        const std::string first = Bytes(saved).toStdString(), second = Bytes(again).toStdString();
        // The records compared past the header, whose length word differs with them.
        const size_t header = std::min<size_t>({first.size(), second.size(), 4});
        EXPECT_EQ(first, second) << FirstDifference(first.substr(header), second.substr(header));
    }

    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
};

TEST_P(ScenarioTest, Runs) {
    const Scenario& scenario = GetParam();
    if (scenario.knownFault) GTEST_SKIP() << scenario.knownFault;
    ScenarioWindow user(StartDocument(scenario));
    ASSERT_TRUE(user.Show());
    // Every scenario starts from its start document as read, whatever ran before it.
    ASSERT_FALSE(Doc().files.modified) << "the start document was changed before the scenario began";
    ASSERT_FALSE(Doc().undo.CanUndo());
    std::set<std::string> disabledAtStart;
    for (const WindowControl& control : WindowControls(user.Window()))
        if (!control.action->isEnabled()) disabledAtStart.insert(control.key);

    scenario.run(user);
    if (HasFatalFailure() || IsSkipped()) return;
    user.Answers().ExpectAllUsed();
    // What the row says it reaches, it reaches (an item disabled all along, a web page without an
    // address, cannot be).
    std::map<std::string, const QAction*> actions;
    for (const WindowControl& control : WindowControls(user.Window())) actions[control.key] = control.action;
    for (const std::string& key : scenario.reaches) {
        if (user.Reached().contains(key)) continue;
        const bool neverEnabled = disabledAtStart.contains(key) && actions.contains(key) && !actions[key]->isEnabled();
        EXPECT_TRUE(neverEnabled) << key << " is in the row but the scenario did not trigger it";
    }
    ExpectSavedDocumentOpensAsWritten(user, scenario);
    user.Answers().ExpectAllUsed();
}

INSTANTIATE_TEST_SUITE_P(Window, ScenarioTest, testing::ValuesIn(AllScenarios()),
                         [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

// A control that becomes able to do something (its menu item gets a handler) must get a scenario.
TEST(ScenarioTable, EveryControlIsReachedByAScenarioOrIdle) {
    MainWindow window;
    const std::vector<WindowControl> controls = WindowControls(window);
    std::set<std::string> keys;
    for (const WindowControl& control : controls) EXPECT_TRUE(keys.insert(control.key).second) << control.key << " twice";

    std::set<std::string> reached;
    for (const Scenario& scenario : AllScenarios())
        for (const std::string& key : scenario.reaches) {
            EXPECT_TRUE(keys.contains(key)) << scenario.name << " names " << key << ", which the window lacks";
            reached.insert(key);
        }
    std::map<std::string, std::string> idleItems;
    for (const IdleItem& entry : IdleItems()) {
        EXPECT_TRUE(keys.contains(entry.key)) << entry.key << " is not in the window";
        EXPECT_FALSE(window.Dispatcher().IsBound(entry.key))
            << entry.key << " runs a handler now: take it off the list and give it a scenario";
        EXPECT_FALSE(reached.contains(entry.key)) << entry.key << " is both reached and idle";
        idleItems[entry.key] = entry.reason;
    }
    for (const WindowControl& control : controls) {
        // A button or drop-down entry is idle when the menu item it runs is.
        const bool idle = idleItems.contains(control.key) || idleItems.contains(control.item);
        EXPECT_TRUE(reached.contains(control.key) || idle) << control.key << " has no scenario";
        if (!control.item.empty() && control.item != control.key && !idle) {
            EXPECT_TRUE(window.Dispatcher().IsBound(control.item)) << control.key << " runs " << control.item;
        }
    }
}

}  // namespace

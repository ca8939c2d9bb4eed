// The scenario harness tells a change nobody made: an undo step recorded by an event left queued
// fails the step that lets it run, not a later step that trips over the changed document.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "ui/ScenarioWindow.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The failures a step reports, kept from the test's own result.
std::vector<std::string> FailuresOf(const std::function<void()>& step) {
    testing::TestPartResultArray results;
    {
        testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        step();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

TEST(ScenarioWindowTest, AnUndoStepRecordedWhileTheUserDoesNothingFailsTheStepThatLetItRun) {
    ScenarioWindow user;
    ASSERT_TRUE(user.Show());
    EXPECT_THAT(FailuresOf([&] { user.Frame(); }), testing::IsEmpty());

    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { DocumentIO::PushUndo(); }, Qt::QueuedConnection);
    EXPECT_THAT(FailuresOf([&] { user.At(0, 0); }),
                testing::ElementsAre(testing::HasSubstr("the document changed while the user did nothing")));
    EXPECT_TRUE(Doc().files.modified);
}

}  // namespace

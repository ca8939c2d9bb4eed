// The scenario harness tells a change nobody made: an undo step recorded by an event left queued
// fails the step that lets it run, not a later step that trips over the changed document. Its dialog
// answers tell an answer that leaves its form waiting, naming that answer.
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "ui/DialogAnswers.h"
#include "ui/ScenarioWindow.h"

#include <QCoreApplication>
#include <QDialog>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>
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

// A form whose OK closes it only when it takes the input.
class Form : public QDialog {
public:
    explicit Form(bool takes) {
        setWindowTitle(QStringLiteral("Form"));
        auto* ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setObjectName(QStringLiteral("ok"));
        (new QVBoxLayout(this))->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, [this, takes] {
            if (takes) accept();
        });
    }
};

void PressOk(QWidget& form) { form.findChild<QPushButton*>(QStringLiteral("ok"))->click(); }

int Answered(bool takes) {
    Form form(takes);
    DialogAnswers answers;
    answers.Next("Form, OK", PressOk);
    const int result = form.exec();
    answers.ExpectAllUsed();
    return result;
}

TEST(DialogAnswers, AnAnswerThatClosesItsFormPasses) { EXPECT_EQ(Answered(true), QDialog::Accepted); }

TEST(DialogAnswers, AnAnswerThatLeavesItsFormWaitingFailsNamingItAndTheFormCloses) {
    int result = -1;
    EXPECT_NONFATAL_FAILURE(result = Answered(false), "the answer left its window open: Form, OK: QDialog \"Form\"");
    EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace

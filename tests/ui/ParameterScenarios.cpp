// Scenarios of the parameters: the toolbar button and the Measurement menu open the Parameter dialog,
// a refused name (one another parameter has among them) keeps it open with its message, a parameter
// made on a player clicked on the canvas shows its caption row, is edited by a double click on that
// row and runs with its player.
#include "animation/CPlayer.h"
#include "app/MainWindow.h"
#include "document/DocumentContainer.h"
#include "ui/FormInput.h"
#include "ui/Scenario.h"
#include "window/ParameterDialog.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Steps;

namespace {

// The player made first stands at (5, 90): its button near x 6, its panel to x 20, its first caption
// row from 87 to 89.
QPoint PlayButton(ScenarioWindow& user) { return Overlay(user, 6, 91.5); }
QRect CaptionArea(ScenarioWindow& user) { return QRect(Overlay(user, 5, 89), Overlay(user, 20, 87)); }

void MakeEditAndRunAParameter(ScenarioWindow& user) {
    SelectTool(user);
    user.Menu({"Animation", "Animation Player"});
    ASSERT_EQ(Doc().gPlayers.count(), 1);
    const auto player = Doc().gPlayers.Item(1);
    const int bare = user.Frame().InkIn(CaptionArea(user));

    user.Button("barAnimPause");  // "Add a parameter"
    QDialog* dialog = Shown("Parameter");
    ASSERT_NE(dialog, nullptr);
    FormInput::Click(*dialog, "cancel");
    EXPECT_FALSE(Shown("Parameter"));
    QTest::qWait(50);  // the closed dialog goes, as it does before a user's next click

    user.Menu({"Measurement", "Parameter..."});
    dialog = Shown("Parameter");
    ASSERT_NE(dialog, nullptr);
    user.Click(Panel(user));
    EXPECT_EQ(FormTest::TextOf(*dialog, "player").toStdString(), player->ID);
    FormInput::Type(*dialog, "name", "1k");
    user.AnswerMessage(ParameterDialog::kBadFirstCharacter, QMessageBox::Ok);
    FormInput::Click(*dialog, "ok");
    EXPECT_TRUE(dialog->isVisible()) << "a refused name keeps the dialog";
    EXPECT_EQ(player->AniNum, 0);
    FormInput::Type(*dialog, "name", "k");
    FormInput::Type(*dialog, "maximum", "4");
    FormInput::Choose(*dialog, "decimals", "0");
    FormInput::Click(*dialog, "ok");
    EXPECT_FALSE(Shown("Parameter"));
    ASSERT_EQ(player->AniNum, 1);
    const auto k = player->anis(1);
    EXPECT_EQ(k->Note, "k = 0.") << "with no decimals, as a step writes it";
    EXPECT_EQ(k->RangeFrom2, 0.0f);
    EXPECT_GT(user.Frame().InkIn(CaptionArea(user)), bare) << "the caption row is drawn";

    // A second parameter of the name, in another case, is refused: the document holds no name twice.
    QTest::qWait(50);
    user.Menu({"Measurement", "Parameter..."});
    dialog = Shown("Parameter");
    ASSERT_NE(dialog, nullptr);
    user.Click(Panel(user));
    FormInput::Type(*dialog, "name", "K");
    user.AnswerMessage(ParameterDialog::kNameTaken, QMessageBox::Ok);
    FormInput::Click(*dialog, "ok");
    EXPECT_TRUE(dialog->isVisible()) << "a taken name keeps the dialog";
    EXPECT_EQ(player->AniNum, 1);
    FormInput::Click(*dialog, "cancel");

    QTest::qWait(50);  // the closed dialog goes, as it does before a user's next click
    user.DoubleClick(CaptionRow(user));
    dialog = Shown("Parameter");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(FormTest::TextOf(*dialog, "name"), "k");
    EXPECT_EQ(FormTest::TextOf(*dialog, "maximum"), "4");
    FormInput::Type(*dialog, "maximum", "8");
    FormInput::Click(*dialog, "ok");
    EXPECT_FALSE(Shown("Parameter"));
    EXPECT_EQ(k->RangeTo1, 8.0f);
    EXPECT_EQ(k->Note, "k = 0.") << "the caption as a step writes it";

    user.Click(PlayButton(user));
    EXPECT_EQ(player->Status, PlayerStatus::Playing);
    QTRY_VERIFY_WITH_TIMEOUT(k->RangeTo2 >= 1, 30000);
    user.Click(PlayButton(user));
    EXPECT_EQ(player->Status, PlayerStatus::Stopped);
    EXPECT_EQ(k->Note, "k = " + std::to_string(static_cast<int>(std::lround(k->RangeTo2))) + ".");
}

}  // namespace

std::vector<Scenario> ParameterScenarios() {
    return {
        {"MakeEditAndRunAParameter", {"mnuAMPlayer", "barAnimPause", "mnuMVar"}, MakeEditAndRunAParameter,
         ShapesDocument},
    };
}

// Every count a dialog takes that sizes a sampling, a player's run or an export: at its largest value
// the dialog closes without a word, one more is refused naming that value and the dialog stays.
#include "animation/CPlayer.h"
#include "common/StepBounds.h"
#include "document/DocumentContainer.h"
#include "document/DocumentHistory.h"
#include "support/RecordingUserInterface.h"
#include "video/AnimationOptionsDialog.h"
#include "window/FunctionCurveDialog.h"
#include "window/FunctionSurfaceDialog.h"
#include "window/PlayerSettingsDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row of the table: a label for the failure trace, the bound under test, and a closure that
// opens the right dialog, types the count and presses OK. The test calls the closure twice per
// row, with the bound and with the bound plus one, so a new dialog needs a helper and a row in
// kFields, not a new test.
struct StepsField {
    const char* name;
    int32_t largest;
    std::function<bool(const std::string&)> ok;  // types the count into its box and presses OK
};

// Both curve forms share the x range -3 to 3, and Form_Load runs first so that the values typed
// here replace the loaded ones.
bool CurveOk(const std::string& steps, bool parametric) {
    FunctionCurveDialog d;
    d.Form_Load();
    d.formIndex = parametric ? 1 : 0;
    d.expression = parametric ? "cos(u)" : "x^2";
    d.secondExpression = "sin(u)";
    d.minU = "-3", d.maxU = "3";
    d.stepsU = steps;
    return d.Ok();
}

// A 3D graph of the form given, every other count at 1 or 2 so that only the one tried costs.
bool GraphOk(int32_t graphType, int32_t form, const std::function<void(FunctionSurfaceDialog&)>& counts) {
    FunctionSurfaceDialog d;
    d.Form_Load();
    d.ChooseGraphType(graphType);
    d.ChooseForm(form);
    d.firstExpression = form == 2 ? "x^2+y^2+z^2-0.5" : form == 1 ? "cos(u)" : "x*y";
    // A space curve (graph type 0) has the single parameter u, so its third expression must not
    // mention v; a surface gets u*v.
    d.secondExpression = "sin(u)", d.thirdExpression = graphType == 0 ? "u" : "u*v";
    d.minU = d.minV = "-1", d.maxU = d.maxV = "1";
    d.minW = "-1", d.maxW = "1";
    d.stepsU = d.stepsV = d.stepsW = "2";
    // Runs after the small defaults are set, so the caller's count replaces the "2" of its box.
    counts(d);
    return d.Ok();
}

// True when OK accepts the count and the player holds it afterwards. A refusal ends the && early,
// so the player's steps are not compared.
bool PlayerOk(const std::string& steps) {
    const auto player = Doc().gPlayers.Add("AC0001", PlayerStatus::Stopped, 5, 80,
                                              static_cast<int32_t>(RunMode::Normal), 0, {}, "AC0001");
    player->Steps = 40;
    player->RunTimes = 4000;
    Doc().gIDNum = 1;
    // Edit mode and ID are set before Form_Load, which binds the dialog to the player added above.
    Doc().gEditMode = 1;
    Doc().gEditID = "AC0001";
    PlayerSettingsDialog d;
    d.Form_Load();
    d.RunSteps = steps;
    return d.Ok() && player->Steps == std::stoi(steps);
}

// As with the player, acceptance alone is not enough: the document must hold the frame count too.
bool FramesOk(const std::string& frames) {
    AnimationOptionsDialog d;
    d.Form_Load();
    d.Frames = frames;
    return d.Ok() && Doc().gFrameNum == std::stoi(frames);
}

// For surfaces the other direction is set to 1, so a count of n costs n by 1 cells instead of n by
// n.
const StepsField kFields[] = {
    {"curve, Steps x", StepBounds::kCurveSteps, [](const std::string& n) { return CurveOk(n, false); }},
    {"parametric curve, Steps u", StepBounds::kCurveSteps, [](const std::string& n) { return CurveOk(n, true); }},
    {"space curve, Steps u", StepBounds::kSpaceCurveSteps,
     [](const std::string& n) { return GraphOk(0, 1, [&](FunctionSurfaceDialog& d) { d.stepsU = n; }); }},
    {"surface, Steps x", StepBounds::kSurfaceSteps,
     [](const std::string& n) { return GraphOk(1, 0, [&](FunctionSurfaceDialog& d) { d.stepsU = n, d.stepsV = "1"; }); }},
    {"surface, Steps y", StepBounds::kSurfaceSteps,
     [](const std::string& n) { return GraphOk(1, 0, [&](FunctionSurfaceDialog& d) { d.stepsU = "1", d.stepsV = n; }); }},
    {"parametric surface, Steps u", StepBounds::kSurfaceSteps,
     [](const std::string& n) { return GraphOk(1, 1, [&](FunctionSurfaceDialog& d) { d.stepsU = n, d.stepsV = "1"; }); }},
    {"parametric surface, Steps v", StepBounds::kSurfaceSteps,
     [](const std::string& n) { return GraphOk(1, 1, [&](FunctionSurfaceDialog& d) { d.stepsU = "1", d.stepsV = n; }); }},
    {"implicit surface, Steps z", StepBounds::kImplicitDepthSteps,
     [](const std::string& n) { return GraphOk(1, 2, [&](FunctionSurfaceDialog& d) { d.stepsW = n; }); }},
    {"player, Steps", StepBounds::kPlayerSteps, PlayerOk},
    {"video, frames", StepBounds::kVideoFrames, FramesOk},
};

TEST(StepBoundDialog, EachStepsFieldTakesItsLargestValueExactlyAndRefusesOneMore) {
    RecordingUserInterface ui;
    for (const StepsField& field : kFields) {
        SCOPED_TRACE(field.name);
        // The document and the undo base are renewed before both halves, so what the accepted
        // value left behind cannot affect the refusal.
        Doc().Reset();
        DocumentIO::ResetUndo();
        ui.messages.clear();
        EXPECT_TRUE(field.ok(std::to_string(field.largest)));
        EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().prompt;

        Doc().Reset();
        DocumentIO::ResetUndo();
        ui.messages.clear();
        EXPECT_FALSE(field.ok(std::to_string(field.largest + 1)));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.messages[0].prompt.find(std::to_string(field.largest)), std::string::npos)
            << ui.messages[0].prompt << ": the message names the largest value";
        // ResetUndo leaves one base snapshot; a refused OK that recorded something would make it
        // two.
        EXPECT_EQ(Doc().undo.gUndoNum(), 1u) << "nothing was recorded";
    }
    Doc().Reset();
}

}  // namespace

// Where a new note, button and player land on the overlay: at the placement cursor, lowered in its
// steps past the notes, buttons, texts and players already standing there, as in a document
// reopened with the cursor at the top (a tutorial's text where the cursor starts), a note taken as far
// as its caption's glyphs reach at the canvas's scale.
#include "commands/CommandTestSupport.h"

#include "animation/CAnimation.h"
#include "animation/CPlayer.h"
#include "annotations/ButtonKind.h"
#include "annotations/MeasurementCommands.h"
#include "annotations/NewButton.h"
#include "annotations/NoteKind.h"
#include "window/AnimationCommands.h"

#include <functional>
#include <string>

namespace {

using namespace CommandTest;

enum class NewKind { Note, Button, Player };

class OverlayPlacement : public ConstructionTest {
protected:
    void SetUp() override {
        AddPoint("PT0001", 0, 0);
        AddPoint("PT0002", 4.4f, 0);
    }
    static void Note(float x, float y) {
        Doc().gNotes.Add("NT0801", x, y, 2, "VAR01", kDistanceNote, "PT0001", "PT0002", "", "NT0801");
    }
    static void Button(float x, float y, const std::string& label = "SHOW/HIDE") {
        Doc().gButtons.Add("BT0802", kShowHideButton, x, y, false, {"PT0001"}, label, 1, "", "BT0802");
    }
    static void Text(float x, float y) {
        Doc().gTexts.Add("TT0803", x, y, 0, 1, "Basic tutorial", 1, 0, "TT0803");
    }
    static void Player(float x, float y, int animations) {
        const auto player = Doc().gPlayers.Add("AC0804", PlayerStatus::Stopped, x, y, 2, 0, {}, "AC0804");
        for (int k = 1; k <= animations; ++k) player->AppendAnimation(std::make_shared<CAnimation>());
    }
    void TearDown() override {
        Doc().canvas = CanvasState();
        ConstructionTest::TearDown();
    }
    static void ClearOverlay() {
        Doc().gNotes.Clear();
        Doc().gButtons.Clear();
        Doc().gTexts.Clear();
        Doc().gPlayers.Clear();
    }
    // Makes the new object at the cursor (5, 90) and gives where it landed.
    static float Place(NewKind kind) {
        Doc().gNotePosX = 5;
        Doc().gNotePosY = 90;
        switch (kind) {
            case NewKind::Note: return MeasurementCommands::AddNote(kDistanceNote, "PT0001", "PT0002", "")->PosY;
            case NewKind::Button: return NewButton::Add(kShowHideButton, "SHOW/HIDE", {"PT0001"})->PosY;
            case NewKind::Player: return Doc().gPlayers.Item(AnimationCommands::NewPlayer())->PosY;
        }
        return 0;
    }
};

TEST_F(OverlayPlacement, ANewObjectLandsClearOfWhatStandsAtTheCursor) {
    const struct {
        const char* what;
        std::function<void()> there;
        NewKind kind;
        float placed;
    } cases[] = {
        // A button is 5 high and drops by 7, a note or player is 3 high and drops by 5.
        {"a button on a note", [] { Note(5, 90); }, NewKind::Button, 83},
        {"a button on a note dragged a little", [] { Note(8, 88); }, NewKind::Button, 83},
        {"a button on a button", [] { Button(5, 90); }, NewKind::Button, 83},
        {"a button on a player's caption rows", [] { Player(5, 95, 3); }, NewKind::Button, 76},
        {"a button beside a button", [] { Button(14, 90); }, NewKind::Button, 90},
        {"a note on a button", [] { Button(5, 90); }, NewKind::Note, 85},
        {"a note on a long button reaching the cursor from the left",
         [] { Button(-10, 90, "A CAPTION OF THIRTY TWO LETTERS"); }, NewKind::Note, 85},
        {"a note on the tutorial's text", [] { Text(5, 90); }, NewKind::Note, 85},
        {"a player on the tutorial's text", [] { Text(5, 90); }, NewKind::Player, 85},
        {"a player on a button", [] { Button(5, 86); }, NewKind::Player, 80},
        {"a player on a note", [] { Note(5, 90); }, NewKind::Player, 85},
        {"nothing there", [] {}, NewKind::Button, 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearOverlay();
        c.there();
        EXPECT_FLOAT_EQ(Place(c.kind), c.placed);
    }
}

// A note's caption is 11 pixels high over its base line and 3 under it: on a canvas 200 pixels high
// it reaches 5.5 percent up and 1.5 down, at a device pixel ratio of 2 half as far (3 up at least,
// its box). Before a frame drew with fonts a note is its box.
TEST_F(OverlayPlacement, ANewObjectLandsClearOfANotesCaptionAsDrawn) {
    const struct {
        const char* what;
        double ratio;
        int32_t ascent, descent;
        std::function<void()> there;
        NewKind kind;
        float placed;
    } cases[] = {
        {"a button under the glyphs below a note's base line", 1, 11, 3, [] { Note(5, 95.5f); }, NewKind::Button, 83},
        {"the same on a screen scaled twice", 2, 11, 3, [] { Note(5, 95.5f); }, NewKind::Button, 83},
        {"the same before a frame drew with fonts", 1, 0, 0, [] { Note(5, 95.5f); }, NewKind::Button, 90},
        {"a note under a note's glyphs rising over its box", 1, 11, 3, [] { Note(5, 84); }, NewKind::Note, 75},
        {"the same where the glyphs stay in the box", 2, 11, 3, [] { Note(5, 84); }, NewKind::Note, 90},
        {"a note whose glyphs reach down onto a button", 1, 11, 3, [] { Button(5, 83.6f); }, NewKind::Note, 75},
        {"a player under a note's glyphs", 1, 11, 3, [] { Note(5, 94.2f); }, NewKind::Player, 85},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearOverlay();
        CanvasState& canvas = Doc().canvas;
        canvas.logicalHeight = 200;
        canvas.devicePixelRatio = c.ratio;
        canvas.textAscent = c.ascent;
        canvas.textDescent = c.descent;
        c.there();
        EXPECT_FLOAT_EQ(Place(c.kind), c.placed);
    }
}

}  // namespace

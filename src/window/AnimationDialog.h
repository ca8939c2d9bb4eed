// What the animation dialogs share: the player box and its
// "Create", the object list and its "Bind", the time window, OK on a new or an edited animation, and
// Cancel.
#pragma once

#include "animation/CAnimation.h"

#include <string>
#include <vector>

class AnimationDialog {
public:
    static constexpr const char* kNoPlayer = "Select from the canvas";
    static constexpr const char* kBadTimeWindow = "Time Control must run from 0 to 1, From below To.";

    std::string timeFrom = "0";        // "Time Control: From", a fraction 0..1
    std::string timeTo = "1";          // "To"
    std::string player = kNoPlayer;    // "Player": the ID of the player that receives a new animation
    std::vector<std::string> objects;  // "Objects": one ID per row

    virtual ~AnimationDialog() = default;

    // Takes the animation the edit protocol names, when it is of the dialog's kind, and shows its
    // fields, its player and its objects; otherwise the dialog makes a new animation.
    void Form_Load();
    // "Create": a new player (AnimationCommands::NewPlayer), named in the player box.
    void CreatePlayer();
    // "Bind": the IDs of the selected points, lines, circles and polygons, kind by kind.
    void BindObjects();
    // "OK": true when the dialog closes. A field that is empty or no number, or a time window that is not
    // 0 <= From < To <= 1, gets "Illegal data exist." naming the field; a new animation without a player "The selected
    // object is not exist."; then nothing changes and the dialog stays. Otherwise the animation is
    // made on the player (or the edited one changed), its points collected and its step applied, as
    // one undo snapshot; the edit protocol ends.
    bool Ok();
    // "Cancel" and closing the window: ends the edit protocol; changes nothing.
    void Cancel();

    // Whether the dialog edits an existing animation.
    bool Editing() const { return !editedID_.empty(); }
    // The ID of the animation edited; empty for a new one.
    const std::string& EditedID() const { return editedID_; }

protected:
    explicit AnimationDialog(AnimationKind kind) : kind_(kind) {}

    // Shows the kind's own fields of an animation being edited (after its objects went into the list).
    virtual void ShowOwn(const CAnimation& animation) = 0;
    // Reads the kind's own fields; false after refusing the first that is empty or no number, naming
    // it (DialogFields::ReadNumber).
    virtual bool ReadOwn() = 0;
    // Writes what ReadOwn read; `made` for a new animation, which also takes its start values. Runs
    // after the frame wrote its fields, objects and caption, so a kind may replace them.
    virtual void WriteOwn(CAnimation& animation, bool made) const = 0;
    // The text after the object IDs in the caption row.
    virtual std::string Caption() const = 0;
    // Checks what ReadOwn read; false, after the kind's own message, keeps the dialog open.
    virtual bool CheckOwn() const { return true; }
    // Whether a new animation collects its points and takes its player's step at once.
    virtual bool StepsWhenMade() const { return true; }

    // The text without leading and trailing blanks.
    static std::string Trimmed(const std::string& text);

private:
    // The caption row: the object IDs joined by blanks, then the kind's caption text.
    std::string Note() const;
    void Make();
    void Change(CAnimation& animation) const;
    // A parameter's value is read by name, not through the dependency order: the notes, curves and
    // surfaces are placed again as after a step, before the push writes them.
    void PlaceWhatNamesIt() const;

    AnimationKind kind_;
    float from_ = 0, to_ = 1;
    std::string editedID_;  // empty for a new animation
};

// The logic of "Locus": makes one locus per point of its list, recorded by the steps of the player in
// its player box. It only makes loci; older loci of the same points stop recording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LocusDialog {
public:
    // The dialog kind the player pick reads (gAniType) while this dialog is open.
    static constexpr int32_t kAniType = 21;
    static constexpr const char* kNoPlayer = "Select from the canvas";

    std::string timeFrom = "0";        // "Time Control: From": shown only
    std::string timeTo = "1";          // "To": shown only
    std::string player = kNoPlayer;    // "Player"
    std::vector<std::string> objects;  // "Objects": the IDs of the points to trace

    // With an animation being edited: its time window and player, and its objects added to the list.
    void Form_Load();
    // "Create": a new player, named in the player box.
    void CreatePlayer();
    // "Bind": the IDs of the selected points, in selection order; nothing else.
    void BindObjects();
    // "OK": true when the dialog closes. A player box naming no player gets "The selected object is
    // not exist." and the dialog stays. Otherwise one locus per row, tied to the player and the
    // row's point, older loci of that point frozen; one undo snapshot when a locus was made.
    bool Ok();
    // "Cancel": ends the edit protocol; changes nothing.
    void Cancel();
};

// The note showing a measured or computed value: its fields, record and hit test. Its value and
// caption are computed outside the drawing (NoteValues), which only shows them.
#pragma once

#include "expr/PreparedExpression.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

class CNote {
public:
    std::string ID;  // "NT" and four digits
    bool Hide = false;
    bool Selected = false;  // the note's own selected flag
    float PosX = 0, PosY = 0;  // left end of the base line, percent of the canvas from the left and bottom
    int16_t Decim = 0;
    std::string VarName;  // the name expressions know its value by
    int32_t NoteType = 0;  // a NoteKind
    std::string Para1, Para2, Para3;
    // What a note holds without a value: before its first computation (so a note read from a text,
    // whose record holds none) and after one that gave none: infinity, which no computation gives
    // (a value is finite) and which compares equal to itself. What names the note has no value
    // either: the evaluator refuses a variable that is not finite.
    static constexpr float kNoValue = std::numeric_limits<float>::infinity();
    float Value = kNoValue;  // computed by the last computation; never written
    bool HasValue() const { return std::isfinite(Value); }

    // Left by the last computation, never written: the caption, which says "undefined" in place of
    // the number when the computation gave none.
    std::string Caption;

    // The "NT" record.
    std::string Save() const;
    // Draws Caption in black at (PosX, PosY) on the overlay and the frame when selected; nothing when
    // hidden.
    void Draw() const;
    // Whether x percent from the left and y percent from the top lie strictly inside the 15 by 3
    // percent box at (PosX, PosY).
    bool Pick(float x, float y) const;
    // Notes are never taken by a rubber band.
    bool BoxSel(float, float, float, float) const { return false; }

    // The computation's memory, never written: the failure message last shown and the definition it
    // was shown for (shown again only when either changes), and the prepared form of a computed
    // note's expression with what it was made from.
    struct Compiled {
        std::string message;
        std::string messageFor;
        std::string expression;
        uint64_t namesVersion = 0;
        bool valid = false;
        PreparedExpression prepared;
        // Set where the dependency order computed the note, with the failure it met, until the next
        // pass of the notes takes them instead of computing the note again.
        bool placed = false;
        std::string placedFailure;
    };
    Compiled compiled;
};

// What the surface-of-rotation and extrusion dialogs check before they sample: that an ID names an
// object of the document, and that an expression converts (the user told which does not and why); and
// what they tell the user when sampling made no surface.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

class SweptSurfaceChecks {
public:
    // Whether the document holds an object with this ID.
    static bool Names(const std::string& id);
    // Whether the text converts with the document's names; else "Illegal data exist." naming the
    // field by its caption, with the engine's reason, or saying that it is empty.
    static bool Converts(const std::string& caption, const std::string& text);
    // Whether the dialog was opened on a surface that is gone (editedID names one, found is false): the
    // user is told, the edit protocol ends and editedID is cleared, so that a further OK makes a new one.
    static bool EditedGone(std::string& editedID, bool found);
    // "The selected object is not exist.", with the program's title.
    static void ReportMissing();
    // Tells the user why OK made no surface: the first expression, by its name in the dialog, that
    // gives no number (and the note without a value it names, if any), else the profile that cannot be swept (about a centre only points, lines and
    // curves turn).
    static void ReportNotMade(std::initializer_list<std::pair<const char*, const std::string*>> expressions,
                              const std::string& profile, bool aboutCentre);
    // The text without leading and trailing blanks.
    static std::string Trimmed(const std::string& text);
};

// What the surface-of-rotation and extrusion dialogs check before they sample: that an ID names an
// object of the document, and that an expression converts (the engine tells the user why not).
#pragma once

#include <string>

class SweptSurfaceChecks {
public:
    // Whether the document holds an object with this ID.
    static bool Names(const std::string& id);
    // Whether the text converts with the document's names; the engine shows its syntax message.
    static bool Converts(const std::string& text);
    // "The selected object is not exist.", with the program's title.
    static void ReportMissing();
    // The text without leading and trailing blanks.
    static std::string Trimmed(const std::string& text);
};

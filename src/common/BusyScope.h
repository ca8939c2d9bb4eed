// Marks a piece of work the user waits for: from construction to destruction the program shows it
// is busy (Ui().BeginBusy / EndBusy), also when the work ends by an exception.
#pragma once

#include "common/UserInterface.h"

class BusyScope {
public:
    BusyScope() { Ui().BeginBusy(); }
    ~BusyScope() { Ui().EndBusy(); }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

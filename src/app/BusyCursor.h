// The wait cursor over every window of the program for the guard's lifetime, and the arrow put
// back over it while the user is asked something.
#pragma once

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    // While the user is asked (a message box, a dialog, a file chooser): the arrow over a wait
    // cursor, nothing otherwise.
    class Lifted {
    public:
        Lifted();
        ~Lifted();
        Lifted(const Lifted&) = delete;
        Lifted& operator=(const Lifted&) = delete;

    private:
        bool lifted_ = false;
    };
};

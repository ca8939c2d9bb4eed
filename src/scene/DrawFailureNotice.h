// Tells the user once that the scene could not be drawn for lack of memory: a paint that fails keeps
// the last good scene on screen, and the next paints try again without telling again until one of
// them succeeds.
#pragma once

#include <functional>

class DrawFailureNotice {
public:
    // Runs draw; a std::bad_alloc out of it is told (once per run of failures) and swallowed, any
    // other exception passes. True when draw completed.
    bool Run(const std::function<void()>& draw);

private:
    bool told_ = false;
};

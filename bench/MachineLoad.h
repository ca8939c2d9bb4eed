// The machine's load, written beside a benchmark's figure.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>

// The load average of the machine over the last minute, five and fifteen minutes.
inline std::string MachineLoad() {
    std::ifstream file("/proc/loadavg");
    double one = 0, five = 0, fifteen = 0;
    file >> one >> five >> fifteen;
    char text[64];
    std::snprintf(text, sizeof text, "load %.1f %.1f %.1f", one, five, fifteen);
    return text;
}

// The stored kinds of a canvas button (its BTType) and of a sample button's path (its PathType).
#pragma once

#include <cstdint>

enum ButtonKind : int16_t {
    kShowHideButton = 1,
    kLinkButton = 2,
    kSampleButton = 3,
    kScrollButton = 4,
    kCommandButton = 5,
};

enum ButtonPath : int16_t {
    kAbsolutePath = 1,
    kRelativePath = 2,  // relative to the data folder; any value but 1 reads so
};

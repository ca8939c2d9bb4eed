// Comparing document texts across a player's ticks: a player's record writes the step it stands at,
// which its reader passes over, so texts are compared with every player's step taken as 0.
#pragma once

#include "document/FieldCursor.h"

#include <string>
#include <string_view>

namespace PlayerStepText {

// The text with the step field (the fifth) of every "AC" record written as 0.
inline std::string AtStepZero(std::string_view text) {
    std::string result;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        std::string r(record);
        if (r.rfind("AC", 0) == 0) {
            size_t start = 0;
            for (int field = 0; field < 4 && start != std::string::npos; ++field) {
                start = r.find(' ', start);
                if (start != std::string::npos) ++start;
            }
            const size_t end = start == std::string::npos ? start : r.find(' ', start);
            if (end != std::string::npos) r.replace(start, end - start, "0");
        }
        result += r + ";;";
    }
    return result;
}

}  // namespace PlayerStepText

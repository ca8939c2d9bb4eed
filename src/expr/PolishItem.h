// One token of a token list: its precedence class and its text.
#pragma once

#include <cstdint>
#include <string>

struct PolishItem {
    // 0 ")", 1 "+" "-", 2 "*" "/" and the "-" of a unary minus, 3 "^", 4 functions and "MIN",
    // 5 operands, 6 "(".
    int16_t Rank = 0;
    std::string Data;
};

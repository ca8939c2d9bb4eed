// Whether a character is a control character, which no glyph list draws.
#pragma once

#include <QChar>

inline bool IsControlCharacter(char32_t code) { return QChar::category(code) == QChar::Other_Control; }

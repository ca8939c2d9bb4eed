// The document file: one tagged text value (type word 8, a 16-bit length, the text bytes; a text of
// 65,535 bytes or more has the length word 0xFFFF and a 32-bit length after it). Texts are written
// in UTF-8; a text that is not valid UTF-8 is read field by field, each field (between blanks and
// ";") that is not valid UTF-8 as Windows-1252.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <string_view>

namespace DocumentFileFormat {

enum class ReadStatus {
    Read,          // the whole text
    Truncated,     // the file ends inside the text: the complete records present are the text
    Overlong,      // bytes follow the text the header gives: they are not read
    CannotOpen,    // missing, not readable, or no path
    NotADocument,  // too short for its header, or another type word
};

// The text's length as the header gives it and as the file holds it.
struct Lengths {
    qint64 stated = 0;
    qint64 held = 0;
};

// How a text was decoded: the fields read as Windows-1252.
struct Decoding {
    long fallbackFields = 0;
};

// The bytes of a file holding this text; text that is not valid UTF-8 is written with each bad
// sequence replaced by U+FFFD, so that the file always reads back as UTF-8.
QByteArray Pack(std::string_view text);
// The text of a file's bytes, in UTF-8. A text whose length disagrees with its header is cut after
// its last complete record (";;").
ReadStatus Unpack(QByteArrayView bytes, std::string& text, Lengths* lengths = nullptr, Decoding* decoding = nullptr);
// UTF-8 as it stands when valid; else each field that is not valid UTF-8 is Windows-1252 turned into
// UTF-8, and the others stay as they are.
std::string DecodeText(QByteArrayView bytes, Decoding* decoding = nullptr);

// Reads the file at path (opened read-only, never created). A path is the bytes of the file's name
// (ByteNamedFile), also where they are not UTF-8.
ReadStatus ReadFile(const std::string& path, std::string& text, Lengths* lengths = nullptr,
                    Decoding* decoding = nullptr);
// Writes the file through a temporary file in the same folder renamed over path, so that a failed
// save leaves the old file as it was. False with a reason when anything was not written.
bool WriteFile(const std::string& path, std::string_view text, std::string& reason);

}  // namespace DocumentFileFormat

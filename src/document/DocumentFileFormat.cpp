// Packing the document text into its file and reading it back.
#include "document/DocumentFileFormat.h"

#include "document/ByteNamedFile.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstdint>

namespace DocumentFileFormat {

namespace {

constexpr uint16_t kTextType = 8;
constexpr uint16_t kLongLength = 0xFFFF;

void AppendWord(QByteArray& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

uint32_t Word(QByteArrayView bytes, qsizetype at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Windows-1252 at 0x80..0x9F; the five unassigned bytes keep their own code points.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Windows-1252 bytes as UTF-8.
std::string Windows1252(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<uint8_t>(byte);
        text.append(code >= 0x80 && code <= 0x9F ? QChar(kHighControls[code - 0x80]) : QChar(code));
    }
    return text.toStdString();
}

// Checked in place: a file's text is never copied to be checked.
bool ValidUtf8(std::string_view text) {
    return QByteArrayView(text.data(), static_cast<qsizetype>(text.size())).isValidUtf8();
}

}  // namespace

QByteArray Pack(std::string_view stored) {
    // Each sequence that is not UTF-8 becomes U+FFFD; a valid text is written as it stands.
    const std::string mended =
        ValidUtf8(stored) ? std::string()
                          : QString::fromUtf8(stored.data(), static_cast<qsizetype>(stored.size())).toStdString();
    const std::string_view text = mended.empty() ? stored : std::string_view(mended);
    QByteArray bytes;
    const auto length = static_cast<uint32_t>(text.size());
    bytes.reserve(static_cast<qsizetype>(text.size()) + 8);
    AppendWord(bytes, kTextType, 2);
    if (text.size() < kLongLength) {
        AppendWord(bytes, length, 2);
    } else {
        AppendWord(bytes, kLongLength, 2);
        AppendWord(bytes, length, 4);
    }
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
    return bytes;
}

ReadStatus Unpack(QByteArrayView bytes, std::string& text, Lengths* lengths, Decoding* decoding) {
    text.clear();
    if (lengths) *lengths = {};
    if (bytes.size() < 4 || Word(bytes, 0, 2) != kTextType) return ReadStatus::NotADocument;
    qsizetype start = 4;
    qint64 length = Word(bytes, 2, 2);
    if (length == kLongLength) {
        if (bytes.size() < 8) return ReadStatus::NotADocument;
        length = Word(bytes, 4, 4);
        start = 8;
    }
    const qint64 held = bytes.size() - start;
    if (lengths) *lengths = {length, held};
    QByteArrayView stored = bytes.sliced(start, static_cast<qsizetype>(std::min(length, held)));
    if (held == length) {
        text = DecodeText(stored, decoding);
        return ReadStatus::Read;
    }
    // Only complete records are read: a cut multi-byte character after them must not make the
    // whole text read as Windows-1252.
    const qsizetype end = stored.lastIndexOf(QByteArrayView(";;"));
    text = DecodeText(stored.first(end < 0 ? 0 : end + 2), decoding);
    return held < length ? ReadStatus::Truncated : ReadStatus::Overlong;
}

std::string DecodeText(QByteArrayView bytes, Decoding* decoding) {
    if (ValidUtf8(std::string_view(bytes.data(), static_cast<size_t>(bytes.size()))))
        return std::string(bytes.data(), static_cast<size_t>(bytes.size()));
    // Neither encoding gives a blank or a ";" inside a character: the fields are decoded apart, so
    // that one Windows-1252 byte leaves the UTF-8 of every other field as it is.
    std::string text;
    text.reserve(static_cast<size_t>(bytes.size()) + 16);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != ' ' && bytes[end] != ';') ++end;
        const QByteArrayView field = bytes.sliced(start, end - start);
        if (ValidUtf8(std::string_view(field.data(), static_cast<size_t>(field.size())))) {
            text.append(field.data(), static_cast<size_t>(field.size()));
        } else {
            text += Windows1252(field);
            if (decoding) ++decoding->fallbackFields;
        }
        if (end < bytes.size()) text += bytes[end];
        start = end + 1;
    }
    return text;
}

ReadStatus ReadFile(const std::string& path, std::string& text, Lengths* lengths, Decoding* decoding) {
    text.clear();
    if (lengths) *lengths = {};
    if (path.empty()) return ReadStatus::CannotOpen;
    QFile file;
    if (!ByteNamedFile::OpenToRead(file, path)) return ReadStatus::CannotOpen;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return ReadStatus::CannotOpen;
    return Unpack(bytes, text, lengths, decoding);
}

// Every step of the write is checked before the rename: a short write, a full disk, the flush.
bool WriteFile(const std::string& path, std::string_view text, std::string& reason) {
    if (text.size() > UINT32_MAX) {
        reason = "the document is too large";
        return false;
    }
    // Through a temporary file of a short name, never one made longer than the file's (QSaveFile's),
    // which may not fit.
    return ByteNamedFile::Replace(path, Pack(text), reason);
}

}  // namespace DocumentFileFormat

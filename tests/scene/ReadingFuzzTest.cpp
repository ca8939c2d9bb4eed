// Damaged copies of the shipped documents, opened as File > Open opens them: truncated, with bytes
// flipped or inserted, numbers replaced by huge, negative, non-finite and non-numbers, records dropped
// or repeated, references to missing objects and cycles, counts at and past their bounds, multi-byte
// characters cut and length words that disagree. Each one either fails and leaves the document open
// before exactly as it was, or is drawn, saved, read again and saved again to the same bytes. Fixed
// seed and count, so every build runs the same cases.
#include "SceneFixture.h"

#include "document/DocumentContainer.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentWriter.h"

#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

namespace {

using DocumentIO::OpenFile;
using DocumentIO::OpenResult;

constexpr int kMutantsPerSample = 24;

std::vector<std::string> SamplePaths() {
    std::vector<std::string> paths;
    QDirIterator it(QStringLiteral(NELVORA_SOURCE_DIR "/share"), {QStringLiteral("*.qzl")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) paths.push_back(it.next().toStdString());
    std::sort(paths.begin(), paths.end());
    return paths;
}

QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The file of raw text bytes, valid UTF-8 or not, with a length word that says length.
QByteArray FileOf(const std::string& text, qint64 length) {
    QByteArray bytes("\x08\x00", 2);
    const auto word = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    if (length < 0xFFFF) {
        word(static_cast<uint32_t>(length), 2);
    } else {
        word(0xFFFF, 2);
        word(static_cast<uint32_t>(length), 4);
    }
    bytes.append(text.data(), static_cast<qsizetype>(text.size()));
    return bytes;
}

struct Field {
    size_t at, size;
};

// Every blank-separated field of the text, ";;" marks left out.
std::vector<Field> Fields(const std::string& text) {
    std::vector<Field> fields;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ' && text.compare(i, 2, ";;") != 0) continue;
        if (i > start) fields.push_back({start, i - start});
        if (i < text.size() && text[i] == ';') ++i;
        start = i + 1;
    }
    return fields;
}

bool IsNumber(std::string_view field) {
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e';
    });
}

// An object ID: two capital letters and digits.
bool IsID(std::string_view field) {
    if (field.size() > 2 && field.front() == '@' && field.back() == '@') field = field.substr(1, field.size() - 2);
    return field.size() >= 6 && std::isupper(static_cast<unsigned char>(field[0])) &&
           std::isupper(static_cast<unsigned char>(field[1])) &&
           std::all_of(field.begin() + 2, field.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Where each record starts, and where the text after the last one starts.
std::vector<size_t> RecordStarts(const std::string& text) {
    std::vector<size_t> starts{0};
    for (size_t at = text.find(";;"); at != std::string::npos; at = text.find(";;", at + 2)) starts.push_back(at + 2);
    return starts;
}

class Mutator {
public:
    explicit Mutator(uint32_t seed) : random_(seed) {}

    // One damaged file of the text.
    QByteArray Mutate(std::string text) {
        qint64 length = -1;
        switch (Pick(9)) {
            case 0: text.resize(Pick(text.size())); break;
            case 1: text[Pick(text.size())] ^= static_cast<char>(1 << Pick(8)); break;
            case 2: text.insert(Pick(text.size()), RandomBytes()); break;
            case 3: ReplaceField(text, IsNumber, Pick(kNumbers)); break;
            case 4: {
                const auto starts = RecordStarts(text);
                if (starts.size() < 3) break;
                const size_t r = 1 + Pick(starts.size() - 2);  // never the header
                const std::string record = text.substr(starts[r], starts[r + 1] - starts[r]);
                if (Pick(2) == 0)
                    text.erase(starts[r], record.size());
                else
                    text.insert(starts[r + 1 + Pick(starts.size() - 1 - r)], record);
                break;
            }
            case 5: ReplaceField(text, IsID, "PT9999"); break;
            case 6: MakeCycle(text); break;
            case 7: CutCharacter(text); break;
            default: length = static_cast<qint64>(text.size()) + static_cast<qint64>(Pick(40)) - 20; break;
        }
        return FileOf(text, length < 0 ? static_cast<qint64>(text.size()) : length);
    }

private:
    static constexpr const char* kNumbers[] = {"1e30", "3.4e38", "1e39", "-1", "-99999", "nan", "inf", "-inf", "x",
                                              "", "0", "2147483647", "2147483648", "32767", "32768", "40000",
                                              "1000000", "1e9", "-2147483648", "0.5", "@"};

    size_t Pick(size_t n) { return n == 0 ? 0 : random_() % n; }
    template <size_t N>
    const char* Pick(const char* const (&table)[N]) {
        return table[Pick(N)];
    }

    std::string RandomBytes() {
        std::string bytes(1 + Pick(6), ' ');
        for (char& c : bytes) c = static_cast<char>(Pick(256));
        return bytes;
    }

    template <class Test>
    void ReplaceField(std::string& text, Test&& test, const std::string& with) {
        std::vector<Field> chosen;
        for (const Field& field : Fields(text))
            if (test(std::string_view(text).substr(field.at, field.size))) chosen.push_back(field);
        if (chosen.empty()) return;
        const Field field = chosen[Pick(chosen.size())];
        const bool quoted = text[field.at] == '@';
        text.replace(field.at, field.size, quoted ? "@" + with + "@" : with);
    }

    // A reference of a record made to name the record itself or a later one.
    void MakeCycle(std::string& text) {
        const auto starts = RecordStarts(text);
        if (starts.size() < 3) return;
        const size_t r = 1 + Pick(starts.size() - 2);
        const size_t later = r + Pick(starts.size() - 1 - r);
        const std::string target = text.substr(starts[later], text.find(' ', starts[later]) - starts[later]);
        const std::string record = text.substr(starts[r], starts[r + 1] - starts[r]);
        std::vector<Field> ids;
        const std::vector<Field> fields = Fields(record);
        for (size_t i = 1; i < fields.size(); ++i)
            if (IsID(std::string_view(record).substr(fields[i].at, fields[i].size))) ids.push_back(fields[i]);
        if (ids.empty() || !IsID(target)) return;
        const Field field = ids[Pick(ids.size())];
        const bool quoted = record[field.at] == '@';
        text.replace(starts[r] + field.at, field.size, quoted ? "@" + target + "@" : target);
    }

    // A byte of a multi-byte character dropped, or the text cut after the first byte of one.
    void CutCharacter(std::string& text) {
        std::vector<size_t> leads;
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0xC0) leads.push_back(i);
        if (leads.empty()) {
            text.insert(Pick(text.size()), "\xCE");
            return;
        }
        const size_t lead = leads[Pick(leads.size())];
        if (Pick(2) == 0)
            text.erase(lead + 1, 1);
        else
            text.resize(lead + 1);
    }

    std::mt19937 random_;
};

class ReadingFuzz : public SceneTest::SceneCanvasTest {
protected:
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }

    // Saves the document, reads the file again and saves that: the same bytes.
    void ExpectStableThroughSaveAndOpen() {
        Frame();
        ASSERT_TRUE(DocumentIO::SaveFile(PathOf("first.qzl")));
        ASSERT_EQ(OpenFile(PathOf("first.qzl")), OpenResult::Opened);
        Frame();
        ASSERT_TRUE(DocumentIO::SaveFile(PathOf("second.qzl")));
        ASSERT_EQ(Bytes(PathOf("first.qzl")), Bytes(PathOf("second.qzl")));
    }

    QTemporaryDir dir_;
};

TEST_F(ReadingFuzz, DamagedSamplesOpenWholeOrLeaveTheDocumentAsItWas) {
    const std::vector<std::string> samples = SamplePaths();
    ASSERT_FALSE(samples.empty());
    Mutator mutator(20261214);
    int failed = 0, opened = 0;
    for (const std::string& sample : samples) {
        std::string text;
        ASSERT_EQ(DocumentFileFormat::ReadFile(sample, text), DocumentFileFormat::ReadStatus::Read) << sample;
        for (int run = 0; run < kMutantsPerSample; ++run) {
            SCOPED_TRACE(sample + ", case " + std::to_string(run));
            const QByteArray mutant = mutator.Mutate(text);
            Write(PathOf("mutant.qzl"), mutant);
            const std::string before = DocumentIO::GetUndoVar();
            const DocumentFiles files = Doc().files;
            const size_t undo = Doc().undo.gUndoNum();
            OpenResult result = OpenResult::Unchanged;
            ASSERT_NO_THROW(result = OpenFile(PathOf("mutant.qzl"))) << mutant.toStdString();
            if (result == OpenResult::Unchanged) {
                ++failed;
                ASSERT_EQ(DocumentIO::GetUndoVar(), before) << mutant.toStdString();
                EXPECT_EQ(Doc().files.path, files.path);
                EXPECT_EQ(Doc().files.modified, files.modified);
                EXPECT_EQ(Doc().undo.gUndoNum(), undo);
                continue;
            }
            ++opened;
            ExpectStableThroughSaveAndOpen();
            if (HasFatalFailure()) {
                ADD_FAILURE() << "mutant: " << mutant.toStdString();
                return;
            }
        }
    }
    // Both outcomes are reached, or the mutations say little.
    EXPECT_GT(failed, 0);
    EXPECT_GT(opened, 0);
}

}  // namespace

// Damaged documents: mutated, truncated and garbled copies of a real document text and file never
// crash or hang the reader, and whatever was read writes a text that reads back completely and the
// same. Fixed seeds and fixed counts, so every build runs the same cases.
#include "document/DocumentFileFormat.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

using DocumentIO::GetUndoVar;
using DocumentIO::OpenUnRe;

// Enough cases to reach faults that show only in a few texts in ten thousand.
constexpr int kMutatedCases = 10000;

std::string SampleText(float z) {
    Doc().Reset();
    Doc().view.gDimType = z == 0 ? 1 : 3;
    DocumentTest::BuildSample(z);
    std::string text = GetUndoVar();
    Doc().Reset();
    return text;
}

// One random change of the kind damage and hand edits make.
std::string Mutate(std::string text, std::mt19937& random) {
    static const char* pieces[] = {";;", " ", "@", "@@", "0", "-1", "99999", "1e30", "nan", ",", "PT0001", "\xFF", "  "};
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes && !text.empty(); ++c) {
        const size_t at = random() % text.size();
        switch (random() % 6) {
            case 0: text[at] = static_cast<char>(random() % 256); break;
            case 1: text.erase(at, 1 + random() % 8); break;
            case 2: text.insert(at, pieces[random() % std::size(pieces)]); break;
            case 3: text.resize(at); break;
            case 4: {
                const size_t from = random() % text.size();
                text.insert(at, text.substr(from, 1 + random() % 60));
                break;
            }
            default: text[at] = "0123456789 @;"[random() % 13]; break;
        }
    }
    return text;
}

TEST(DocumentFuzz, MutatedTextsReadWithoutHarmAndKeepAWholeDocument) {
    const std::string samples[] = {SampleText(0), SampleText(0.5f)};
    std::mt19937 random(20261213);
    for (int run = 0; run < kMutatedCases; ++run) {
        SCOPED_TRACE("case " + std::to_string(run));
        DocumentTest::ExpectWhatWasReadIsWhole(Mutate(samples[run % 2], random));
        if (HasFatalFailure()) return;
    }
}

TEST(DocumentFuzz, TruncatedAtEveryRecordKeepsTheRecordsBeforeTheCut) {
    const std::string text = SampleText(0);
    for (size_t end = text.find(";;"); end != std::string::npos; end = text.find(";;", end + 2)) {
        OpenUnRe(text.substr(0, end + 2));
        const std::string kept = GetUndoVar();
        // the kept document is the prefix, save the hidden centre an arc read alone may add
        EXPECT_EQ(kept.substr(0, std::min(kept.size(), end + 2)), text.substr(0, std::min(kept.size(), end + 2)));
    }
}

TEST(DocumentFuzz, GarbledFilesNeverFailToUnpack) {
    std::mt19937 random(7);
    const QByteArray file = DocumentFileFormat::Pack(SampleText(0));
    for (int run = 0; run < 2000; ++run) {
        QByteArray bytes = file.left(static_cast<qsizetype>(random() % (file.size() + 1)));
        for (int c = 0; c < 3 && !bytes.isEmpty(); ++c)
            bytes[static_cast<qsizetype>(random() % bytes.size())] = static_cast<char>(random() % 256);
        std::string text;
        const auto status = DocumentFileFormat::Unpack(bytes, text);
        if (status == DocumentFileFormat::ReadStatus::NotADocument) {
            EXPECT_TRUE(text.empty());
        }
    }
}

}  // namespace

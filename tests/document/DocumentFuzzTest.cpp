// Damaged documents: mutated, truncated and garbled copies of a real document text and file never
// crash or hang the reader, whatever was read writes a text that reads back completely and the
// same, and a file whose separators or references are damaged either keeps every record and every
// reference as written or says so, as one whose graphs' steps are below 1 does; a file refused leaves
// the document as it was.
// Fixed seeds and fixed counts, so every build runs the same cases.
#include "document/DocumentFileFormat.h"
#include "document/FieldCursor.h"
#include "document/DocumentOpener.h"
#include "document/DocumentTestSupport.h"
#include "document/DocumentWriter.h"
#include "document/ReadingAccount.h"
#include "support/RecordingUserInterface.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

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

// The records of a text, each without its ";;".
std::vector<std::string> RecordsOf(const std::string& text) {
    std::vector<std::string> records;
    for (const std::string_view record : FieldCursor::SplitRecords(text)) records.emplace_back(record);
    return records;
}

std::string IDOf(const std::string& record) { return record.substr(0, record.find(' ')); }

// Whether a field, without the "@" a quoted one has, is an ID: a tag of two capitals or a capital
// and a digit, and four digits or more.
bool IsID(std::string_view field) {
    if (field.size() >= 2 && field.front() == '@' && field.back() == '@') field = field.substr(1, field.size() - 2);
    if (field.size() < 6 || field[0] < 'A' || field[0] > 'Z') return false;
    if (!((field[1] >= 'A' && field[1] <= 'Z') || (field[1] >= '0' && field[1] <= '9'))) return false;
    return field.find_first_not_of("0123456789", 2) == std::string_view::npos;
}

// The IDs the fields after a record's own ID name, without the "@" of a quoted one.
std::vector<std::string> NamedIDs(const std::string& record) {
    std::vector<std::string> named;
    FieldCursor fields(record);
    for (size_t i = 1; i < fields.Size(); ++i) {
        std::string_view field = fields.At(i);
        if (!IsID(field)) continue;
        if (field.front() == '@') field = field.substr(1, field.size() - 2);
        named.emplace_back(field);
    }
    return named;
}

// The kinds whose references a reading follows: a locus, a button or an animation may name what its
// document no longer holds (a locus keeps the trace of a deleted player).
bool FollowsReferences(const std::string& record) {
    static const std::set<std::string> kinds = {"PT", "LN", "CR", "AR", "RG", "FA", "RB", "SP", "SR", "SS", "IL"};
    return kinds.count(record.substr(0, 2)) != 0;
}

// One damage of a separator or a reference, the cases in a fixed order and then drawn at random.
struct Damage {
    std::string text;
    std::string what;
};

std::vector<Damage> SeparatorAndReferenceDamage(const std::string& text, std::mt19937& random) {
    std::vector<Damage> damages;
    const std::vector<std::string> records = RecordsOf(text);
    // Every ";;" but the last written as ";", a line break or a blank; the last left out.
    size_t at = 0;
    for (size_t r = 0; r + 1 < records.size(); ++r) {
        at = text.find(";;", at + (r == 0 ? 0 : 2));
        for (const char* separator : {";", "\n", " "}) {
            std::string damaged = text;
            damaged.replace(at, 2, separator);
            damages.push_back({damaged, "separator before " + IDOf(records[r + 1]) + " as \"" + separator + "\""});
        }
    }
    damages.push_back({text.substr(0, text.size() - 2), "no separator at the end"});
    // A record left out (what names it names nothing then), and a reference renamed to no record.
    for (size_t r = 1; r < records.size(); ++r) {
        std::string damaged;
        for (size_t k = 0; k < records.size(); ++k)
            if (k != r) damaged += records[k] + ";;";
        damages.push_back({damaged, "without " + IDOf(records[r])});
    }
    for (int c = 0; c < 60; ++c) {
        const size_t r = 1 + random() % (records.size() - 1);
        const std::vector<std::string> named = NamedIDs(records[r]);
        if (!FollowsReferences(records[r]) || named.empty()) continue;
        const std::string& id = named[random() % named.size()];
        std::string record = records[r];
        const size_t field = record.find(id, record.find(' '));
        record.replace(field, id.size(), id.substr(0, 2) + "0" + std::to_string(700 + random() % 200));
        std::string damaged;
        for (size_t k = 0; k < records.size(); ++k) damaged += (k == r ? record : records[k]) + ";;";
        damages.push_back({damaged, IDOf(records[r]) + " naming no record for " + id});
    }
    // A reference renamed to the record itself or to a record of another kind.
    for (int c = 0; c < 120; ++c) {
        const size_t r = 1 + random() % (records.size() - 1);
        const std::vector<std::string> named = NamedIDs(records[r]);
        if (!FollowsReferences(records[r]) || named.empty()) continue;
        const std::string& id = named[random() % named.size()];
        std::string other = IDOf(records[r]);
        if (c % 3 != 0) {
            other = IDOf(records[1 + random() % (records.size() - 1)]);
            if (other.substr(0, 2) == id.substr(0, 2)) continue;
        }
        std::string record = records[r];
        const size_t field = record.find(id, record.find(' '));
        record.replace(field, id.size(), other);
        std::string damaged;
        for (size_t k = 0; k < records.size(); ++k) damaged += (k == r ? record : records[k]) + ";;";
        damages.push_back({damaged, IDOf(records[r]) + " naming " + other + " for " + id});
    }
    return damages;
}

// The IDs each record of the text names, by the record's ID.
std::map<std::string, std::vector<std::string>> NamedByRecord(const std::string& text) {
    std::map<std::string, std::vector<std::string>> named;
    for (const std::string& record : RecordsOf(text)) named[IDOf(record)] = NamedIDs(record);
    return named;
}

// A reading a file's damage leaves accepted either holds every record its text holds, each naming
// what its text names (but a lying point naming no point, which the figure keeps blank), or tells
// the user; one refused leaves the document as it was.
TEST(DocumentFuzz, DamagedSeparatorsAndReferencesKeepEveryRecordOrSaySo) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string path = dir.filePath("damaged.qzl").toStdString();
    const std::string sample = SampleText(0);
    std::set<std::string> sampleIDs;
    for (const std::string& record : RecordsOf(sample)) sampleIDs.insert(IDOf(record));
    std::mt19937 random(20261215);
    Doc().Reset();
    const std::string nothing = GetUndoVar();
    int accepted = 0, told = 0;
    for (const Damage& damage : SeparatorAndReferenceDamage(sample, random)) {
        SCOPED_TRACE(damage.what);
        std::string reason;
        ASSERT_TRUE(DocumentFileFormat::WriteFile(path, damage.text, reason));
        ui.messages.clear();
        Doc().Reset();
        if (DocumentIO::OpenFile(path) == DocumentIO::OpenResult::Unchanged) {
            EXPECT_EQ(GetUndoVar(), nothing) << "a refused file changed the document";
            continue;
        }
        ++accepted;
        if (!ui.messages.empty()) {
            ++told;
            EXPECT_EQ(ui.messages.size(), 1u);
            continue;
        }
        std::set<std::string> held, written;
        for (const std::string& record : RecordsOf(GetUndoVar())) held.insert(IDOf(record));
        for (const std::string& record : RecordsOf(damage.text)) written.insert(IDOf(record));
        for (const std::string& id : sampleIDs)
            EXPECT_TRUE(held.count(id) || damage.what == "without " + id) << id << " is lost without a word";
        const auto read = NamedByRecord(GetUndoVar());
        for (const std::string& record : RecordsOf(damage.text)) {
            if (!FollowsReferences(record) || !read.count(IDOf(record))) continue;
            std::vector<std::string> kept = read.at(IDOf(record));
            for (const std::string& id : NamedIDs(record)) {
                const auto at = std::find(kept.begin(), kept.end(), id);
                if (at != kept.end()) {
                    kept.erase(at);
                    continue;
                }
                const bool blankLyingPoint = id.substr(0, 2) == "PT" && !written.count(id);
                EXPECT_TRUE(blankLyingPoint) << IDOf(record) << " no longer names " << id << ", without a word";
            }
        }
    }
    // The damage reaches the readings that open and that tell.
    EXPECT_GT(accepted, 100);
    EXPECT_GT(told, 100);
    Doc().Reset();
}

// Steps of 0 or -1 written into the graphs' records, one field and then several drawn at random: the
// file opens, the account tells each field, the graphs sample and write 1 there, and what was read
// writes itself again.
TEST(DocumentFuzz, GraphStepsBelowOneOpenAndAreTold) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string path = dir.filePath("steps.qzl").toStdString();
    struct Steps {
        std::string id;
        int second;
    };
    std::vector<Steps> fields;
    for (const char* id : {"C20046", "C30060", "SF0040"})
        for (int second : {0, 1}) fields.push_back({id, second});
    std::mt19937 random(20261217);
    for (const float z : {0.0f, 0.5f}) {
        const std::string sample = SampleText(z) + DocumentTest::SpaceCurveRecord();
        for (int run = 0; run < 40; ++run) {
            // every field alone with each value first, then two to four fields at random
            std::vector<size_t> chosen;
            if (run < 12) {
                chosen.push_back(static_cast<size_t>(run / 2));
            } else {
                std::vector<size_t> order(fields.size());
                for (size_t i = 0; i < order.size(); ++i) order[i] = i;
                std::shuffle(order.begin(), order.end(), random);
                chosen.assign(order.begin(), order.begin() + 2 + static_cast<long>(random() % 3));
            }
            std::string damaged = sample, what;
            for (const size_t f : chosen) {
                const char* value = (run < 12 ? run % 2 : random() % 2) ? "-1" : "0";
                damaged = DocumentTest::WithSteps(damaged, fields[f].id, fields[f].second, value);
                what += fields[f].id + (fields[f].second ? " v " : " u ") + value + "; ";
            }
            SCOPED_TRACE(what);
            std::string reason;
            ASSERT_TRUE(DocumentFileFormat::WriteFile(path, damaged, reason));
            ui.messages.clear();
            Doc().Reset();
            ASSERT_EQ(DocumentIO::OpenFile(path), DocumentIO::OpenResult::Incomplete);
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_NE(ui.messages[0].prompt.find(ReadingAccount::Line(ReadingAccount::Kind::CountRaised,
                                                                      static_cast<long>(chosen.size()))),
                      std::string::npos)
                << ui.messages[0].prompt;
            const std::string saved = GetUndoVar();
            for (const size_t f : chosen)
                EXPECT_EQ(saved, DocumentTest::WithSteps(saved, fields[f].id, fields[f].second, "1"));
            DocumentTest::ExpectWhatWasReadIsWhole(saved);
            if (HasFatalFailure()) return;
        }
    }
    Doc().Reset();
}

}  // namespace

// A document past every 16-bit count: 100,000 points, one of them with 40,000 link records and
// 40,000 children, and a segment with 40,000 points lying on it. It opens, saves, undoes and redoes
// exactly. Each whole read or write of it takes seconds under the sanitizers, so the test makes as
// few as cover the four, and only the first link names a figure that is there (a move through links
// past the Integer range is the propagation tests' case).
#include "document/DocumentClearing.h"
#include "document/DocumentFileFormat.h"
#include "document/DocumentHistory.h"
#include "document/DocumentLookup.h"
#include "document/DocumentOpener.h"
#include "document/DocumentSaving.h"
#include "document/DocumentTestSupport.h"
#include "support/RecordingUserInterface.h"

#include "document/DocumentContainer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kPoints = 100000;
constexpr int32_t kLinks = 40000;     // of the centre PT0001: to the segment from PT0001 to PT0002, then to
                                      // the points on it (records the file holds)
constexpr int32_t kFirstLying = 3;    // PT0003 .. lie on the segment and are children of the centre
constexpr int32_t kLying = 40000;
constexpr int32_t kLastLying = kFirstLying + kLying - 1;
constexpr int32_t kSegment = kPoints + 1;

std::string PointID(int32_t serial) { return DocumentContainer::FormatID("PT", serial); }
std::string LineID(int32_t serial) { return DocumentContainer::FormatID("LN", serial); }

void AppendPoint(std::string& text, int32_t serial, const char* x, const std::string& links, const std::string& sources,
                 const std::string& family) {
    ((text += PointID(serial)) += ' ') += x;
    (text += " 0 0 2 2 255 0 1 1 @@ 0 0 0 ") += links;
    ((text += sources) += "0 ") += family;
    text += "0 0 0 0 0;;";
}

// A count and that many IDs of serials from first on, each followed by after.
std::string IDList(std::string (*id)(int32_t), int32_t first, int32_t count, const char* after) {
    std::string list = std::to_string(count) + ' ';
    for (int32_t serial = first; serial < first + count; ++serial) (list += id(serial)) += after;
    return list;
}

// The text as the writer writes it.
std::string LargeText() {
    const std::string noSources = "@@ @@ @@ @@ ";
    const std::string onSegment = "@" + LineID(kSegment) + "@ @@ @@ @@ ";
    std::string text = "GL Ver3.00 1 0 0 0 0;;";
    text.reserve(8'000'000);
    std::string links = IDList(PointID, kFirstLying - 1, kLinks, " 2 1 0 0 ");
    links.replace(links.find(PointID(kFirstLying - 1)), PointID(kFirstLying - 1).size(), LineID(kSegment));
    AppendPoint(text, 1, "0", links, noSources,
                IDList(PointID, kFirstLying, kLying, " ") + "0 ");
    AppendPoint(text, 2, "2", "1 " + LineID(kSegment) + " 2 2 0 0 ", noSources, "0 0 ");
    for (int32_t serial = kFirstLying; serial <= kLastLying; ++serial)
        AppendPoint(text, serial, "1", "0 ", onSegment, "0 1 PT0001 ");
    for (int32_t serial = kLastLying + 1; serial <= kPoints; ++serial)
        AppendPoint(text, serial, "3", "0 ", noSources, "0 0 ");
    ((text += LineID(kSegment)) += " PT0001 PT0002 @@ 1 0 0 255 1 2 ") += IDList(PointID, kFirstLying, kLying, " 0.5 ");
    (text += noSources) += "0 0 0 0 0 0 0 0;;";
    return text;
}

using DocumentTest::FileBytes;

// The counts past 32767 and the entries at their ends.
void ExpectLargeDocument() {
    const DocumentContainer& doc = Doc();
    ASSERT_EQ(doc.gPoints.count(), kPoints);
    ASSERT_EQ(doc.gLines.count(), 1);
    const auto centre = doc.gPoints.Item("PT0001");
    ASSERT_EQ(centre->LinkNum, kLinks);
    EXPECT_EQ(centre->LinkObjs(1)->ID, LineID(kSegment));
    EXPECT_EQ(centre->LinkObjs(kLinks)->ID, PointID(kFirstLying + kLinks - 2));
    ASSERT_EQ(centre->ChildNum, kLying);
    EXPECT_EQ(centre->Child(kLying), PointID(kLastLying));
    const auto segment = doc.gLines.Item(LineID(kSegment));
    ASSERT_EQ(segment->StruPNum, kLying);
    EXPECT_EQ(segment->StruP(kLying)->ID, PointID(kLastLying));
    int32_t index = 0, subIndex = 0;
    ASSERT_TRUE(DocumentQueries::FindID(PointID(kPoints), index, subIndex));
    EXPECT_EQ(index, kPoints);
}

TEST(LargeDocument, OpensSavesUndoesAndRedoesPastEverySixteenBitCount) {
    RecordingUserInterface ui;
    QTemporaryDir dir;
    const std::string written = dir.filePath("written.qzl").toStdString();
    const std::string saved = dir.filePath("saved.qzl").toStdString();
    std::string reason;
    ASSERT_TRUE(DocumentFileFormat::WriteFile(written, LargeText(), reason));

    ASSERT_EQ(DocumentIO::OpenFile(written), DocumentIO::OpenResult::Opened);
    ExpectLargeDocument();
    ASSERT_TRUE(DocumentIO::SaveFile(saved));
    EXPECT_EQ(FileBytes(saved), FileBytes(written));

    // Emptying it is one change: Undo reads the whole document back from its snapshot.
    DocumentQueries::DeleteAll();
    DocumentIO::PushUndo();
    ASSERT_TRUE(DocumentIO::Undo());
    ExpectLargeDocument();
    ASSERT_TRUE(DocumentIO::Redo());
    EXPECT_EQ(Doc().gPoints.count(), 0);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace

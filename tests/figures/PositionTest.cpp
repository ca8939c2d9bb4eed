// The point object: creation defaults, indexed entries and counts, and its record.
#include "common/VbError.h"
#include "figures/CLinkObj.h"
#include "figures/DrawMode.h"
#include "figures/PointKind.h"
#include "figures/Position.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The record is built but not attached. AddLinkObj appends it to a point and raises LinkNum, while
// SetLinkObjs stores it at an index and leaves LinkNum alone.
std::shared_ptr<CLinkObj> Link(const std::string& id, int16_t geType, int16_t pos, int32_t cType = 0, int32_t aType = 0) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = id;
    link->GEType = geType;
    link->Pos = pos;
    link->CType = cType;
    link->AType = aType;
    return link;
}

// A record without its ";;", split at every single blank as the document reader splits it.
std::vector<std::string> Fields(const std::string& record) {
    // Drops the last two characters without checking that they are ";;"; the ending itself is
    // pinned by the whole-record comparisons in the Save test.
    std::string body = record.substr(0, record.size() - 2);
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        // Two blanks in a row give an empty field between them, so "@a  b@" splits into "@a", ""
        // and "b@". ReadText needs that empty piece to restore both blanks.
        const auto blank = body.find(' ', start);
        // On the last field blank is npos, and substr cuts the oversized length at the end of the
        // string. The field must be stored before the break, or the last one would be lost.
        fields.push_back(body.substr(start, blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return fields;
}

// The reader's rule for a quoted text starting at fields[i], which may have been split at its blanks;
// returns the text and sets next to the field after it.
std::string ReadText(const std::vector<std::string>& fields, size_t i, size_t& next) {
    // at() throws when the record has too few fields, so a short record fails the test instead of
    // reading past the vector.
    const std::string& first = fields.at(i);
    // Without an opening mark there is no text here, and next stays at i so that the caller reads
    // this same field as the following value.
    if (first.empty() || first.front() != '@') {
        next = i;
        return {};
    }
    // The length check matters for the label " ": it is written "@ @" and splits into two lone
    // marks. A lone "@" both starts and ends with the mark, but it only opens the text.
    if (first.size() >= 2 && first.back() == '@') {
        next = i + 1;
        return first.substr(1, first.size() - 2);
    }
    std::string text = first.substr(1);
    // The closing mark is looked for in at most 30 further fields. A label of 30 blanks just fits:
    // it splits into "@", 29 empty fields and "@", so the closing mark is found at k = 30.
    for (size_t k = 1; k <= 30; ++k) {
        const std::string& piece = fields.at(i + k);
        if (!piece.empty() && piece.back() == '@') {
            next = i + k + 1;
            // The blank put in front of the piece is the one the split removed; it belongs to the
            // label.
            return text + ' ' + piece.substr(0, piece.size() - 1);
        }
        text += ' ' + piece;
    }
    next = i + 1;
    return text;
}

}  // namespace

TEST(Position, NewPointIsRedSizeTwoSymbolOneAndOtherwiseEmpty) {
    const Position p;
    EXPECT_EQ(p.ForeColor, 255);
    EXPECT_EQ(p.Size, 2);
    EXPECT_EQ(p.Symbol, 1);
    EXPECT_EQ(p.DrawMode, 0);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(p.ptype, 0);
    EXPECT_EQ(p.LinkNum, 0);
    EXPECT_EQ(p.ChildNum, 0);
    EXPECT_EQ(p.ParentNum, 0);
    EXPECT_FALSE(p.Hide || p.HideLabel || p.Selected);
    EXPECT_TRUE(p.ID.empty() && p.PLabel.empty() && p.LKID.empty() && p.LKID4.empty());
    // Reading entry 1 of an empty list gives null or an empty string, not an error.
    EXPECT_EQ(p.LinkObjs(1), nullptr);
    EXPECT_EQ(p.Child(1), "");
}

// The records are compared as whole strings because a field has no name, only its place. A counted
// list stands directly behind its count, so everything after it shifts by the number of entries.
TEST(Position, SaveWritesTheRecordFieldByField) {
    struct Case {
        const char* what;
        std::function<void(Position&)> setUp;
        std::string record;
    };
    const Case cases[] = {
        {"free point labelled A",
         [](Position& p) {
             p.ID = "PT0001";
             p.x = 1.5f;
             p.y = 2;
             p.ptype = PointKind::Free;
             p.DrawMode = DrawMode::Own;
             p.PLabel = "A";
         },
         "PT0001 1.5 2 0 1 2 255 0 1 1 @A@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;"},
        {"two link records, one child, no parent",
         [](Position& p) {
             p.ID = "PT0002";
             p.ptype = PointKind::Free;
             p.DrawMode = DrawMode::Own;
             p.PLabel = "B";
             // In the expected record the five fields of each link follow LinkNum directly, and
             // the LKID texts start only after the last link.
             p.AddLinkObj(Link("LN0003", 2, 2));
             p.AddLinkObj(Link("CR0004", 3, 1, 1));
             p.AddChild("PT0005");
         },
         "PT0002 0 0 0 1 2 255 0 1 1 @B@ 0 0 0 2 LN0003 2 2 0 0 CR0004 3 1 1 0 @@ @@ @@ @@ 0 1 PT0005 0 0 0 0 0 "
         "0;;"},
        {"every field set, IDs of children and parents bare, LKIDs wrapped",
         [](Position& p) {
             p.ID = "PT0010";
             p.x = -1;
             p.y = 0.25f;
             p.z = 3;
             p.ptype = PointKind::Image;
             p.Size = 5;
             // The colour is written in decimal: 0x123456 appears as 1193046.
             p.ForeColor = 0x123456;
             p.Symbol = 4;
             p.DrawMode = DrawMode::Constructed;
             p.Selected = true;
             p.Hide = true;
             p.HideLabel = true;
             p.LKID = "PT0001";
             p.LKID2 = "LN0002";
             p.LKID3 = "PT0003";
             p.LKID4 = "PT0004";
             p.Pos = 2;
             p.AddChild("PT0011");
             p.AddChild("PT0012");
             p.AddParent("CR0007");
             p.Para1 = 0.5f;
             p.Para2 = -2;
             p.Para3 = 7;
             p.MoveType = 3;
             p.TransType = 1;
         },
         "PT0010 -1 0.25 3 10 5 1193046 0 4 5 @@ 1 1 1 0 @PT0001@ @LN0002@ @PT0003@ @PT0004@ 2 2 PT0011 PT0012 1 "
         "CR0007 0.5 -2 7 3 1;;"},
        {"negative counts write no entries",
         [](Position& p) {
             p.ID = "PT0001";
             p.AddChild("PT0002");
             // The stored child PT0002 stays in the list but is left out of the record, while the
             // count itself is written as -1.
             p.ChildNum = -1;
             p.LinkNum = -3;
             p.ParentNum = -2;
         },
         "PT0001 0 0 0 0 2 255 0 1 0 @@ 0 0 0 -3 @@ @@ @@ @@ 0 -1 -2 0 0 0 0 0;;"},
        {"a count above the entries set writes empty IDs",
         [](Position& p) {
             p.ID = "PT0001";
             // Entry 2 was never set, so its empty ID leaves two blanks in a row after LN0001.
             // Split at single blanks, that is still one field, and the fields behind it keep
             // their places.
             p.ParentNum = 2;
             p.SetParent(1, "LN0001");
         },
         "PT0001 0 0 0 0 2 255 0 1 0 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 2 LN0001  0 0 0 0 0;;"},
        {"singles in their shortest exact form",
         [](Position& p) {
             p.ID = "PT0001";
             // One third needs eight digits, 0.33333334, to read back as the same single, while
             // 0.1f needs just one.
             p.x = 1.0f / 3;
             p.y = 0.1f;
             p.z = 1e-7f;
             p.Para1 = 16777216.0f;
         },
         "PT0001 0.33333334 0.1 1e-07 0 2 255 0 1 0 @@ 0 0 0 0 @@ @@ @@ @@ 0 0 0 16777216 0 0 0 0;;"},
    };
    for (const Case& c : cases) {
        Position p;
        c.setUp(p);
        EXPECT_EQ(p.Save(), c.record) << c.what;
    }
}

TEST(Position, SaveFailsWhenACountedLinkRecordIsMissing) {
    Position p;
    p.AddLinkObj(Link("LN0001", 2, 1));
    // Raises the count past the one stored record, so entry 2 is null. Unlike a missing child or
    // parent ID, which is written empty, a missing link record makes Save fail.
    p.LinkNum = 2;
    try {
        p.Save();
        // FAIL returns from the test, so this is reached only when Save did not throw.
        FAIL() << "no error";
    } catch (const VbError& error) {
        EXPECT_EQ(error.number(), 91);
    }
}

TEST(Position, LabelsReadBackFromTheRecordAndTheFieldsAfterThemKeepTheirPlaces) {
    // A tab or a line break does not split a field, since only the blank separates; the labels
    // made of blanks exercise the joining in ReadText up to its limit.
    const std::string labels[] = {
        "A", "", "A1", "two words", "a  b", " leading", "trailing ", " ", "Ä°", std::string(30, ' '),
        "x" + std::string(29, ' ') + "y", "tab\there", "new\nline",
    };
    for (const std::string& label : labels) {
        Position p;
        p.ID = "PT0001";
        p.PLabel = label;
        // Selected and HideLabel are set while Hide between them stays 0, so a shift by one field
        // shows up in the checks below.
        p.Selected = true;
        p.HideLabel = true;
        p.AddChild("PT0002");
        const auto fields = Fields(p.Save());
        size_t next = 0;
        EXPECT_EQ(ReadText(fields, 10, next), label) << '"' << label << '"';
        // Guards the direct indexing below, where next + 10 is the furthest field read.
        ASSERT_LT(next + 10, fields.size());
        EXPECT_EQ(fields[next], "1") << "Selected after \"" << label << '"';
        EXPECT_EQ(fields[next + 2], "1") << "HideLabel after \"" << label << '"';
        EXPECT_EQ(fields[next + 3], "0") << "LinkNum after \"" << label << '"';
        EXPECT_EQ(fields[next + 10], "PT0002") << "child after \"" << label << '"';
        // Counted from next: three flags, LinkNum, four LKIDs, Pos, ChildNum, one child,
        // ParentNum, three Para values, MoveType and TransType make 17 fields.
        EXPECT_EQ(fields.size(), next + 17) << '"' << label << '"';
    }
}

TEST(Position, IndexedEntriesGrowPastTheOldLimitsAndLeaveTheCountsToTheCaller) {
    Position p;
    // Setting by index grows the list but not the count, and Save goes by the count. A caller who
    // sets entries this way must set ChildNum, ParentNum or LinkNum too.
    p.SetChild(3, "PT0009");
    p.SetParent(40, "LN0001");
    p.SetLinkObjs(25, Link("RG0001", 4, 25));
    EXPECT_EQ(p.ChildNum, 0);
    EXPECT_EQ(p.ParentNum, 0);
    EXPECT_EQ(p.LinkNum, 0);
    EXPECT_EQ(p.Child(3), "PT0009");
    EXPECT_EQ(p.Child(2), "");
    // Reading past the end gives an empty ID, just like the unset entry 2 below a set one.
    EXPECT_EQ(p.Child(1000), "");
    EXPECT_EQ(p.Parent(40), "LN0001");
    ASSERT_NE(p.LinkObjs(25), nullptr);
    EXPECT_EQ(p.LinkObjs(25)->ID, "RG0001");
    EXPECT_EQ(p.LinkObjs(24), nullptr);

    // 21 link records, 31 children and 31 parents fit and are all written.
    Position q;
    for (int i = 1; i <= 21; ++i) q.AddLinkObj(Link("LN" + std::to_string(1000 + i), 2, 1));
    for (int i = 1; i <= 31; ++i) q.AddChild("PT" + std::to_string(2000 + i));
    for (int i = 1; i <= 31; ++i) q.AddParent("CR" + std::to_string(3000 + i));
    EXPECT_EQ(q.LinkNum, 21);
    EXPECT_EQ(q.ChildNum, 31);
    EXPECT_EQ(q.ParentNum, 31);
    EXPECT_EQ(q.LinkObjs(21)->ID, "LN1021");
    const std::string record = q.Save();
    EXPECT_NE(record.find(" 21 LN1001 2 1 0 0 "), std::string::npos);
    EXPECT_NE(record.find(" LN1021 2 1 0 0 @@ "), std::string::npos);
    EXPECT_NE(record.find(" 31 PT2001 "), std::string::npos);
    EXPECT_NE(record.find(" PT2031 31 CR3001 "), std::string::npos);
    EXPECT_NE(record.find(" CR3031 0 0 0 0 0;;"), std::string::npos);
}

// After the throwing calls the count and entry 1 are checked again, so a rejected index must leave
// the list as it was.
TEST(Position, NegativeIndexIsASubscriptErrorAndChangesNothing) {
    Position p;
    p.AddChild("PT0002");
    EXPECT_THROW(p.SetChild(-1, "PT0003"), SubscriptError);
    EXPECT_THROW(p.SetParent(-1, "PT0003"), SubscriptError);
    EXPECT_THROW(p.SetLinkObjs(-1, Link("LN0001", 2, 1)), SubscriptError);
    EXPECT_THROW(p.Child(-1), SubscriptError);
    EXPECT_THROW(p.Parent(-2), SubscriptError);
    EXPECT_THROW(p.LinkObjs(-32768), SubscriptError);
    EXPECT_EQ(p.ChildNum, 1);
    EXPECT_EQ(p.Child(1), "PT0002");
    // Index 0 exists, as in the fixed arrays, and is not written.
    p.SetChild(0, "PT0000");
    EXPECT_EQ(p.Child(0), "PT0000");
    // Save writes entries from 1 up to the count, so what is stored at index 0 is lost when the
    // point is saved.
    EXPECT_EQ(p.Save().find("PT0000"), std::string::npos);
}

TEST(Position, ListsGrowPastTheIntegerRangeAndStopOnlyAtTheLongLimit) {
    Position p;
    // Sets the count alone, with no entries behind it. AddChild stores at the count plus one, here
    // 32768, the first index a 16-bit integer cannot hold.
    p.ChildNum = 32767;
    p.AddChild("PT0001");
    EXPECT_EQ(p.ChildNum, 32768);
    EXPECT_EQ(p.Child(32768), "PT0001");
    p.ChildNum = std::numeric_limits<int32_t>::max();
    EXPECT_THROW(p.AddChild("PT0002"), OverflowError);
    // The overflow must be raised before the count changes, otherwise it would wrap or point at an
    // entry that was never stored.
    EXPECT_EQ(p.ChildNum, std::numeric_limits<int32_t>::max());
}

TEST(Position, SizeIsSetFromALongAndOverflowsOutsideTheIntegerRange) {
    struct Case {
        int32_t value;
        bool overflows;
    };
    const Case cases[] = {{32767, false}, {-32768, false}, {0, false}, {32768, true}, {-32769, true}, {100000, true}};
    for (const Case& c : cases) {
        Position p;
        // 7 differs from the creation default of 2, so the check after a throw tells an untouched
        // size from one that was reset.
        p.Size = 7;
        if (c.overflows) {
            EXPECT_THROW(p.SetSize(c.value), OverflowError) << c.value;
            EXPECT_EQ(p.Size, 7) << c.value;
        } else {
            p.SetSize(c.value);
            EXPECT_EQ(p.Size, c.value);
        }
    }
}

// The closing blank is part of the format: it separates a link record from whatever follows it in
// the point's record. An empty ID is still written as a field, which is why the default record
// starts with a blank.
TEST(CLinkObj, SaveWritesFiveFieldsEachFollowedByABlank) {
    struct Case {
        std::shared_ptr<CLinkObj> link;
        std::string record;
    };
    const Case cases[] = {
        {Link("LN0003", 2, 2), "LN0003 2 2 0 0 "},
        {Link("RG0007", 4, 5), "RG0007 4 5 0 0 "},
        {Link("CR0002", 3, 3, 5), "CR0002 3 3 5 0 "},
        {Link("AR0010", 5, 2, 0, 2), "AR0010 5 2 0 2 "},
        {std::make_shared<CLinkObj>(), " 0 0 0 0 "},
    };
    for (const Case& c : cases) EXPECT_EQ(c.link->Save(), c.record);
}

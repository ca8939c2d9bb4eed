// The line object without drawing: defaults, width rounding, lying-point lists, record, shared
// points, sampling, slope, and the collection of lines.
#include "document/DocumentContainer.h"
#include "figures/CLine.h"
#include "figures/CLines.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"
#include "figures/LineKind.h"
#include "figures/LineShape.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using FigureTest::PointAt;

// Cuts the last two characters, the ";;" that ends a record, then splits at single blanks. Two
// blanks in a row give an empty piece, and a blank inside a label cuts the label in two, so an
// index counts pieces rather than record fields.
std::vector<std::string> Fields(const std::string& record) {
    std::vector<std::string> fields;
    std::istringstream in(record.substr(0, record.size() - 2));
    for (std::string field; std::getline(in, field, ' ');) fields.push_back(field);
    return fields;
}

}  // namespace

TEST(CLine, NewLineIsASolidBlackSegmentOfWidthTwoAndEverythingElseEmpty) {
    const CLine line;
    EXPECT_EQ(line.lt, LineShape::Segment);
    EXPECT_EQ(line.GELineStyle, 1);
    EXPECT_EQ(line.GELineWidth(), 2.0f);
    EXPECT_EQ(line.ForeColor, 0);
    EXPECT_EQ(line.DrawMode, 0);
    EXPECT_EQ(line.LType, 0);
    EXPECT_EQ(line.MoveType, 0);
    EXPECT_EQ(line.TransType, 0);
    EXPECT_EQ(line.StruPNum, 0);
    EXPECT_EQ(line.Para1, 0);
    EXPECT_EQ(line.Para2, 0);
    EXPECT_EQ(line.Para3, 0);
    EXPECT_FALSE(line.Hide || line.HideLabel || line.Selected);
    EXPECT_TRUE(line.ID.empty() && line.LLabel.empty() && line.LKID.empty() && line.LKID2.empty() &&
                line.LKID3.empty() && line.LKID4.empty());
    EXPECT_EQ(line.pBegin, nullptr);
    EXPECT_EQ(line.pEnd, nullptr);
    // Reading position 1 of an empty list is no error: it gives a null point and the value 0.
    EXPECT_EQ(line.StruP(1), nullptr);
    EXPECT_EQ(line.StruPercB(1), 0);
}

TEST(CLine, WidthIsStoredRoundedHalfToEven) {
    // Ties go to the even neighbour: 2.5 becomes 2 but 3.5 becomes 4, 0.5 becomes 0 and -2.5
    // becomes -2. Other values go to the nearest whole number. Negative widths are stored too, not
    // refused.
    const struct {
        float set;
        float read;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.4f, 1}, {1.6f, 2}, {0.5f, 0}, {-2.5f, -2}, {7, 7}};
    for (const auto& c : cases) {
        CLine line;
        line.SetGELineWidth(c.set);
        EXPECT_EQ(line.GELineWidth(), c.read) << c.set;
    }
    CLine line;
    line.SetGELineWidth(5);
    // 3e9 is above 2147483647, the largest signed 32-bit value. The setter has to throw before it
    // stores anything, so the earlier width 5 is still there afterwards.
    EXPECT_THROW(line.SetGELineWidth(3e9f), OverflowError);
    EXPECT_EQ(line.GELineWidth(), 5.0f);
}

TEST(CLine, LyingPointEntriesGrowLeaveTheCountAndRefuseNegativeIndexes) {
    CLine line;
    auto p = PointAt("PT0007");
    line.SetStruP(31, p);  // beyond the 30 of the record format: the list grows
    line.SetStruPercB(31, 0.75f);
    EXPECT_EQ(line.StruP(31), p);
    EXPECT_EQ(line.StruPercB(31), 0.75f);
    // Setting an entry by index leaves StruPNum as it was. The count is a separate field, and Save
    // goes by it, so code that fills entries this way must set the count itself.
    EXPECT_EQ(line.StruPNum, 0);
    EXPECT_THROW(line.SetStruP(-1, p), SubscriptError);
    EXPECT_THROW(line.SetStruPercB(-1, 1), SubscriptError);
    EXPECT_THROW(line.StruP(-1), SubscriptError);
    EXPECT_THROW(line.StruPercB(-1), SubscriptError);

    CLine other;
    // AddStruP stores the point with its value and raises the count. Positions start at 1, so the
    // first call fills position 1 and the second fills position 2.
    other.AddStruP(p, 0.5f);
    other.AddStruP(PointAt("PT0008"), 0.25f);
    EXPECT_EQ(other.StruPNum, 2);
    EXPECT_EQ(other.StruP(1), p);
    EXPECT_EQ(other.StruPercB(2), 0.25f);
}

TEST(CLineSave, WritesTheRecordOfTheDocumentText) {
    CLine plain;
    plain.ID = "LN0003";
    plain.pBegin = PointAt("PT0001");
    plain.pEnd = PointAt("PT0002");
    plain.DrawMode = DrawMode::Own;
    // The order is ID, the two point IDs, the label between @ signs, seven numbers ending in
    // colour, style, width and lying-point count, four wrapped IDs, three flags as 0 or 1, Para1
    // to Para3, MoveType and TransType. Empty texts still leave their "@@", so later fields keep
    // their place.
    EXPECT_EQ(plain.Save(), "LN0003 PT0001 PT0002 @@ 1 1 0 0 1 2 0 @@ @@ @@ @@ 0 0 0 0 0 0 0 0;;");
    // 4 leading fields, 7 numbers, 4 wrapped IDs, 3 flags, 3 parameters and 2 type codes make 23.
    // A lying point adds a pair, its ID and its value, straight after the count.
    EXPECT_EQ(Fields(plain.Save()).size(), 23u);

    CLine full = plain;
    full.LLabel = "a b";
    full.lt = LineShape::Vector;
    full.DrawMode = DrawMode::Selected;
    full.LType = LineKind::Tangent;
    full.ForeColor = 65280;
    full.GELineStyle = 3;
    full.SetGELineWidth(5);
    full.AddStruP(PointAt("PT0009"), 0.25f);
    // 0.1f has to come out as the short text "0.1", not as the longer decimal value that the float
    // really holds.
    full.AddStruP(PointAt("PT0010"), 0.1f);
    full.LKID = "LN0001";
    full.LKID2 = "PT0004";
    full.LKID3 = "PT0005";
    full.LKID4 = "PT0006";
    full.Selected = true;
    full.HideLabel = true;
    full.Para1 = 1.5f;
    full.Para2 = -2;
    full.Para3 = 0.3f;
    full.MoveType = 2;
    full.TransType = 1;
    const std::string record = full.Save();
    EXPECT_EQ(record,
              "LN0003 PT0001 PT0002 @a b@ 4 2 3 65280 3 5 2 PT0009 0.25 PT0010 0.1 @LN0001@ @PT0004@ @PT0005@ "
              "@PT0006@ 1 0 1 1.5 -2 0.3 2 1;;");
    // 15 fields come before the wrapped IDs; the blank of the label adds one piece.
    const auto fields = Fields(record);
    EXPECT_EQ(fields[4], "b@");
    EXPECT_EQ(fields[16], "@LN0001@");
}

TEST(CLineSave, SinglesReadBackToTheSameBits) {
    CLine line;
    line.pBegin = PointAt("PT0001");
    line.pEnd = PointAt("PT0002");
    // A third and two thirds have no short decimal form. Six digits would not bring back the same
    // float, so Save has to write enough digits for an exact return.
    line.Para1 = 1.0f / 3.0f;
    line.AddStruP(PointAt("PT0003"), 2.0f / 3.0f);
    const auto fields = Fields(line.Save());
    // The 11 fields up to the count take indexes 0 to 10, so the lying point's pair is at 11 and
    // 12. Wrapped IDs follow at 13 to 16 and flags at 17 to 19, which puts Para1 at 20.
    EXPECT_EQ(std::stof(fields[12]), 2.0f / 3.0f);
    EXPECT_EQ(std::stof(fields[20]), 1.0f / 3.0f);
}

TEST(CLineSave, MissingPointOrLyingPointIsAnErrorNotACrash) {
    CLine line;
    line.pBegin = PointAt("PT0001");
    // The end point is still null here. Save writes the IDs of both points, so both must be set
    // before it is called.
    EXPECT_THROW(line.Save(), VbError);
    line.pEnd = PointAt("PT0002");
    line.StruPNum = 1;  // a count without its entry
    EXPECT_THROW(line.Save(), VbError);
}

TEST(CLine, Line1TakesTheGivenPointsAndLine2SharesThemWithTheOtherLine) {
    auto begin = PointAt("PT0001", 1, 2, 3);
    auto end = PointAt("PT0002", 4, 5, 6);
    const auto first = CLine::Line1(begin, end);
    EXPECT_EQ(first->pBegin, begin);
    EXPECT_EQ(first->pEnd, end);
    EXPECT_EQ(first->lt, LineShape::Segment);
    EXPECT_EQ(first->GELineWidth(), 2.0f);

    first->ID = "LN0003";
    first->lt = LineShape::Ray;
    first->ForeColor = 255;
    first->AddStruP(PointAt("PT0004"), 0.5f);
    const auto second = CLine::Line2(*first);
    EXPECT_EQ(second->pBegin, first->pBegin);
    EXPECT_EQ(second->pEnd, first->pEnd);
    // Nothing else is copied.
    EXPECT_TRUE(second->ID.empty());
    EXPECT_EQ(second->lt, LineShape::Segment);
    EXPECT_EQ(second->ForeColor, 0);
    EXPECT_EQ(second->StruPNum, 0);

    // The write through the second line is seen in the first line and in the local variable,
    // because all of them hold one point object. Line2 therefore gives no independent copy of the
    // geometry.
    second->pBegin->x = 10;
    EXPECT_EQ(first->pBegin->x, 10);
    EXPECT_EQ(begin->x, 10);
}

TEST(CLine, PointsSamplesFiftyOneEvenStepsBetweenTheTwoPointsWhateverTheKind) {
    // All four shapes give the same samples, so shapes that are drawn beyond their two points are
    // still sampled between them.
    for (int32_t kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        CLine line;
        line.lt = kind;
        line.pBegin = PointAt("", 0, 0, 0);
        line.pEnd = PointAt("", 5, 0, 10);
        // The list starts with 3 empty entries, fewer than needed, so Points has to enlarge it and
        // replace what was there.
        std::vector<std::shared_ptr<Position>> samples(3);
        int16_t count = 0;
        line.Points(count, samples);
        EXPECT_EQ(count, 51);
        ASSERT_GE(samples.size(), 51u);
        EXPECT_EQ(samples[0]->x, 0);
        EXPECT_EQ(samples[0]->z, 0);
        // Sample i lies i/50 of the way from begin to end, as 51 points enclose 50 steps. For i =
        // 25 that is 5 * 0.5 = 2.5 in x and 10 * 0.5 = 5 in z.
        EXPECT_EQ(samples[25]->x, 2.5f);
        EXPECT_EQ(samples[25]->z, 5.0f);
        EXPECT_EQ(samples[50]->x, 5.0f);
        EXPECT_EQ(samples[50]->z, 10.0f);
        // New points, not the line's own.
        EXPECT_NE(samples[0], line.pBegin);
        EXPECT_NE(samples[50], line.pEnd);
    }
}

TEST(CLine, LineKXGivesSlopeAndInterceptWithTenThousandForVerticalLines) {
    // The slope is (y2 - y1) / (x2 - x1) and the intercept y1 - k * x1. The last row gives 1 / -2
    // = -0.5 and 0 + 0.5 * 2 = 1. With equal x the slope is set to 10000 instead of dividing by
    // zero, so the first row's intercept is 2 - 10000 * 1 = -9998.
    const struct {
        float x1, y1, x2, y2;
        float k, c;
    } cases[] = {
        {1, 2, 1, 7, 10000, -9998},
        {0, 1, 2, 5, 2, 1},
        {-1, 3, 3, 3, 0, 3},
        {2, 0, 0, 1, -0.5f, 1},
    };
    for (const auto& c : cases) {
        CLine line;
        line.pBegin = PointAt("", c.x1, c.y1);
        line.pEnd = PointAt("", c.x2, c.y2);
        // No row expects -1, so a result that LineKX left unwritten would show.
        float k = -1, intercept = -1;
        line.LineKX(k, intercept);
        EXPECT_EQ(k, c.k) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
        EXPECT_EQ(intercept, c.c);
    }
}

TEST(CLines, AddMakesANewLineOnTheGivenPointsWithTheGivenFields) {
    CLines lines;
    auto begin = PointAt("PT0001");
    auto end = PointAt("PT0002");
    // After the ID come shape, width, style and colour, then the two points, the kind, two
    // reference IDs and the key. The width 2.5 takes the same rounding as the setter and ends as
    // 2.
    const auto line = lines.Add("LN0003", 3, 2.5f, 4, 255, begin, end, 2, "LN0001", "PT0009", "LN0003");
    EXPECT_EQ(lines.count(), 1);
    EXPECT_EQ(lines.Item(1), line);
    EXPECT_EQ(lines.Item("LN0003"), line);
    EXPECT_EQ(line->ID, "LN0003");
    EXPECT_EQ(line->lt, LineShape::Ray);
    EXPECT_EQ(line->GELineWidth(), 2.0f);
    EXPECT_EQ(line->GELineStyle, 4);
    EXPECT_EQ(line->ForeColor, 255);
    EXPECT_EQ(line->LType, LineKind::Parallel);
    EXPECT_EQ(line->LKID, "LN0001");
    EXPECT_EQ(line->LKID2, "PT0009");
    EXPECT_EQ(line->pBegin, begin);
    EXPECT_EQ(line->pEnd, end);
    EXPECT_EQ(line->DrawMode, 0);
}

TEST(CLines, DuplicateKeyFailsAndAddsNothingAndAnEmptyKeyAddsByPositionOnly) {
    CLines lines;
    lines.Add("LN0001", 1, 2, 1, 0, PointAt("A"), PointAt("B"), 0, "", "", "LN0001");
    EXPECT_THROW(lines.Add("LN0001", 1, 2, 1, 0, PointAt("A"), PointAt("B"), 0, "", "", "LN0001"), DuplicateKeyError);
    EXPECT_EQ(lines.count(), 1);
    // The ID and the key are separate arguments. This line has the ID "LN0002" but no key, so it
    // can be reached by position 2 and not by its ID.
    const auto keyless = lines.Add("LN0002", 1, 2, 1, 0, PointAt("A"), PointAt("B"), 0, "", "", "");
    EXPECT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.Item(2), keyless);
    EXPECT_FALSE(lines.Contains("LN0002"));
    EXPECT_THROW(lines.Item("LN0002"), VbError);
    EXPECT_THROW(lines.Item(3), SubscriptError);
    // Removing a line moves the later ones up, so a position kept from before a removal may name
    // another line afterwards.
    lines.Remove(1);
    EXPECT_EQ(lines.Item(1), keyless);
}

TEST(CLines, EveryAddMakesItsOwnLineSoTheSelectionHoldsCopies) {
    auto begin = PointAt("PT0001");
    auto end = PointAt("PT0002");
    const auto all = Doc().gLines.Add("LN0003", 1, 2, 1, 0, begin, end, 0, "", "", "LN0003");
    // The two lines have separate fields but the same two point objects. Selecting one leaves the
    // other's draw mode at 0, while a change to a coordinate would reach both.
    const auto selected = Doc().gSelLines.Add("LN0003", 1, 2, 1, 0, begin, end, 0, "", "", "LN0003");
    EXPECT_NE(all, selected);
    selected->DrawMode = DrawMode::Selected;
    EXPECT_EQ(all->DrawMode, 0);
}

// The automatic label sequence, the order of labels and the last label kept after reading points.
#include "document/PointLabels.h"

#include "document/DocumentContainer.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

using namespace DocumentQueries;

TEST(NextLabel, FollowsTheSequenceFromTheLastLabel) {
    const struct {
        const char* last;
        const char* next;
    } cases[] = {
        {"0", "A"},   {"A", "B"},     {"Y", "Z"},   {"Z", "A1"},  {"Y1", "Z1"}, {"Z1", "A2"},
        {"Z9", "A10"}, {"Z99", "A100"}, {"K4", "L4"}, {"c", "D"},   {"b2", "C2"}, {"z3", "A4"},
        {"A'", "B'"}, {"Z'", "A1"},   // a rest that is no number starts the numbers again
        {"Z32767", "A32768"},         // no 16-bit limit
        // A last label the sequence cannot continue starts it again rather than giving empty labels.
        {"", "A"},    {"#", "A"},     {"1", "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        Doc().gLastLabel = c.last;
        EXPECT_EQ(NextLabel(), c.next);
        EXPECT_EQ(Doc().gLastLabel, c.last);
    }
}

TEST(NextLabel, StartsAtAInANewDocument) { EXPECT_EQ(NextLabel(), "A"); }

TEST(MaxLabel, OrdersLabelsAsTheSequenceGivesThem) {
    const struct {
        const char* a;
        const char* b;
        const char* later;
    } cases[] = {
        {"A", "B", "B"},    {"C", "B", "C"},     {"B", "B", "B"},     {"a", "Z", "a"},
        {"Z", "A1", "A1"},  {"A1", "Z", "A1"},   {"B", "A'", "B"},    {"A'", "B", "B"},
        {"C1", "B2", "B2"}, {"B2", "C2", "C2"},  {"Z9", "A10", "A10"}, {"A10", "Z9", "A10"},
        {"B2", "B1", "B2"}, {"C3", "B3", "C3"},  {"0", "A", "A"},     {"0", "A1", "A1"},
        // Image and typed labels never win over labels of the sequence.
        {"A1", "B1'", "A1"}, {"B1'", "A1", "A1"}, {"A'", "Z9", "Z9"}, {"Z9", "Abc", "Z9"},
        {"A'", "B'", "A'"},
        // An empty label gives the empty text.
        {"", "A", ""},      {"A", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(MaxLabel(c.a, c.b), c.later);
    }
}

namespace {

CPoints PointsLabelled(std::initializer_list<const char*> labels) {
    CPoints points;
    int serial = 0;
    for (const char* label : labels) {
        const std::string id = DocumentContainer::FormatID("PT", ++serial);
        points.Add(id, 0, 0, 0, 1, "", "", 0, id)->PLabel = label;
    }
    return points;
}

}  // namespace

TEST(LastLabelOf, GivesTheLatestLabelOfThePoints) {
    const struct {
        std::initializer_list<const char*> labels;
        const char* last;
    } cases[] = {
        {{"A", "B", "C"}, "C"},
        {{"C", "A", "B"}, "C"},
        {{"A", "Z", "A1", "B"}, "A1"},
        {{"B", "B'", "C'"}, "B"},
        {{"A", "", "D"}, "D"},  // a point without a label does not reset the sequence
        {{"", ""}, "0"},
        {{}, "0"},              // no points: the first new point is "A"
    };
    for (const auto& c : cases) {
        const CPoints points = PointsLabelled(c.labels);
        EXPECT_EQ(LastLabelOf(points), c.last);
        Doc().gLastLabel = LastLabelOf(points);
        if (std::string(c.last) == "0") {
            EXPECT_EQ(NextLabel(), "A");
        }
    }
}

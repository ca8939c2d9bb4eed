// The document's list of the points a run marked: visited in the document's order, a point found
// without its mark or gone dropping out, and every point looked at again once the list is lost (a
// new document, values put back wholesale).
#include "document/DocumentContainer.h"
#include "document/RunMarkedPoints.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

class RunMarkedPointsTest : public testing::Test {
protected:
    void SetUp() override {
        Doc().Reset();
        for (int i = 1; i <= 5; ++i) {
            const std::string id = DocumentContainer::FormatID("PT", i);
            Doc().gPoints.Add(id, float(i), 0, 0, PointKind::Free, "", "", 0, id);
        }
    }

    static Position& Point(int i) { return *Doc().gPoints.Item(i); }

    static std::string Visited() {
        std::string ids;
        for (const auto& p : Doc().runMarked.Points()) ids += p->ID + " ";
        return ids;
    }
};

TEST_F(RunMarkedPointsTest, AListedPointIsVisitedWhileItKeepsItsMarkAndStaysInTheDocument) {
    RunMarkedPoints& marked = Doc().runMarked;
    EXPECT_FALSE(marked.None()) << "a new document is looked at once";
    EXPECT_EQ(Visited(), "");
    EXPECT_TRUE(marked.None());

    Point(4).LeftHost = true;
    marked.Add(Point(4).ID);
    Point(2).RunStart = Point(2).RunLeft = std::array<float, 3>{2, 0, 0};
    marked.Add(Point(2).ID);
    EXPECT_EQ(Visited(), "PT0002 PT0004 ") << "in the document's order";

    Point(4).LeftHost = false;
    EXPECT_EQ(Visited(), "PT0002 ");
    Doc().gPoints.Remove(Point(2).ID);
    EXPECT_EQ(Visited(), "");
    EXPECT_TRUE(marked.None());
}

TEST_F(RunMarkedPointsTest, APointMarkedOutsideTheListIsFoundOnceTheListIsLost) {
    EXPECT_EQ(Visited(), "");
    Point(3).LeftHost = true;  // as a value put back gives it
    Point(5).RunStart = Point(5).RunLeft = std::array<float, 3>{5, 0, 0};
    Doc().runMarked.Lost();
    EXPECT_FALSE(Doc().runMarked.None());
    EXPECT_EQ(Visited(), "PT0003 PT0005 ");
    Point(3).LeftHost = false;
    EXPECT_EQ(Visited(), "PT0005 ") << "listed by the walk";
}

}  // namespace

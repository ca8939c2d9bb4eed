// Figures hold points of their own that stand for document points: transforming a figure, in place
// or by image, leaves every document point as it was.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/FigureTestSupport.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using FigureTest::Point;
using FigureTest::Xyz;

// A triangle of document points A, B, C (kinds 1, 7 and 11) with what a creator builds over them:
// the segment AB, the circle through A, B and C, and the polygon ABC, each on points of its own.
class FigureOwnership : public testing::Test {
protected:
    void SetUp() override {
        auto& doc = Doc();
        doc.gPoints.Add("PT0001", 0, 0, 0, PointKind::Free, "", "", 0, "PT0001");
        doc.gPoints.Add("PT0002", 4, 0, 0, PointKind::OnObject, "LN0009", "", 0, "PT0002");
        doc.gPoints.Add("PT0003", 0, 3, 0, PointKind::Flexible, "", "", 0, "PT0003");
        doc.gPoints.Item("PT0002")->PLabel = "B";
        line_ = doc.gLines.Add("LN0004", 1, 2, 1, 0, Position::FigurePoint("PT0001"),
                               Position::FigurePoint("PT0002"), 0, "", "", "LN0004");
        circle_ = doc.gCircles.Add("CR0005", false, 2, 1, 0, 2, Position::FigurePoint("PT0001"),
                                   Position::FigurePoint("PT0002"), Position::FigurePoint("PT0003"), 0, "CR0005");
        const std::vector<std::shared_ptr<Position>> vertices = {nullptr, Position::FigurePoint("PT0001"),
                                                                 Position::FigurePoint("PT0002"),
                                                                 Position::FigurePoint("PT0003")};
        region_ = doc.gRegions.Add("RG0006", 0, 0.3f, 3, vertices, "RG0006");
        doc.gIDNum = 6;
        for (const auto& point : doc.gPoints) records_[point->ID] = point->Save();
    }

    // Every document point still writes the record it wrote before, and no point was added.
    void ExpectDocumentPointsUnchanged() const {
        EXPECT_EQ(Doc().gPoints.count(), 3);
        for (const auto& point : Doc().gPoints) EXPECT_EQ(point->Save(), records_.at(point->ID)) << point->ID;
    }

    std::vector<std::shared_ptr<Position>> FigurePoints() const {
        return {line_->pBegin,          line_->pEnd,           circle_->PCircleR,     circle_->PCircleR2,
                circle_->PCircleR3(),   region_->Points(1),    region_->Points(2),    region_->Points(3)};
    }

    std::shared_ptr<CLine> line_;
    std::shared_ptr<CCircle> circle_;
    std::shared_ptr<CRegion> region_;
    std::map<std::string, std::string> records_;
};

}  // namespace

TEST_F(FigureOwnership, FigurePointsCarryTheDocumentPointsIDsCoordinatesAndKindsButAreNotThem) {
    const struct {
        std::shared_ptr<Position> held;
        const char* id;
        Xyz at;
        int32_t kind;
    } expected[] = {
        {line_->pBegin, "PT0001", {0, 0, 0}, 1},      {line_->pEnd, "PT0002", {4, 0, 0}, 7},
        {circle_->PCircleR, "PT0001", {0, 0, 0}, 1},  {circle_->PCircleR2, "PT0002", {4, 0, 0}, 7},
        {circle_->PCircleR3(), "PT0003", {0, 3, 0}, 11}, {region_->Points(1), "PT0001", {0, 0, 0}, 1},
        {region_->Points(2), "PT0002", {4, 0, 0}, 7}, {region_->Points(3), "PT0003", {0, 3, 0}, 11},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(e.held->ID, e.id);
        EXPECT_EQ(e.held->ptype, e.kind);
        EXPECT_EQ((Xyz{e.held->x, e.held->y, e.held->z}), e.at);
        EXPECT_NE(e.held, Doc().gPoints.Item(e.id));
        // Only what a figure point carries: no label, no links, no source IDs.
        EXPECT_TRUE(e.held->PLabel.empty());
        EXPECT_TRUE(e.held->LKID.empty());
    }
    // The circle's centre through three points is its second point, one object in both roles.
    EXPECT_EQ(circle_->StoredPCenter(), circle_->PCircleR2);
    // The record names the document points by ID only.
    EXPECT_EQ(line_->Save().substr(0, 21), "LN0004 PT0001 PT0002 ");
}

TEST_F(FigureOwnership, TransformingFiguresInPlaceOrByImageLeavesTheDocumentPointsAlone) {
    const struct {
        const char* name;
        std::function<void(int16_t)> transform;
    } operations[] = {
        {"move",
         [this](int16_t flag) {
             line_->MoveType = circle_->MoveType = region_->MoveType = 3;
             line_->LKID3 = circle_->LKID3 = region_->LKID3 = "PT0001";
             line_->LKID4 = circle_->LKID4 = region_->LKID4 = "PT0003";
             line_->Move(flag);
             circle_->Move(flag);
             region_->Move(flag);
         }},
        {"scale",
         [this](int16_t flag) {
             line_->Para1 = circle_->Para1 = region_->Para1 = 2;
             line_->Zoom(flag);
             circle_->Zoom(flag);
             region_->Zoom(flag);
         }},
        {"mirror through a point",
         [this](int16_t flag) {
             line_->LKID2 = circle_->LKID2 = region_->LKID2 = "PT0003";
             line_->MirrorP(flag);
             circle_->MirrorP(flag);
             region_->MirrorP(flag);
         }},
    };
    for (const auto& o : operations) {
        for (int16_t flag : {1, 2}) {
            SCOPED_TRACE(testing::Message() << o.name << ", flag " << flag);
            const auto before = FigurePoints();
            o.transform(flag);
            ExpectDocumentPointsUnchanged();
            // The figures keep the same point objects, with their IDs and kinds.
            EXPECT_EQ(FigurePoints(), before);
            EXPECT_EQ(line_->pBegin->ID, "PT0001");
            EXPECT_EQ(circle_->PCircleR3()->ptype, 11);
            EXPECT_EQ(region_->Points(2)->ID, "PT0002");
        }
    }
    // One image of each figure per operation.
    EXPECT_EQ(Doc().gLines.count(), 4);
    EXPECT_EQ(Doc().gCircles.count(), 4);
    EXPECT_EQ(Doc().gRegions.count(), 4);
}

TEST(FigurePoint, ANameOfNoDocumentPointFailsAndMakesNothing) {
    Doc().gPoints.Add("PT0001", 1, 2, 3, PointKind::Free, "", "", 0, "PT0001");
    Doc().gLines.Add("LN0002", 1, 2, 1, 0, Point({0, 0, 0}), Point({1, 0, 0}), 0, "", "", "LN0002");
    for (const char* id : {"PT0009", "LN0002", ""}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(Position::FigurePoint(id), VbError);
    }
}

// A figure is never added with a point missing: the error comes at once, not later from Save.
TEST(FigureCollections, AddRefusesAMissingPointAndAddsNothing) {
    auto& doc = Doc();
    const auto p = [] { return Point({1, 1, 0}); };
    const struct {
        const char* name;
        std::function<void()> add;
        std::function<long()> count;
    } cases[] = {
        {"line without its end",
         [&] { doc.gLines.Add("LN0001", 1, 2, 1, 0, p(), nullptr, 0, "", "", "LN0001"); },
         [&] { return doc.gLines.count(); }},
        {"line without its begin",
         [&] { doc.gLines.Add("LN0001", 1, 2, 1, 0, nullptr, p(), 0, "", "", "LN0001"); },
         [&] { return doc.gLines.count(); }},
        {"circle without its point",
         [&] { doc.gCircles.Add("CR0001", false, 2, 1, 0, 1, nullptr, p(), nullptr, 0, "CR0001"); },
         [&] { return doc.gCircles.count(); }},
        {"circle without its centre",
         [&] { doc.gCircles.Add("CR0001", false, 2, 1, 0, 1, p(), nullptr, nullptr, 0, "CR0001"); },
         [&] { return doc.gCircles.count(); }},
        {"arc without its centre",
         [&] { doc.gArcs.Add("AR0001", 0, 2, 1, 0, 1, p(), nullptr, p(), p(), "AR0001"); },
         [&] { return doc.gArcs.count(); }},
        {"arc without its end",
         [&] { doc.gArcs.Add("AR0001", 0, 2, 1, 0, 1, p(), p(), nullptr, p(), "AR0001"); },
         [&] { return doc.gArcs.count(); }},
        {"polygon without its second vertex",
         [&] { doc.gRegions.Add("RG0001", 0, 0.3f, 3, {nullptr, p(), nullptr, p()}, "RG0001"); },
         [&] { return doc.gRegions.count(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.add();
            ADD_FAILURE() << "added";
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), VbError::ObjectNotSet);
        }
        EXPECT_EQ(c.count(), 0);
    }
    // What may be left out: the third point of a circle and the middle point of an arc.
    EXPECT_NO_THROW(doc.gCircles.Add("CR0002", false, 2, 1, 0, 1, p(), p(), nullptr, 0, "CR0002"));
    EXPECT_NO_THROW(doc.gArcs.Add("AR0002", 0, 2, 1, 0, 1, p(), p(), p(), nullptr, "AR0002"));
}

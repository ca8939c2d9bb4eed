// Propagation of a point's move into the figures built on it, the points lying on them and one level
// further, on small documents built the way the creators build them.
#include "document/DocumentContainer.h"
#include "figures/DerivedSurfaceDependents.h"
#include "figures/DrawMode.h"
#include "figures/FigureTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using FigureTest::Xyz;

Xyz Of(const Position& p) { return {p.x, p.y, p.z}; }

// Builds figures as the creators do: points of their own for the figure, a link record on each
// document point it is built on.
class Builder {
public:
    std::shared_ptr<Position> Point(const std::string& id, Xyz at, int32_t kind = 1) {
        return Doc().gPoints.Add(id, at[0], at[1], at[2], kind, "", "", 0, id);
    }

    std::shared_ptr<CLine> Segment(const std::string& id, const std::string& a, const std::string& b, int32_t lType = 0) {
        auto line = Doc().gLines.Add(id, 1, 2, 1, 0, Position::FigurePoint(a), Position::FigurePoint(b), lType, "", "", id);
        Link(a, id, 2, 1);
        Link(b, id, 2, 2);
        return line;
    }

    // Kind 1 links the centre as role 2 and the point on the circle as role 1; kinds 2, 4, 5 roles 1 to 3.
    std::shared_ptr<CCircle> Circle(const std::string& id, int32_t kind, const std::vector<std::string>& points) {
        auto own = [&](size_t i) { return i < points.size() ? Position::FigurePoint(points[i]) : nullptr; };
        std::shared_ptr<CCircle> circle;
        if (kind == 1) {
            circle = Doc().gCircles.Add(id, false, 2, 1, 0, 1, own(1), own(0), nullptr, 0, id);
            Link(points[0], id, 3, 2, kind);
            Link(points[1], id, 3, 1, kind);
        } else {
            circle = Doc().gCircles.Add(id, false, 2, 1, 0, kind, own(0), own(1), own(2), 1, id);
            for (size_t i = 0; i < points.size(); ++i) Link(points[i], id, 3, int16_t(i + 1), kind);
        }
        return circle;
    }

    // A centre-begin-end arc (kind 1) or a three-point arc (kind 2: begin, middle, end).
    std::shared_ptr<CArc> Arc(const std::string& id, int32_t kind, const std::string& begin, const std::string& second,
                              const std::string& end) {
        const auto b = Position::FigurePoint(begin), s = Position::FigurePoint(second), e = Position::FigurePoint(end);
        auto arc = kind == 2 ? Doc().gArcs.Add(id, 0, 2, 1, 0, 2, b, s, e, s, id)
                             : Doc().gArcs.Add(id, 0, 2, 1, 0, kind, b, s, e, nullptr, id);
        Link(begin, id, 5, 1, 0, kind);
        Link(second, id, 5, 2, 0, kind);
        Link(end, id, 5, 3, 0, kind);
        return arc;
    }

    std::shared_ptr<CRegion> Polygon(const std::string& id, const std::vector<std::string>& corners) {
        std::vector<std::shared_ptr<Position>> vertices = {nullptr};
        for (const auto& c : corners) vertices.push_back(Position::FigurePoint(c));
        auto region = Doc().gRegions.Add(id, 0, 0.3f, int32_t(corners.size()), vertices, id);
        for (size_t i = 0; i < corners.size(); ++i) Link(corners[i], id, 4, int16_t(i + 1));
        return region;
    }

    static void Link(const std::string& point, const std::string& figure, int16_t geType, int16_t pos,
                     int32_t cType = 0, int32_t aType = 0) {
        auto link = std::make_shared<CLinkObj>();
        link->ID = figure;
        link->GEType = geType;
        link->Pos = pos;
        link->CType = cType;
        link->AType = aType;
        Doc().gPoints.Item(point)->AddLinkObj(link);
    }
};

// Moves a document point as the selection tool does: the point itself, then its dependants.
void Drag(const std::string& id, Xyz d) {
    const auto p = Doc().gPoints.Item(id);
    p->SetCoordinates(p->x + d[0], p->y + d[1], p->z + d[2]);
    p->UpdateLinked(d[0], d[1], d[2], 0);
}

// Every figure point and lying point carries exactly its document point's coordinates.
void ExpectFiguresInStep() {
    const auto check = [](const std::shared_ptr<Position>& own, const std::string& where) {
        if (!own || own->ID.empty()) return;
        EXPECT_EQ(Of(*own), Of(*Doc().gPoints.Item(own->ID))) << where << " " << own->ID;
    };
    for (const auto& l : Doc().gLines) {
        check(l->pBegin, l->ID);
        check(l->pEnd, l->ID);
        for (int32_t j = 1; j <= l->StruPNum; ++j) check(l->StruP(j), l->ID);
    }
    for (const auto& c : Doc().gCircles) {
        check(c->PCircleR, c->ID);
        check(c->PCircleR2, c->ID);
        check(c->StoredPCenter(), c->ID);
        if (c->HasPCircleR3()) check(c->PCircleR3(), c->ID);
        for (int32_t j = 1; j <= c->StruPNum; ++j) check(c->StruP(j), c->ID);
    }
    for (const auto& a : Doc().gArcs) {
        check(a->pBegin, a->ID);
        check(a->pEnd, a->ID);
        check(a->StoredCenter(), a->ID);
        check(a->pMid(), a->ID);
    }
    for (const auto& r : Doc().gRegions)
        for (int32_t k = 1; k <= r->PTNum(); ++k) check(r->Points(k), r->ID);
}

}  // namespace

// A triangle ABC with a segment on each side, a point M lying at the middle of AB, a circle through
// the three corners, a circle about A through M, an arc about C from A to B and the polygon ABC.
class Propagation : public testing::Test {
protected:
    void SetUp() override {
        b_.Point("PT0001", {0, 0, 0});
        b_.Point("PT0002", {4, 0, 0});
        b_.Point("PT0003", {0, 4, 0});
        b_.Point("PT0004", {2, 0, 0}, 7);
        ab_ = b_.Segment("LN0005", "PT0001", "PT0002");
        ab_->AddStruP(Position::FigurePoint("PT0004"), 0.5f);
        b_.Segment("LN0006", "PT0002", "PT0003");
        b_.Segment("LN0007", "PT0003", "PT0001");
        through_ = b_.Circle("CR0008", 2, {"PT0001", "PT0002", "PT0003"});
        aboutA_ = b_.Circle("CR0009", 1, {"PT0001", "PT0004"});
        arc_ = b_.Arc("AR0010", 1, "PT0001", "PT0003", "PT0002");
        polygon_ = b_.Polygon("RG0011", {"PT0001", "PT0002", "PT0003"});
    }

    Builder b_;
    std::shared_ptr<CLine> ab_;
    std::shared_ptr<CCircle> through_, aboutA_;
    std::shared_ptr<CArc> arc_;
    std::shared_ptr<CRegion> polygon_;
};

TEST_F(Propagation, MovingACornerMovesEveryFigurePointStandingForItAndTheLyingPointOnce) {
    Drag("PT0002", {2, 2, 0});
    // The segment's end, the circle's second point (its stored centre too), the arc's end and the
    // polygon's second vertex; the other points stay.
    EXPECT_EQ(Of(*ab_->pEnd), (Xyz{6, 2, 0}));
    EXPECT_EQ(Of(*ab_->pBegin), (Xyz{0, 0, 0}));
    EXPECT_EQ(Of(*through_->PCircleR2), (Xyz{6, 2, 0}));
    EXPECT_EQ(through_->StoredPCenter(), through_->PCircleR2);
    EXPECT_EQ(Of(*arc_->pEnd), (Xyz{6, 2, 0}));
    EXPECT_EQ(Of(*polygon_->Points(2)), (Xyz{6, 2, 0}));
    // M is re-placed at the middle of AB and carried one level on, into the circle about A.
    EXPECT_EQ(Of(*Doc().gPoints.Item("PT0004")), (Xyz{3, 1, 0}));
    EXPECT_EQ(Of(*aboutA_->PCircleR), (Xyz{3, 1, 0}));
    ExpectFiguresInStep();
}

TEST_F(Propagation, TheOperationDoesNotMoveThePointItself) {
    Doc().gPoints.Item("PT0001")->UpdateLinked(1, 1, 1, 0);
    EXPECT_EQ(Of(*Doc().gPoints.Item("PT0001")), (Xyz{0, 0, 0}));
    EXPECT_EQ(Of(*ab_->pBegin), (Xyz{1, 1, 1}));
}

// Every rule of the link records, through the operation that only sets figure points.
TEST(PropagationRules, EachLinkRecordSetsTheFigurePointItsRoleNames) {
    const struct {
        const char* name;
        int16_t geType, pos;
        int32_t cType, aType;
        const char* expected;  // the figure point that moves, or "" for none
    } cases[] = {
        {"line start", 2, 1, 0, 0, "LN0001 begin"},
        {"line end", 2, 2, 0, 0, "LN0001 end"},
        {"line, any other role", 2, 0, 0, 0, "LN0001 end"},
        {"centre of a centre-and-point circle", 3, 2, 1, 0, "CR0002 centre"},
        {"point of a centre-and-point circle", 3, 1, 1, 0, "CR0002 R"},
        {"another role of a centre-and-point circle", 3, 7, 1, 0, "CR0002 R"},
        {"second point of a circle through three points", 3, 2, 2, 0, "CR0002 R2"},
        {"third point of an incircle", 3, 3, 4, 0, "CR0002 R3"},
        {"first point of a circle in space", 3, 1, 5, 0, "CR0002 R"},
        {"role 0 of a circle through three points", 3, 0, 2, 0, ""},
        {"circle of a stored radius", 3, 1, 3, 0, ""},
        {"circle read as kind 10", 3, 1, 10, 0, ""},
        {"centre of an arc", 5, 2, 0, 1, "AR0003 centre"},
        {"vertex of a corner mark", 5, 2, 0, 3, "AR0003 centre"},
        {"middle of a three-point arc", 5, 2, 0, 2, "AR0003 mid"},
        {"end of an arc", 5, 3, 0, 1, "AR0003 end"},
        {"arc on a circle", 5, 1, 0, 4, ""},
        {"polygon vertex by ID whatever the role", 4, 9, 0, 0, "RG0004 vertex 2"},
        {"unknown kind of figure", 6, 1, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        Builder b;
        const auto point = b.Point("PT0009", {0, 0, 0});
        b.Point("PT0008", {0, 0, 0});
        const auto line = Doc().gLines.Add("LN0001", 1, 2, 1, 0, FigureTest::Point({}), FigureTest::Point({}), 0, "", "", "LN0001");
        const auto circle = Doc().gCircles.Add("CR0002", false, 2, 1, 0, 2, FigureTest::Point({}), FigureTest::Point({}),
                                               FigureTest::Point({}), 1, "CR0002");
        const auto arc = Doc().gArcs.Add("AR0003", 0, 2, 1, 0, 1, FigureTest::Point({}), FigureTest::Point({}),
                                         FigureTest::Point({}), FigureTest::Point({}), "AR0003");
        const auto region = Doc().gRegions.Add("RG0004", 0, 0.3f, 3,
                                               {nullptr, Position::FigurePoint("PT0008"), Position::FigurePoint("PT0009"),
                                                Position::FigurePoint("PT0009")},
                                               "RG0004");
        Builder::Link("PT0009", c.geType == 2 ? "LN0001" : c.geType == 3 ? "CR0002" : c.geType == 5 ? "AR0003" : "RG0004",
                      c.geType, c.pos, c.cType, c.aType);
        const std::pair<std::string, std::shared_ptr<Position>> parts[] = {
            {"LN0001 begin", line->pBegin},        {"LN0001 end", line->pEnd},
            {"CR0002 centre", circle->StoredPCenter()}, {"CR0002 R", circle->PCircleR},
            {"CR0002 R2", circle->PCircleR2},      {"CR0002 R3", circle->PCircleR3()},
            {"AR0003 centre", arc->StoredCenter()}, {"AR0003 mid", arc->pMid()},
            {"AR0003 begin", arc->pBegin},         {"AR0003 end", arc->pEnd},
            {"RG0004 vertex 1", region->Points(1)}, {"RG0004 vertex 2", region->Points(2)},
            {"RG0004 vertex 3", region->Points(3)},
        };
        point->StruUpdateLinked(7, 8, 9);
        for (const auto& [name, part] : parts) {
            // The circle's stored centre is its second point: one object in both roles.
            const auto centreOrSecond = [](const std::string& n) { return n == "CR0002 centre" || n == "CR0002 R2"; };
            const bool expected = name == c.expected || (centreOrSecond(name) && centreOrSecond(c.expected));
            EXPECT_EQ(Of(*part), (expected ? Xyz{7, 8, 9} : Xyz{0, 0, 0})) << name;
        }
    }
}

// A figure point shared by two figures (the one start of two tangent lines) or by two roles of one
// figure moves once by the whole displacement, and the tangent line's start follows its point.
TEST(PropagationSharing, ASharedFigurePointMovesOnce) {
    Builder b;
    b.Point("PT0001", {1, 1, 0});
    b.Point("PT0002", {5, 0, 0});
    b.Point("PT0003", {5, 2, 0});
    const auto start = Position::FigurePoint("PT0001");
    const auto first = Doc().gLines.Add("LN0004", 3, 2, 1, 0, start, Position::FigurePoint("PT0002"), 3, "", "", "LN0004");
    const auto second = Doc().gLines.Add("LN0005", 3, 2, 1, 0, start, Position::FigurePoint("PT0003"), 3, "", "", "LN0005");
    Builder::Link("PT0001", "LN0004", 2, 1);
    Builder::Link("PT0001", "LN0005", 2, 1);
    Builder::Link("PT0001", "LN0004", 2, 1);  // a record twice
    Drag("PT0001", {2, 4, 0});
    EXPECT_EQ(first->pBegin, second->pBegin);
    EXPECT_EQ(Of(*start), (Xyz{3, 5, 0}));
    ExpectFiguresInStep();
}

TEST(PropagationSwitch, SwitchTwoKeepsTheLyingPointsOfSomeKindsInPlace) {
    const struct {
        const char* name;
        int16_t geType;
        int32_t kind;
        bool replacedWithSwitchTwo;
    } cases[] = {
        {"segment", 2, 0, false},         {"circle about a centre", 3, 1, true}, {"circle through three points", 3, 2, true},
        {"circle in space", 3, 5, false}, {"arc about a centre", 5, 1, true},    {"polygon", 4, 0, false},
    };
    for (const auto& c : cases) {
        for (int16_t intSwitch : {0, 2}) {
            SCOPED_TRACE(testing::Message() << c.name << ", switch " << intSwitch);
            Doc().Reset();
            Builder b;
            b.Point("PT0001", {0, 0, 0});
            b.Point("PT0002", {4, 0, 0});
            b.Point("PT0003", {0, 4, 0});
            const auto lying = b.Point("PT0009", {-9, -9, -9}, 7);
            switch (c.geType) {
                case 2: b.Segment("LN0004", "PT0001", "PT0002")->AddStruP(Position::FigurePoint("PT0009"), 0.5f); break;
                case 3:
                    b.Circle("CR0004", c.kind, {"PT0001", "PT0002", "PT0003"})->AddStruP(Position::FigurePoint("PT0009"), 0);
                    break;
                case 5: b.Arc("AR0004", c.kind, "PT0002", "PT0001", "PT0003")->AddStruP(Position::FigurePoint("PT0009"), 0); break;
                default: {
                    const auto region = b.Polygon("RG0004", {"PT0001", "PT0002", "PT0003"});
                    region->StruPNum = 1;
                    region->SetStruP(1, Position::FigurePoint("PT0009"));
                    region->SetStruXScale(1, 0.5f);
                    region->SetStruYScale(1, 0.5f);
                }
            }
            Doc().gPoints.Item("PT0001")->UpdateLinked(0, 0, 0, intSwitch);
            const bool replaced = intSwitch != 2 || c.replacedWithSwitchTwo;
            EXPECT_EQ(Of(*lying) != (Xyz{-9, -9, -9}), replaced);
        }
    }
}

// The absolute twins: UpdateLinked1 re-places lying points but a polygon keeps them; UpdateLinked2
// re-places none.
TEST_F(Propagation, AbsoluteTwinsSetFigurePointsAndDifferInTheLyingPoints) {
    const auto m = Doc().gPoints.Item("PT0004");
    Doc().gPoints.Item("PT0002")->UpdateLinked2(4, 0, 0, 2, 0, 0);
    EXPECT_EQ(Of(*ab_->pEnd), (Xyz{6, 0, 0}));
    EXPECT_EQ(Of(*polygon_->Points(2)), (Xyz{6, 0, 0}));
    EXPECT_EQ(Of(*m), (Xyz{2, 0, 0}));

    Doc().gPoints.Item("PT0002")->UpdateLinked1(8, 0, 0, 0);
    EXPECT_EQ(Of(*ab_->pEnd), (Xyz{8, 0, 0}));
    EXPECT_EQ(Of(*m), (Xyz{4, 0, 0}));
    EXPECT_EQ(Of(*aboutA_->PCircleR), (Xyz{4, 0, 0}));
}

TEST_F(Propagation, ALinkToAFigureNoLongerInTheDocumentIsSkipped) {
    Doc().gLines.Remove("LN0005");
    Drag("PT0002", {0, 1, 0});
    EXPECT_EQ(Of(*through_->PCircleR2), (Xyz{4, 1, 0}));
    EXPECT_EQ(Of(*Doc().gPoints.Item("PT0004")), (Xyz{2, 0, 0}));  // its host is gone
}

// Link records and lying points past the Integer range take part in a move like the first ones.
TEST(PropagationCounts, RecordsPastTheIntegerRangeTakeTheMove) {
    constexpr int32_t kCount = 40000;
    Builder b;
    b.Point("PT0001", {0, 0, 0});
    b.Point("PT0002", {4, 0, 0});
    b.Point("PT0003", {2, 0, 0}, 7);
    for (int32_t i = 1; i < kCount; ++i) Builder::Link("PT0001", "LN0099", 2, 1);  // a figure no longer there
    const auto line = b.Segment("LN0004", "PT0001", "PT0002");
    ASSERT_EQ(Doc().gPoints.Item("PT0001")->LinkNum, kCount);
    for (int32_t i = 1; i <= kCount; ++i) line->AddStruP(Position::FigurePoint("PT0003"), i < kCount ? 0.5f : 0.25f);
    Drag("PT0001", {0, 4, 0});
    EXPECT_EQ(Of(*line->pBegin), (Xyz{0, 4, 0}));
    EXPECT_EQ(Of(*line->StruP(kCount)), (Xyz{1, 3, 0}));
    EXPECT_EQ(Of(*Doc().gPoints.Item("PT0003")), (Xyz{1, 3, 0}));  // the last record carries it last
}

TEST(PropagationArc, DivisionPointsKeepEqualSpacingOverTheNewSweep) {
    for (float parts : {2.0f, 0.0f}) {
        SCOPED_TRACE(parts);
        Doc().Reset();
        Builder b;
        b.Point("PT0001", {1, 0, 0});
        b.Point("PT0002", {0, 0, 0});
        b.Point("PT0003", {0, 1, 0});
        const auto middle = b.Point("PT0004", {0, 0, 0}, 9);
        middle->Para1 = parts;
        middle->Pos = 1;
        const auto arc = b.Arc("AR0005", 1, "PT0001", "PT0002", "PT0003");
        arc->AddStruP(Position::FigurePoint("PT0004"), 0.7853982f);
        Drag("PT0003", {-1, -1, 0});  // the sweep becomes a half turn
        if (parts > 0) {
            EXPECT_NEAR(arc->StruAngle(1), 3.1416f / 2, 1e-3);
            EXPECT_NEAR(middle->x, 0, 1e-5);
            EXPECT_NEAR(middle->y, 1, 1e-5);
        } else {
            EXPECT_FLOAT_EQ(arc->StruAngle(1), 0.7853982f);  // no part count: left where it was
        }
    }
}

TEST_F(Propagation, DrawLinkedGivesEveryLinkedFigureTheModeAndSkipsMissingOnes) {
    Doc().gCircles.Remove("CR0008");
    Doc().gPoints.Item("PT0001")->DrawLinked(DrawMode::Hover);
    for (const char* id : {"LN0005", "LN0007"}) EXPECT_EQ(Doc().gLines.Item(id)->DrawMode, DrawMode::Hover) << id;
    EXPECT_EQ(Doc().gLines.Item("LN0006")->DrawMode, 0);
    EXPECT_EQ(aboutA_->DrawMode, DrawMode::Hover);
    EXPECT_EQ(arc_->DrawMode, DrawMode::Hover);
    EXPECT_EQ(polygon_->DrawMode, DrawMode::Hover);
    EXPECT_EQ(Doc().gPoints.Item("PT0001")->DrawMode, 0);
}

// After any sequence of drags every figure point still carries its document point's coordinates.
TEST(PropagationRandom, FiguresStayInStepOverManyMoves) {
    for (bool space : {false, true}) {
        SCOPED_TRACE(space ? "3D" : "2D");
        Doc().Reset();
        Builder b;
        std::mt19937 random(7);
        std::uniform_real_distribution<float> coordinate(-5, 5);
        const auto at = [&] { return Xyz{coordinate(random), coordinate(random), space ? coordinate(random) : 0}; };
        for (int i = 1; i <= 6; ++i) b.Point("PT000" + std::to_string(i), at());
        b.Point("PT0007", {0, 0, 0}, 7);
        b.Point("PT0008", {0, 0, 0}, 7);
        b.Segment("LN0011", "PT0001", "PT0002")->AddStruP(Position::FigurePoint("PT0007"), 0.25f);
        b.Segment("LN0012", "PT0007", "PT0003");
        b.Circle("CR0013", 2, {"PT0002", "PT0003", "PT0004"})->AddStruP(Position::FigurePoint("PT0008"), 1);
        b.Circle("CR0014", 1, {"PT0008", "PT0005"});
        b.Arc("AR0015", 1, "PT0004", "PT0005", "PT0006");
        b.Polygon("RG0016", {"PT0001", "PT0003", "PT0005", "PT0006"});
        Drag("PT0001", {0, 0, 0});  // places the lying points
        std::uniform_int_distribution<int> which(1, 6);
        for (int move = 0; move < 300; ++move) Drag("PT000" + std::to_string(which(random)), at());
        ExpectFiguresInStep();
    }
}

// A surface with only its ID, added under it.
template <class T, class Collection>
std::shared_ptr<T> AddBare(Collection& collection, const std::string& id) {
    auto surface = std::make_shared<T>();
    surface->ID = id;
    static_cast<KeyedCollection<T>&>(collection).Add(surface, id);
    return surface;
}

// The derived surfaces rebuilt after a move: those whose references name the point, or a figure one
// of whose own points stands for it, each kind through the references it may depend on.
TEST_F(Propagation, DerivedSurfacesBuiltOnThePointAreRebuiltInTheirOrder) {
    auto& doc = Doc();
    auto sr1 = AddBare<CRotationSurface>(doc.gRotationSurfaces, "SR0101");  // axis LN0005 (from A), rotated circle CR0008 (through A)
    sr1->RotCenterID = "LN0005";
    sr1->RotObjID = "CR0008";
    auto sr2 = AddBare<CRotationSurface>(doc.gRotationSurfaces, "SR0102");  // centre on a circle is not a dependence for the axis
    sr2->RotCenterID = "CR0009";
    sr2->RotObjID = "LN0006";
    auto ss = AddBare<CExtrudedSurface>(doc.gExtrudedSurfaces, "SS0103");
    ss->ObjID = "RG0011";
    auto fan = AddBare<CSectorSurface>(doc.gSectorSurfaces, "FA0104");
    fan->LKID = "PT0001";
    fan->LKID2 = "AR0010";
    auto ribbon = AddBare<CRibbonSurface>(doc.gRibbonSurfaces, "RB0105");  // a ribbon never depends on a point directly
    ribbon->LKID = "PT0001";
    ribbon->LKID2 = "LN0007";
    auto sphere = AddBare<CSphere>(doc.gSpheres, "SP0106");
    sphere->LKID = "PT0003";
    sphere->LKID2 = "PT0001";
    auto other = AddBare<CSphere>(doc.gSpheres, "SP0107");  // on a figure of A: spheres depend only on points
    other->LKID = "LN0005";

    const struct {
        const char* point;
        std::vector<std::string> rebuilt;
    } cases[] = {
        {"PT0001", {"FA0104", "FA0104", "RB0105", "SP0106", "SR0101", "SS0103"}},
        {"PT0002", {"FA0104", "SR0101", "SR0102", "SS0103"}},
        {"PT0004", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DerivedSurfaceDependents::On(*doc.gPoints.Item(c.point)), c.rebuilt) << c.point;
    doc.gLines.Remove("LN0005");  // a reference to nothing depends on nothing
    EXPECT_EQ(DerivedSurfaceDependents::On(*doc.gPoints.Item("PT0002")),
              (std::vector<std::string>{"FA0104", "SR0101", "SR0102", "SS0103"}));
    EXPECT_NO_THROW(Drag("PT0001", {1, 0, 0}));
}

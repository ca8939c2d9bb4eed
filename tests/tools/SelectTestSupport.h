// The selection tool driven as the canvas drives it: a new tool for every event on one shared state,
// with vertical cursor rays in 2D; and the constructed objects the drag re-derives.
#pragma once

#include "ToolTestSupport.h"

#include "document/SelectAll.h"
#include "figures/PointKind.h"
#include "tools/CSelect.h"

#include <cmath>

#include <gtest/gtest.h>

namespace SelectTest {

using namespace ToolTest;

class SelectFixture : public testing::Test {
protected:
    void Press(float x, float y) {
        CSelect tool(state);
        ToolTest::Press(tool, x, y);
    }
    void MoveTo(float x, float y) {
        CSelect tool(state);
        ToolTest::Move(tool, x, y);
    }
    void Release(float x = 0, float y = 0) {
        CSelect tool(state);
        RightPress(tool, x, y);
    }
    // With nothing selected, press on (x0, y0), move through the path, release.
    void Drag(float x0, float y0, std::initializer_list<std::pair<float, float>> path) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        Press(x0, y0);
        for (const auto& [x, y] : path) MoveTo(x, y);
        Release();
    }

    SelectState state;
};

// A constructed point of a kind with its parents.
inline std::shared_ptr<Position> AddConstructed(const std::string& id, int32_t ptype, const std::string& lkid,
                                                const std::string& lkid2 = {}, const std::string& lkid3 = {}) {
    auto p = Doc().gPoints.Add(id, 0, 0, 0, ptype, lkid, lkid2, 0, id);
    p->LKID3 = lkid3;
    Bump(id);
    return p;
}

// A point lying on a line at the fraction t from its begin point, recorded on the line.
inline std::shared_ptr<Position> AddOnLine(const std::string& id, const std::string& lineID, float t) {
    const auto line = Doc().gLines.Item(lineID);
    const Position& b = *line->pBegin;
    const Position& e = *line->pEnd;
    const float x = b.x + t * (e.x - b.x), y = b.y + t * (e.y - b.y), z = b.z + t * (e.z - b.z);
    auto p = Doc().gPoints.Add(id, x, y, z, PointKind::OnObject, "", "", 0, id);
    p->AddParent(lineID);
    auto lying = std::make_shared<Position>(*p);
    line->AddStruP(lying, t);
    Bump(id);
    return p;
}

// A point lying on a circle of kind 1 at the angle a, recorded on the circle.
inline std::shared_ptr<Position> AddOnCircle(const std::string& id, const std::string& circleID, float a) {
    const auto circle = Doc().gCircles.Item(circleID);
    const auto c = circle->PCenter();
    const float r = circle->R();
    const float x = c->x + r * std::cos(a), y = c->y + r * std::sin(a);
    auto p = Doc().gPoints.Add(id, x, y, c->z, PointKind::OnObject, "", "", 0, id);
    p->AddParent(circleID);
    circle->AddStruP(std::make_shared<Position>(*p), a);
    Bump(id);
    return p;
}

inline void ExpectAt(const Position& p, float x, float y, float z = 0, float tolerance = 1e-3f) {
    EXPECT_NEAR(p.x, x, tolerance) << p.ID;
    EXPECT_NEAR(p.y, y, tolerance) << p.ID;
    EXPECT_NEAR(p.z, z, tolerance) << p.ID;
}

}  // namespace SelectTest

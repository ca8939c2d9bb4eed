// Points lying on a polygon: re-placed by their box fractions on the polygon's plane, and copied into
// the document points that carry their IDs.
#include "common/VbError.h"
#include "document/DocumentContainer.h"
#include "figures/CRegion.h"
#include "figures/PointKind.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using Xyz = std::array<float, 3>;

// A polygon of the document with one lying point PT0009, which is also a document point.
class LyingPoints : public testing::Test {
protected:
    void Build(const std::vector<Xyz>& corners, float fx, float fy, float fz = 0) {
        std::vector<std::shared_ptr<Position>> vertices{nullptr};
        for (const Xyz& c : corners) {
            auto v = std::make_shared<Position>();
            v->x = c[0];
            v->y = c[1];
            v->z = c[2];
            vertices.push_back(v);
        }
        region_ = Doc().gRegions.Add("RG0001", 0, 0.5f, static_cast<int32_t>(corners.size()), vertices, "RG0001");
        document_ = Doc().gPoints.Add("PT0009", 0, 0, 0, PointKind::Free, "RG0001", "", 0, "PT0009");
        own_ = std::make_shared<Position>();
        own_->ID = "PT0009";
        region_->StruPNum = 1;
        region_->SetStruP(1, own_);
        region_->SetStruXScale(1, fx);
        region_->SetStruYScale(1, fy);
        region_->SetStruZScale(1, fz);
    }

    static testing::AssertionResult IsAt(const Position& p, Xyz e) {
        if (std::fabs(p.x - e[0]) <= 1e-5f && std::fabs(p.y - e[1]) <= 1e-5f && std::fabs(p.z - e[2]) <= 1e-5f)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << e[0] << ", "
                                           << e[1] << ", " << e[2] << ")";
    }

    std::shared_ptr<CRegion> region_;
    std::shared_ptr<Position> document_;
    std::shared_ptr<Position> own_;
};

}  // namespace

TEST_F(LyingPoints, PlacedByBoxFractionsOnThePlaneAndCopiedIntoTheDocumentPoint) {
    const struct {
        const char* name;
        std::vector<Xyz> corners;
        Xyz fractions;
        Xyz expected;
    } cases[] = {
        {"flat square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {0.25f, 0.5f, 0}, {0.5f, 1, 0}},
        {"tilted square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 2}, {0, 2, 2}}, {0.25f, 0.5f, 0}, {0.5f, 1, 1}},
        // Every vertex at one height: no segment to cross the plane with, the plane gives z.
        {"flat square lifted to z = 5", {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}}, {0.25f, 0.5f, 0}, {0.5f, 1, 5}},
        // Too thin a slope for the crossing threshold: the plane still gives z.
        {"nearly flat",
         {{0, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.1f, 0.001f}, {0, 0.1f, 0.001f}},
         {0.5f, 0.5f, 0},
         {0.05f, 0.05f, 0.0005f}},
        // A plane holding the z direction: the z fraction of the box.
        {"upright square", {{0, 0, 0}, {2, 2, 0}, {2, 2, 4}, {0, 0, 4}}, {0.5f, 0.5f, 0.75f}, {1, 1, 3}},
        {"outside the outline, on its plane", {{0, 0, 0}, {2, 0, 0}, {0, 2, 2}}, {1, 1, 0}, {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Doc().Reset();
        Build(c.corners, c.fractions[0], c.fractions[1], c.fractions[2]);
        region_->UpdateStru();
        EXPECT_TRUE(IsAt(*own_, c.expected)) << "lying point";
        EXPECT_TRUE(IsAt(*document_, c.expected)) << "document point";
        EXPECT_NE(own_, document_);
    }
}

TEST_F(LyingPoints, FollowsAMovedVertex) {
    Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 0.25f, 0.5f);
    region_->Points(2)->x = 6;
    region_->Points(3)->x = 6;
    region_->Points(3)->z = 6;
    region_->Points(4)->z = 6;
    region_->UpdateStru();
    EXPECT_TRUE(IsAt(*document_, {1.5f, 1, 3}));
}

TEST_F(LyingPoints, OnlyTheFirstDocumentPointWithTheIDIsSetAndAMissingOneIsSkipped) {
    Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 1, 1);
    const auto twin = Doc().gPoints.Add("PT0009", 7, 7, 7, PointKind::Free, "", "", 0, "");
    region_->UpdateStru();
    EXPECT_TRUE(IsAt(*document_, {2, 2, 0}));
    EXPECT_TRUE(IsAt(*twin, {7, 7, 7}));

    Doc().gPoints.Clear();
    region_->SetStruXScale(1, 0);
    EXPECT_NO_THROW(region_->UpdateStru());
    EXPECT_TRUE(IsAt(*own_, {0, 2, 0}));
}

TEST_F(LyingPoints, AMissingLyingPointFailsBeforeAnythingMoves) {
    Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 0.5f, 0.5f);
    region_->StruPNum = 2;
    EXPECT_THROW(region_->UpdateStru(), VbError);
    EXPECT_TRUE(IsAt(*own_, {0, 0, 0}));
    EXPECT_TRUE(IsAt(*document_, {0, 0, 0}));
}

// A swept surface follows its parent: a moved vertex rebuilds it through the propagation, and it comes
// back with its grid after undo and redo.
#include "derived/SweptTestSupport.h"
#include "document/DocumentHistory.h"
#include "document/DocumentWriter.h"

#include <gtest/gtest.h>

using namespace derivedtest;

namespace {

TEST(SweptSurfaceFollowsTest, AMovedVertexRebuildsItAndUndoRestoresIt) {
    Doc().Reset();
    BuildParents();
    auto s = Rotation("SR0010", "LN0006", "RG0008", "2*pi");
    ASSERT_TRUE(s->GetPoints());
    DocumentIO::ResetUndo();
    const float before = s->Grid().Vertex(2, 0).x;
    EXPECT_EQ(before, 2) << "the triangle's third vertex";

    const auto vertex = Doc().gPoints.Item("PT0009");
    vertex->SetCoordinates(3, 0, 0);
    Doc().changed.Mark(vertex);
    vertex->UpdateLinked(1, 0, 0, 0);
    EXPECT_EQ(s->Grid().Vertex(2, 0).x, 3) << "rebuilt from the moved vertex";
    DocumentIO::PushUndo();

    DocumentIO::Undo();
    const auto restored = Doc().gRotationSurfaces.Item("SR0010");
    ASSERT_FALSE(restored->Grid().grid.empty());
    EXPECT_EQ(restored->Grid().Vertex(2, 0).x, 2);
    DocumentIO::Redo();
    EXPECT_EQ(Doc().gRotationSurfaces.Item("SR0010")->Grid().Vertex(2, 0).x, 3);
    Doc().Reset();
}

}  // namespace

// Scenarios of 3D function graphs: a document bringing a surface and a space curve is opened by the
// real window, the graphs are drawn, and the selection tool's click picks one.
#include "document/DocumentContainer.h"
#include "graphs/CSurface.h"
#include "ui/Scenario.h"

#include <gtest/gtest.h>

using namespace Steps;

namespace {

// A flat square surface over 1..4 x 1..3 and a space curve along y = -3 from x = -5 to -1.
void GraphsDocument() {
    CSurface square = CSurface::Init({"SF0001", "", 2, 3, "x", "y", "0", 6, 4, "1", "4", "1", "3", 4, 0, 0xFF0000, 0, 3, 2});
    square.FunForm = 2;
    square.DrawMode = 1;
    Doc().gSurfaces.Add(square, "SF0001");
    CSurface line = CSurface::Init({"C30002", "", 1, 3, "u", "-3", "0", 20, 1, "-5", "-1", "0", "1", 0, 0x00A000});
    line.FunForm = 3;
    line.DrawMode = 1;
    Doc().gSurfaces.Add(line, "C30002");
    Doc().gIDNum = 2;
}

void GraphsFromADocument(ScenarioWindow& user) {
    ASSERT_EQ(Doc().gSurfaces.count(), 2);
    const QPoint square = user.At(2.5, 2), curve = user.At(-3, -3);
    EXPECT_TRUE(user.Frame().Ink(square)) << "the surface is drawn";
    EXPECT_TRUE(user.Frame().Ink(curve)) << "the curve is drawn";
    EXPECT_FALSE(user.Frame().Ink(user.At(-3, 2))) << "nothing where neither lies";

    SelectTool(user);
    user.Click(square);
    ASSERT_EQ(Doc().gSelSurfaces.count(), 1);
    EXPECT_EQ(Doc().gSelSurfaces.Item(1)->ID, "SF0001");
    EXPECT_NE(Doc().gSelSurfaces.Item(1).get(), Doc().gSurfaces.Item("SF0001").get()) << "a copy, same ID";
    user.Click(EmptyPlace(user));
    user.Click(curve);
    ASSERT_EQ(Doc().gSelSurfaces.count(), 1);
    EXPECT_EQ(Doc().gSelSurfaces.Item(1)->ID, "C30002");
}

}  // namespace

std::vector<Scenario> GraphScenarios() {
    return {
        {"GraphsFromADocumentDrawAndArePicked", {}, GraphsFromADocument, GraphsDocument},
    };
}

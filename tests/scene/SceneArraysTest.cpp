// The scene's arrays kept up to date change by change must show the pixels of arrays built from
// nothing: random documents of points, lines, circles, arcs and polygons, in 2D and in space, through
// drags and hovers of the selection tool, moves handed on by the propagation, changes of look
// (draw mode, colour, width, style, kind, symbol, size, fill, opacity, label), hiding, deleting and
// adding. And an update emits only what changed.
#include "document/DocumentContainer.h"
#include "document/SelectAll.h"
#include "document/SelectionByID.h"
#include "figures/ArcKind.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "scene/GLFonts.h"
#include "scene/SceneArrays.h"
#include "support/GlTestContext.h"
#include "tools/CSelect.h"
#include "tools/ToolTestSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace ToolTest;

// The side in pixels of the square drawing surface. The byte counts and the pixel positions in
// failure messages are computed from it, so it has to match the size given to the context in gl_.
constexpr int kPixels = 200;

// Holds one set of arrays, kept_, through a run of seeded random edits to the document and after
// each edit compares its picture with that of arrays newly built from the same document. The edits
// write to the document's objects or go through the selection tool and never tell kept_ what they
// touched, so Update has to find the changes itself. Points come first, as figures are built on
// their IDs.
class SceneArraysTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        // Fonts are looked up for the current GL context, so the context check has to come first.
        // The arrays draw labels too.
        GLFonts* fonts = GLFonts::ForCurrentContext();
        ASSERT_NE(fonts, nullptr);
        fonts->Initialize();
        // The document is reached through Doc() and is not a member of the fixture, so each test
        // empties it before use.
        Doc().Reset();
    }

    // The arrays drawn as a frame draws them, under a view of the square -8..8.
    std::vector<uint8_t> Render(const SceneArrays& arrays) {
        gl_.Clear(0.95f, 0.95f, 0.9f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Point coordinates start within -6.5..6.5, so in space a new point is at most about 11.3
        // from the origin. The depth range of -20..20 holds it however the view is turned.
        glOrtho(-8, 8, -8, 8, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // Without this turn an orthographic view along z would show a wrong z only through what
        // covers what. Turned, an error in z also shifts pixels.
        if (Doc().view.gDimType == 3) glRotatef(35, 1, 0.6f, 0.2f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        arrays.Draw();
        glFinish();
        std::vector<uint8_t> rgba(size_t(kPixels) * kPixels * 4);
        glReadPixels(0, 0, kPixels, kPixels, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // The kept arrays brought up to date against arrays built from nothing.
    void ExpectKeptAsBuilt(const std::string& step) {
        // Update runs before the reference arrays are built, so both pictures show the same state
        // of the document.
        kept_.Update();
        SceneArrays built;
        built.Rebuild();
        const std::vector<uint8_t> expected = Render(built);
        const std::vector<uint8_t> drawn = Render(kept_);
        size_t differing = 0, first = 0;
        // Runs from the last byte down, so first ends as the lowest differing index. Four bytes
        // make a pixel and rows count from the bottom: byte 80804 is pixel 20201, reported as (1,
        // 101).
        for (size_t i = drawn.size(); i-- > 0;)
            if (drawn[i] != expected[i]) {
                ++differing;
                first = i;
            }
        // A fatal assertion leaves only this function. Callers that loop have to check
        // HasFatalFailure themselves.
        ASSERT_EQ(differing, 0u) << step << ": first at pixel (" << first / 4 % kPixels << ", "
                                 << first / 4 / kPixels << ")";
    }

    float Coordinate() { return std::uniform_real_distribution<float>(-6.5f, 6.5f)(random_); }
    // A number from 0 to count - 1. The count has to be at least 1, as the distribution is not
    // defined for an empty range.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    int32_t Colour() { return Pick(0x1000000); }
    // Mode 1 fills three of the eight places, so it comes up three times in eight and each other
    // mode once in eight.
    int32_t DrawMode() { return std::vector<int32_t>{0, 1, 1, 1, 2, 3, 4, 5}[size_t(Pick(8))]; }

    // Adds a point with a random look and records its ID in free_, from which figures and drags
    // choose. z is drawn only in a document in space. About half the points get a label made of P
    // and the ID's digits, so PT12 is labelled P12.
    std::string NewPoint() {
        const std::string id = Doc().TakeNextID("PT");
        auto p = AddPoint(id, Coordinate(), Coordinate(), Doc().view.gDimType == 3 ? Coordinate() : 0);
        p->Symbol = 1 + Pick(6);
        p->SetSize(1 + Pick(6));
        p->ForeColor = Colour();
        p->DrawMode = DrawMode();
        if (Pick(2) == 0) p->PLabel = "P" + id.substr(2);
        free_.push_back(id);
        return id;
    }

    // Needs at least one earlier NewPoint. Hidden points are returned too.
    std::string AnyPoint() { return free_[size_t(Pick(int(free_.size())))]; }

    // Adds a line, circle, arc or polygon on points already in free_. Except for the circle's two
    // points, the picks may coincide, so lines of no length and polygons with repeated vertices
    // are among the cases.
    void NewFigure() {
        switch (Pick(4)) {
            case 0: {
                auto line = AddLine(Doc().TakeNextID("LN"), AnyPoint(), AnyPoint(), 1 + Pick(4));
                line->SetGELineWidth(float(Pick(5)));
                line->GELineStyle = 1 + Pick(4);
                line->ForeColor = Colour();
                line->DrawMode = DrawMode();
                break;
            }
            case 1: {
                const std::string centre = AnyPoint();
                std::string on = AnyPoint();
                // A circle through its own centre would have radius zero, so a new point is made
                // instead. A document can therefore hold more points than were asked for.
                if (on == centre) on = NewPoint();
                auto circle = AddCircle(Doc().TakeNextID("CR"), centre, on);
                circle->Filled = Pick(2) == 0;
                circle->GELineStyle = 1 + Pick(4);
                circle->SetGELineWidth(float(1 + Pick(3)));
                circle->ForeColor = Colour();
                circle->DrawMode = DrawMode();
                break;
            }
            case 2: {
                const std::string id = Doc().TakeNextID("AR");
                const std::string centre = AnyPoint(), b = AnyPoint(), e = AnyPoint();
                auto arc = AddArc(id, centre, b, e);
                // Each of the arc's points is linked to it under its own role: 1 for b, 2 for the
                // centre, 3 for e. The kind is set right after each Link, because the point's
                // LinkNum at that moment serves as the index of the entry. When one point plays
                // two roles, each pass handles its own entry.
                for (const auto& [point, role] : {std::pair{b, 1}, {centre, 2}, {e, 3}}) {
                    Link(point, id, 5, int16_t(role));
                    PointWithID(point)->LinkObjs(int16_t(PointWithID(point)->LinkNum))->AType = ArcKind::CentreAndEnds;
                }
                arc->AT = 1 + Pick(3);
                arc->GELineStyle = 1 + Pick(4);
                arc->GEColor = Colour();
                arc->DrawMode = DrawMode();
                break;
            }
            default: {
                std::vector<std::string> vertices;
                // The bound is drawn again at each test. The first three always pass, a fourth
                // vertex is added two times in three and a fifth after that one time in three, so
                // there are 3 to 5. Taking the bound out of the loop would change every random
                // number after it.
                for (int k = 0; k < 3 + Pick(3); ++k) vertices.push_back(AnyPoint());
                auto region = AddRegion(Doc().TakeNextID("RG"), vertices);
                region->ForeColor = Colour();
                region->Alpha = 0.2f + 0.1f * float(Pick(6));
                region->DrawMode = DrawMode();
                break;
            }
        }
    }

    // The dimension is set first because NewPoint reads it, and points precede figures because
    // AnyPoint needs some to choose from. A dimType of 3 means space; the flat tests pass 1.
    void MakeDocument(int32_t dimType) {
        Doc().view.gDimType = dimType;
        for (int i = 0; i < 14; ++i) NewPoint();
        for (int i = 0; i < 16; ++i) NewFigure();
    }

    // Press on a point, move, release: in 2D through the selection tool, in space by moving the point
    // and handing the move on as the drag does.
    void Drag() {
        auto point = PointWithID(AnyPoint());
        const float dx = Coordinate() / 4, dy = Coordinate() / 4;
        if (Doc().view.gDimType == 3) {
            // z stays as it is, and UpdateLinked receives the same dx and dy, so what is built on
            // the point follows it.
            point->SetCoordinates(point->x + dx, point->y + dy, point->z);
            point->UpdateLinked(dx, dy, 0, 0);
            return;
        }
        // Clears the selection left by earlier steps, so the press starts from none.
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        // The start is copied because the point moves during the drag. Each step is measured from
        // it: with dx = 1.5 the cursor goes to x + 0.5, x + 1 and x + 1.5.
        const float x = point->x, y = point->y;
        Event([&](CSelect& tool) { Press(tool, x, y); });
        for (int step = 1; step <= 3; ++step)
            Event([&](CSelect& tool) { Move(tool, x + dx * float(step) / 3, y + dy * float(step) / 3); });
        Event([&](CSelect& tool) { RightPress(tool); });
    }

    // The cursor passing over the canvas: hovered objects turn green, the others back.
    void Hover() {
        const float x = Coordinate(), y = Coordinate();
        Event([&](CSelect& tool) { Move(tool, x, y); });
    }

    // Makes a new tool for each event over the same select_, so a press and the moves after it are
    // joined through that state and the document, not through a tool that lives on.
    template <class Act>
    void Event(Act&& act) {
        CSelect tool(select_);
        act(tool);
    }

    // Changes one property of one object chosen at random. The new value may equal the old one,
    // and when the document has no figure of the chosen kind nothing changes; the comparison still
    // runs in both cases.
    void ChangeLook() {
        DocumentContainer& d = Doc();
        switch (Pick(5)) {
            case 0: {
                // Item counts from 1 when given a number, hence the 1 + Pick. Points need no check
                // for an empty list, because Delete hides them and never removes them.
                auto p = d.gPoints.Item(long(1 + Pick(int(d.gPoints.count()))));
                switch (Pick(5)) {
                    case 0: p->DrawMode = DrawMode(); break;
                    case 1: p->ForeColor = Colour(); break;
                    case 2: p->Symbol = 1 + Pick(6); break;
                    case 3: p->SetSize(1 + Pick(6)); break;
                    // An empty text takes the label away, so labels appearing, changing and
                    // vanishing are all covered.
                    default: p->PLabel = Pick(2) == 0 ? "" : "Q" + std::to_string(Pick(100)); break;
                }
                break;
            }
            case 1:
                if (d.gLines.count() == 0) return;
                {
                    auto line = d.gLines.Item(long(1 + Pick(int(d.gLines.count()))));
                    switch (Pick(5)) {
                        case 0: line->DrawMode = DrawMode(); break;
                        case 1: line->ForeColor = Colour(); break;
                        case 2: line->SetGELineWidth(float(Pick(5))); break;
                        case 3: line->GELineStyle = 1 + Pick(4); break;
                        default: line->lt = LineShape::Segment + Pick(4); break;
                    }
                }
                break;
            case 2:
                if (d.gCircles.count() == 0) return;
                {
                    auto circle = d.gCircles.Item(long(1 + Pick(int(d.gCircles.count()))));
                    switch (Pick(4)) {
                        case 0: circle->DrawMode = DrawMode(); break;
                        case 1: circle->Filled = !circle->Filled; break;
                        case 2: circle->GELineStyle = 1 + Pick(4); break;
                        default: circle->ForeColor = Colour(); break;
                    }
                }
                break;
            case 3:
                if (d.gArcs.count() == 0) return;
                {
                    auto arc = d.gArcs.Item(long(1 + Pick(int(d.gArcs.count()))));
                    if (Pick(2) == 0)
                        arc->AT = 1 + Pick(3);
                    else
                        arc->DrawMode = DrawMode();
                }
                break;
            default:
                if (d.gRegions.count() == 0) return;
                {
                    auto region = d.gRegions.Item(long(1 + Pick(int(d.gRegions.count()))));
                    // Goes from 0 to 0.9, wider than the 0.2 to 0.7 of a new polygon, so one can
                    // become fully transparent and come back.
                    if (Pick(2) == 0)
                        region->Alpha = 0.1f * float(Pick(10));
                    else
                        region->DrawMode = DrawMode();
                }
                break;
        }
    }

    // An ID of any object of the scene.
    std::string AnyObject() {
        DocumentContainer& d = Doc();
        // Gathered anew at each call, since figures come and go. Hidden objects are included,
        // which lets HideOrShow bring them back, and the list is never empty because points stay.
        std::vector<std::string> ids;
        for (const auto& p : d.gPoints) ids.push_back(p->ID);
        for (const auto& l : d.gLines) ids.push_back(l->ID);
        for (const auto& c : d.gCircles) ids.push_back(c->ID);
        for (const auto& a : d.gArcs) ids.push_back(a->ID);
        for (const auto& r : d.gRegions) ids.push_back(r->ID);
        return ids[size_t(Pick(int(ids.size())))];
    }

    // The first two letters of the ID choose the collection. Any tag other than the four tested is
    // looked up among the polygons.
    bool IsHidden(const std::string& id) {
        DocumentContainer& d = Doc();
        const std::string tag = id.substr(0, 2);
        if (tag == "PT") return d.gPoints.Item(id)->Hide;
        if (tag == "LN") return d.gLines.Item(id)->Hide;
        if (tag == "CR") return d.gCircles.Item(id)->Hide;
        if (tag == "AR") return d.gArcs.Item(id)->Hide;
        return d.gRegions.Item(id)->Hide;
    }

    void HideOrShow() {
        const std::string id = AnyObject();
        DocumentQueries::SetHideByID(id, !IsHidden(id));
    }

    // A figure leaves the document (its points stay, as the free points the others are built on).
    void Delete() {
        const std::string id = AnyObject();
        DocumentContainer& d = Doc();
        const std::string tag = id.substr(0, 2);
        if (tag == "LN") d.gLines.Remove(id);
        if (tag == "CR") d.gCircles.Remove(id);
        if (tag == "AR") d.gArcs.Remove(id);
        if (tag == "RG") d.gRegions.Remove(id);
        // Removing a point would leave its ID in free_ and in the figures built on it, so it is
        // hidden instead. A later HideOrShow can show it again.
        if (tag == "PT") d.gPoints.Item(id)->Hide = true;
    }

    void RunRandomChanges(int32_t dimType, unsigned seed) {
        // Seeding comes before MakeDocument, which already draws from random_, so the seed governs
        // the starting document as well as the changes.
        random_.seed(seed);
        MakeDocument(dimType);
        ExpectKeptAsBuilt("the first update");
        for (int step = 0; step < 60; ++step) {
            const int change = Pick(7);
            switch (change) {
                case 0: Drag(); break;
                case 1: Hover(); break;
                case 2: ChangeLook(); break;
                case 3: HideOrShow(); break;
                case 4: Delete(); break;
                case 5: NewFigure(); break;
                default: NewPoint(); break;
            }
            // Compared after every change, so a failure names the step that caused it. The number
            // after "change" is the case of the switch above: 4 is a deletion, 6 a new point.
            ExpectKeptAsBuilt("step " + std::to_string(step) + ", change " + std::to_string(change));
            if (HasFatalFailure()) return;
        }
    }

    // Declared before kept_, so the context exists before the arrays are made and until after they
    // are destroyed.
    GlTestContext gl_{kPixels, kPixels};
    SceneArrays kept_;
    std::mt19937 random_;
    // IDs of the points made by NewPoint, hidden ones included. It has to be cleared whenever the
    // document is reset, or figures would be built on points that are gone.
    std::vector<std::string> free_;
    // What the selection tool carries from one event to the next.
    SelectState select_;
};

TEST_F(SceneArraysTest, AFlatSceneKeptChangeByChangeDrawsAsOneBuiltFromNothing) {
    for (const unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        Doc().Reset();
        free_.clear();
        // Run on the emptied document, this drops what the previous seed left in the arrays. The
        // first update then has to take in the whole new document.
        kept_.Rebuild();
        RunRandomChanges(1, seed);
        if (HasFatalFailure()) return;
    }
}

// Here z takes part, drags move the point directly instead of through the tool, and Render turns
// the view.
TEST_F(SceneArraysTest, ASceneInSpaceKeptChangeByChangeDrawsAsOneBuiltFromNothing) {
    for (const unsigned seed : {4u, 5u}) {
        SCOPED_TRACE(seed);
        Doc().Reset();
        free_.clear();
        kept_.Rebuild();
        RunRandomChanges(3, seed);
        if (HasFatalFailure()) return;
    }
}

// A drag step emits the moved point and what is built on it; a change of look the one object.
TEST_F(SceneArraysTest, AnUpdateEmitsOnlyTheObjectsWhoseDrawingChanged) {
    Doc().view.gDimType = 1;
    AddPoint("PT1", 0, 0);
    AddPoint("PT2", 3, 0);
    AddPoint("PT3", 0, 3);
    AddPoint("PT4", -3, -3);
    AddLine("LN5", "PT1", "PT2");
    AddLine("LN6", "PT3", "PT4");
    AddCircle("CR7", "PT4", "PT3");
    kept_.Update();
    // Four points, two lines and a circle.
    EXPECT_EQ(kept_.Emitted(), 7u);
    kept_.Update();
    // Also shows that Emitted counts the last update alone and does not add up over several.
    EXPECT_EQ(kept_.Emitted(), 0u) << "nothing changed";

    auto moved = PointWithID("PT1");
    moved->SetCoordinates(1, 1, 0);
    // The move handed on is the difference between the old place (0, 0) and the new one (1, 1).
    // Only LN5 is built on PT1; LN6 and CR7 stand on PT3 and PT4, so the next count is 2.
    moved->UpdateLinked(1, 1, 0, 0);
    kept_.Update();
    EXPECT_EQ(kept_.Emitted(), 2u) << "the point and its line";

    // The fixture has a method called DrawMode too, but a name before :: is looked up among types
    // and namespaces only, so this reaches the constant.
    Doc().gCircles.Item("CR7")->DrawMode = DrawMode::Hover;
    kept_.Update();
    EXPECT_EQ(kept_.Emitted(), 1u) << "the hovered circle";

    Doc().gLines.Remove("LN5");
    kept_.Update();
    EXPECT_EQ(kept_.Emitted(), 0u) << "a removal emits nothing";
    // A count of 0 would also be reported if the removed line were still drawn, so the pixels are
    // compared as well.
    ExpectKeptAsBuilt("after the removal");
}

}  // namespace

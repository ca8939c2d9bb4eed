// The benchmark document of a free point with dependent objects.
#include "DependantsDocument.h"

#include "animation/CAnimation.h"
#include "animation/CPlayer.h"
#include "document/DocumentContainer.h"
#include "graphs/CFunCurve.h"
#include "figures/DrawMode.h"
#include "figures/LineShape.h"
#include "figures/PointKind.h"
#include "scene/SceneView.h"

#include <memory>
#include <random>

// Builds the documents on which the benchmarks drag, animate, delete and save. Make() empties the
// document and fills it with the point A and rounds of three objects: a free point, a middle point
// and a segment. The middle point names its parents when it is added, while a segment is also
// recorded on both its end points through LinkToLine(). The curve and the player are added to the
// document as it stands, so they must come after Make(), which would wipe them.
void DependantsDocument::LinkToLine(Position& point, const std::string& lineID, int16_t pos) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = lineID;
    link->GEType = 2;
    link->Pos = pos;
    point.AddLinkObj(link);
}

std::shared_ptr<CFunCurve> DependantsDocument::AddSineCurve() {
    DocumentContainer& d = Doc();
    auto curve = CFunCurve::Init(0, "Untitled", 0, static_cast<int32_t>(CurveCoords::Cartesian), "x", "sin(x)", "",
                                 200, 1, "-6", "6", -6, 6, 0xFF0000, 2);
    curve->FunForm = static_cast<int32_t>(CurveForm::Explicit);
    curve->LineStyle = 1;
    curve->DrawMode = 1;
    curve->Show2DCurve = true;
    curve->ID = d.TakeNextID("C2");
    auto added = d.gFunCurves.Add(*curve, curve->ID);
    added->GetPoints();
    return added;
}

std::shared_ptr<CPlayer> DependantsDocument::AddTranslationPlayer(const std::string& movedID, int32_t status,
                                                                  int32_t runMode) {
    DocumentContainer& d = Doc();
    const std::string id = d.TakeNextID("AC");
    auto player = d.gPlayers.Add(id, status, 5, 90, runMode, 0, {}, id);
    player->Steps = 40;
    player->RunTimes = 4000;
    auto move = std::make_shared<CAnimation>();
    move->ID = d.TakeNextID("AN");
    // Ties the animation to its player by ID, beside the pointer that AppendAnimation() hands over
    // below.
    move->ACID = id;
    move->AniType = static_cast<int32_t>(AnimationKind::Translation);
    move->TimeTo = 1;
    move->RangeTo1 = 3;
    move->RangeTo2 = 2;
    move->Steps = 40;
    move->Para2 = {movedID};
    // Init() comes after the fields are filled in and before the player receives the animation.
    move->Init();
    player->AppendAnimation(move);
    return player;
}

std::string DependantsDocument::Make(int dependants) {
    DocumentContainer& d = Doc();
    d.Reset();
    d.sceneView->NewDocument2D();
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-5, 5);
    const std::string a = d.TakeNextID("PT");
    d.gPoints.Add(a, 0, 0, 0, PointKind::Free, "", "", 0, a)->SetDrawMode(DrawMode::Own);
    // Each round adds two dependants, so 1000 gives 500 rounds; an odd number loses one, as 7
    // gives 3 rounds and 6 dependants. The free points come on top of that number.
    for (int i = 0; i < dependants / 2; ++i) {
        // The order of the IDs matters: the delete benchmark finds these free points by starting
        // at 2 and adding 3 per round, one for each ID taken here.
        const std::string b = d.TakeNextID("PT");
        d.gPoints.Add(b, coordinate(random), coordinate(random), 0, PointKind::Free, "", "", 0, b)
            ->SetDrawMode(DrawMode::Own);
        const std::string m = d.TakeNextID("PT");
        auto middle = d.gPoints.Add(m, 0, 0, 0, PointKind::Middle, a, b, 1, m);
        middle->Para1 = 2;
        middle->SetDrawMode(DrawMode::Constructed);
        const std::string l = d.TakeNextID("LN");
        d.gLines.Add(l, LineShape::Segment, 1, 1, 0, Position::FigurePoint(a), Position::FigurePoint(b), 0, "", "", l)
            ->SetDrawMode(DrawMode::Own);
        // The end numbers follow the order in which the segment was given its points: A is 1, the
        // free point 2.
        LinkToLine(*d.gPoints.Item(a), l, 1);
        LinkToLine(*d.gPoints.Item(b), l, 2);
    }
    return a;
}

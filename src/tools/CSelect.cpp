// The selection tool's press, release and drag.
#include "tools/CSelect.h"

#include "animation/PlayerSeek.h"
#include "animation/PlayerWidget.h"
#include "annotations/ButtonClick.h"
#include "annotations/OverlayBox.h"
#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/SelectAll.h"
#include "figures/DrawMode.h"
#include "scene/SceneView.h"
#include "tools/PointDrag.h"
#include "tools/ToolSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {


// Percent of the canvas from the left and from the top.
void CanvasPercent(float x, float y, float& px, float& py) {
    const CanvasState& c = Doc().canvas;
    px = c.logicalWidth > 0 ? static_cast<float>(x / c.logicalWidth * 100) : 0;
    py = c.logicalHeight > 0 ? static_cast<float>(y / c.logicalHeight * 100) : 0;
}

// Whether a shown text, note or player is under the cursor, by its overlay box.
template <class Overlay>
bool InLabelBox(const Overlay& o, float px, float py) {
    return !o.Hide && OverlayBox::Contains(o.PosX, o.PosY, px, py);
}

// A text's box covers what it shows.
bool InLabelBox(const CText& t, float px, float py) { return !t.Hide && t.Pick(px, py); }

// Tries one kind: each object under the cursor sets gMoved; the first not yet selected is selected
// and ends the press; an already selected one is deselected when the kind toggles.
template <class Collection, class Hit, class Selected>
bool PickKind(const Collection& all, Collection& selection, bool toggles, bool& moved, Hit&& hit, Selected&& select) {
    for (const auto& object : all) {
        if (object->Hide || !hit(*object)) continue;
        moved = true;
        if (!ToolSupport::IsSelected(object->ID)) {
            select(selection, *object);
            return true;
        }
        if (toggles) {
            if constexpr (requires { object->DrawMode; })
                Doc().changed.Set(object, object->DrawMode, DrawMode::Own);
            else
                Doc().changed.Set(object, object->Selected, false);
            selection.Remove(object->ID);
        }
    }
    return false;
}

template <class Collection, class Element>
void SelectFigure(Collection& selection, Element& e) {
    Doc().changed.Set(&e, e.DrawMode, DrawMode::Selected);
    DocumentQueries::Select(selection, e);
}

}  // namespace

void CSelect::LButtonDown(Position&, Position& posP, float x, float y, const Position& pPos1, const Position& pPos2) {
    SelectState& s = state_;
    s.gMoved = false;
    s.gOverlayPicked = false;
    s.changedDocument = false;
    s.gMouseDown = true;
    s.gDragDoneX = s.gDragDoneY = s.gDragDoneZ = 0;
    s.gCoordPointID.clear();
    s.gLastMouseY = y;
    s.reported = false;
    s.pressedButtons.clear();
    s.knobPlayer.clear();
    s.gDragStart.SetCoordinates(posP.x, posP.y, 0);
    s.workPlaneZ = 0;

    float px = 0, py = 0;
    CanvasPercent(x, y, px, py);
    MarkOverlay(px, py);
    if (s.viewDragArmed) return;
    if (!Pick(posP, pPos1, pPos2, px, py) && s.knobPlayer.empty()) {
        DocumentQueries::SelectAllOfType(DocumentQueries::kSelectNothing);
        Doc().sceneView->gShowPointCoord = false;
    }
}

namespace {

// The play button starts or pauses the player; the panel selects it, into the selection Delete
// reads; the knob holds it in place and leaves it unselected.
void PressPlayer(SelectState& state, CPlayer& player, float px, float py) {
    if (PlayerWidget::PickStart(player, px, py)) {
        state.changedDocument = true;
        if (player.Status == PlayerStatus::Stopped) {
            player.Start();
            player.Status = PlayerStatus::Playing;
        } else if (player.Status == PlayerStatus::Playing) {
            player.Pause();
            player.Status = PlayerStatus::Stopped;
        }
    }
    if (!player.Hide && PlayerWidget::Pick(player, px, py)) {
        state.gOverlayDownX = px;
        state.gOverlayDownY = 100 - py;
        player.Selected = true;
        DocumentQueries::Select(Doc().gSelPlayers, player);
    }
    player.JDPicked = PlayerWidget::PickJD(player, px, py);
    if (!player.JDPicked) return;
    player.Selected = false;
    if (Doc().gSelPlayers.Contains(player.ID)) Doc().gSelPlayers.Remove(player.ID);
    // A hidden player's knob is not there to be dragged.
    if (!player.Hide) state.knobPlayer = player.ID;
}

}  // namespace

void CSelect::MarkOverlay(float px, float py) {
    DocumentContainer& d = Doc();
    const auto mark = [&](auto& overlay) {
        if (!InLabelBox(overlay, px, py)) return;
        state_.gOverlayDownX = px;
        state_.gOverlayDownY = 100 - py;
        d.changed.Set(&overlay, overlay.Selected, true);
    };
    for (const auto& player : d.gPlayers) PressPlayer(state_, *player, px, py);
    for (const auto& text : d.gTexts) mark(*text);
    for (const auto& note : d.gNotes) mark(*note);
    for (const auto& button : d.gButtons) {
        if (button->Hide) continue;
        if (button->Pick(px, py)) {
            state_.gOverlayDownX = px;
            state_.gOverlayDownY = 100 - py;
            d.changed.Set(button, button->Selected, true);
        }
        if (!button->PickMove(px, py)) continue;
        d.changed.Set(button, button->Status, true);
        state_.pressedButtons.push_back(button->ID);
    }
}

bool CSelect::Pick(const Position& posP, const Position& pPos1, const Position& pPos2, float px, float py) {
    DocumentContainer& d = Doc();
    bool& moved = state_.gMoved;
    const auto ray = [&](const auto& object) { return object.Pick(posP, pPos1, pPos2); };
    const auto select = [](auto& selection, auto& object) { SelectFigure(selection, object); };

    const auto pointHit = [&](const Position& p) {
        if (!p.Pick(posP, pPos1, pPos2)) return false;
        GrabPoint(p);
        return true;
    };
    // A line is not picked through one of its own end points.
    const auto lineHit = [&](const CLine& l) {
        if (!l.Pick(posP, pPos1, pPos2)) return false;
        if (ToolSupport::IsSelected(l.ID)) return true;
        for (const auto& end : {l.pBegin, l.pEnd}) {
            const auto p = end ? DocumentQueries::ElementWithID(d.gPoints, end->ID) : nullptr;
            if (p && !p->Hide && p->Pick(posP, pPos1, pPos2)) return false;
        }
        return true;
    };

    if (PickKind(d.gPoints, d.gSelPoints, false, moved, pointHit, select) || moved) return true;
    if (PickKind(d.gLines, d.gSelLines, false, moved, lineHit, select) || moved) return true;
    if (PickKind(d.gArcs, d.gSelArcs, false, moved, ray, select) || moved) return true;
    if (PickKind(d.gCircles, d.gSelCircles, false, moved, ray, select) || moved) return true;
    if (PickKind(d.gLoci, d.gSelLoci, false, moved, ray, select) || moved) return true;
    if (PickKind(d.gIntersectionLines, d.gSelIntersectionLines, false, moved, ray, select) || moved) return true;
    if (PickKind(d.gRegions, d.gSelRegions, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gFunCurves, d.gSelFunCurves, false, moved, ray, select) || moved) return true;
    if (PickKind(d.gSurfaces, d.gSelSurfaces, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gSectorSurfaces, d.gSelSectorSurfaces, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gRibbonSurfaces, d.gSelRibbonSurfaces, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gSpheres, d.gSelSpheres, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gRotationSurfaces, d.gSelRotationSurfaces, true, moved, ray, select) || moved) return true;
    if (PickKind(d.gExtrudedSurfaces, d.gSelExtrudedSurfaces, true, moved, ray, select) || moved) return true;

    const auto box = [&](const auto& overlay) { return InLabelBox(overlay, px, py); };
    const auto mark = [&](auto& selection, auto& overlay) { DocumentQueries::Select(selection, overlay); };
    if (PickKind(d.gTexts, d.gSelTexts, false, moved, box, mark) || moved) return state_.gOverlayPicked = true;
    if (PickKind(d.gNotes, d.gSelNotes, false, moved, box, mark) || moved) return state_.gOverlayPicked = true;
    const auto handle = [&](const CButton& b) { return b.Pick(px, py); };
    if (PickKind(d.gButtons, d.gSelButtons, true, moved, handle, mark) || moved) return state_.gOverlayPicked = true;
    for (const auto& player : d.gPlayers) {
        if (player->Hide || !PlayerWidget::Pick(*player, px, py)) continue;
        moved = true;
        player->Selected = true;
    }
    if (moved) state_.gOverlayPicked = true;
    return moved;
}

// The drag of a point starts exactly at the point and runs on the horizontal plane through it, in 2D
// too: a point above z = 0 (a solid's corner) stays under the pointer in a turned or perspective view.
void CSelect::GrabPoint(const Position& p) {
    const bool flat = ToolSupport::IsFlat();
    state_.gCoordPointID = p.ID;
    state_.workPlaneZ = p.z;
    SceneView& scene = *Doc().sceneView;
    if (Doc().view.gShowCoord) scene.gShowPointCoord = true;
    if (!flat) scene.gCoordPoint->CopyCoordinatesFrom(p);
    state_.gDragStart.SetCoordinates(p.x, p.y, flat ? 0 : p.z);
}

void CSelect::RButtonDown(Position&, Position&, float x, float y, const Position&, const Position&) {
    state_.gMouseDown = false;
    float px = 0, py = 0;
    CanvasPercent(x, y, px, py);
    ReleaseButtons(px, py);
}

// Every button comes up; one this press pushed down and still under the cursor is clicked. The
// buttons are held, as a click may replace the document, and the pass ends when it did.
void CSelect::ReleaseButtons(float px, float py) {
    std::vector<std::string> pressed;
    pressed.swap(state_.pressedButtons);
    std::vector<std::shared_ptr<CButton>> buttons;
    for (const auto& button : Doc().gButtons) buttons.push_back(button);
    for (const auto& button : buttons) Doc().changed.Set(button, button->Status, false);
    const auto noRunner = [](const std::string&) {};
    for (const auto& button : buttons) {
        if (std::find(pressed.begin(), pressed.end(), button->ID) == pressed.end()) continue;
        if (button->Hide || !button->PickMove(px, py)) continue;
        if (DocumentQueries::ElementWithID(Doc().gButtons, button->ID) != button) continue;
        const auto effect = state_.runCommand ? ButtonClick::Click(*button, state_.runCommand)
                                              : ButtonClick::Click(*button, noRunner);
        if (effect == ButtonClick::Effect::Replaced) return;
    }
}

void CSelect::MouseMove(Position&, Position& posP, float x, float y, const Position& pPos1, const Position& pPos2) {
    if (!state_.gMouseDown) {
        Hover(posP, pPos1, pPos2);
    } else if (!state_.knobPlayer.empty()) {
        SeekKnob(x);
    } else if (!state_.gMoved) {
        if (state_.viewDragArmed) return;
        SceneView& view = *Doc().sceneView;
        view.gBoxX2 = x;
        view.gBoxY2 = y;
    } else {
        Drag(x, y, pPos1, pPos2);
    }
}

bool CSelect::Displacement(const Position& pPos1, const Position& pPos2, float& dx, float& dy) const {
    // Where the cursor ray meets the horizontal plane of the drag.
    double planeX = 0, planeY = 0;
    if (!ToolSupport::RayAtHeight(pPos1, pPos2, state_.workPlaneZ, planeX, planeY)) return false;
    dx = static_cast<float>(planeX - state_.gDragStart.x);
    dy = static_cast<float>(planeY - state_.gDragStart.y);
    return std::isfinite(dx) && std::isfinite(dy);
}

void CSelect::Drag(float x, float y, const Position& pPos1, const Position& pPos2) {
    if (state_.gOverlayPicked) {
        DragOverlay(x, y);
        return;
    }
    float dragX = state_.gDragDoneX, dragY = state_.gDragDoneY;
    // A ray parallel to the work plane keeps the last displacement.
    if (!Displacement(pPos1, pPos2, dragX, dragY)) return;
    state_.changedDocument = true;
    PointDrag drag(state_, dragX - state_.gDragDoneX, dragY - state_.gDragDoneY, y);
    drag.MoveAll(PointDrag::Gather());
    state_.gDragDoneX = dragX;
    state_.gDragDoneY = dragY;
    state_.gDragDoneZ = 0;
    DerivationOrder::OfDocument().RederiveIDs(drag.Moved(), true);
    if (!ToolSupport::IsFlat())
        if (const auto p = DocumentQueries::ElementWithID(Doc().gPoints, state_.gCoordPointID))
            Doc().sceneView->gCoordPoint->CopyCoordinatesFrom(*p);
}

// The held knob follows the cursor along its bar: the player goes to the step under it.
void CSelect::SeekKnob(float x) {
    const auto player = DocumentQueries::ElementWithID(Doc().gPlayers, state_.knobPlayer);
    if (!player) return;
    float px = 0, py = 0;
    CanvasPercent(x, 0, px, py);
    PlayerSeek::Seek(*player, PlayerWidget::StepAt(*player, px));
}

// Every selected text, note and player moves by the cursor's step in canvas percent.
void CSelect::DragOverlay(float x, float y) {
    float px = 0, py = 0;
    CanvasPercent(x, y, px, py);
    const float up = 100 - py;
    const float dx = px - state_.gOverlayDownX, dy = up - state_.gOverlayDownY;
    state_.changedDocument = true;
    const auto shift = [&](auto& overlay) {
        if (!overlay.Selected) return;
        overlay.PosX += dx;
        overlay.PosY += dy;
        Doc().changed.Mark(&overlay);
    };
    DocumentContainer& d = Doc();
    for (const auto& player : d.gPlayers) {
        if (player->JDPicked) continue;
        shift(*player);
        if (!player->Selected) continue;
        for (int32_t i = 1; i <= player->AniNum; ++i)
            if (const auto a = player->anis(i)) {
                a->PosX = player->PosX;
                a->PosY = PlayerWidget::RowY(*player, i);
            }
    }
    for (const auto& text : d.gTexts) shift(*text);
    for (const auto& note : d.gNotes) shift(*note);
    for (const auto& button : d.gButtons) shift(*button);
    state_.gOverlayDownX = px;
    state_.gOverlayDownY = up;
}

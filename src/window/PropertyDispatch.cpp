// The double-click search and the property dialog of each kind.
#include "window/PropertyDispatch.h"

#include "animation/CPlayer.h"
#include "animation/CAnimation.h"
#include "animation/PlayerWidget.h"
#include "annotations/ButtonKind.h"
#include "annotations/OverlayBox.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/ToolMode.h"

#include <string_view>

namespace {

// The form and its modality for each kind tag.
struct KindDialog {
    // Compared as a whole with the first two characters of an object's ID.
    std::string_view tag;
    const char* form;
    bool modal;
};

// C3 and SF share one form. BT and AN have no row because their form depends on the object itself,
// which ShowPropertiesOf has to look up first.
constexpr KindDialog kDialogs[] = {
    {"PT", "PointPropertiesDialog", true},
    {"LN", "LinePropertiesDialog", true},
    {"AR", "ArcPropertiesDialog", true},
    {"CR", "CirclePropertiesDialog", true},
    {"RG", "PolygonPropertiesDialog", true},
    {"C2", "FunctionCurveDialog", false},
    {"C3", "FunctionSurfaceDialog", false},
    {"SF", "FunctionSurfaceDialog", false},
    {"SR", "RotationSurfaceDialog", false},
    {"SS", "ExtrusionSurfaceDialog", false},
    {"TT", "TextDialog", true},
    {"AC", "PlayerSettingsDialog", true},
};

// The dialog of each kind of animation, by AniType.
struct AnimationDialogRow {
    // Compared with the animation's AniType; a type without a row opens no dialog.
    int32_t aniType;
    const char* form;
};

constexpr AnimationDialogRow kAnimationDialogs[] = {
    {1, "TranslationAnimationDialog"}, {2, "RotationAnimationDialog"}, {3, "ScalingAnimationDialog"},
    {4, "DynamicPointDialog"},         {5, "ColoringDialog"},          {20, "ParameterDialog"},
};

// Walks the collection from item 1 to count() and returns the ID of the first object that passes
// hit, so among overlapping objects of one collection the earliest item wins. Empty when none
// passes.
template <class Collection, class Hit>
std::string FirstHit(const Collection& collection, Hit hit) {
    for (long i = 1; i <= collection.count(); ++i) {
        const auto object = collection.Item(i);
        if (hit(*object)) return object->ID;
    }
    return {};
}

}  // namespace

namespace PropertyDispatch {

// Searches the collections in a fixed order and stops at the first hit, since each later search
// runs only while id is still empty. The order of the kinds decides, not which object lies nearer
// the viewer: where a point lies on a line, the point is found and the line is not tried.
std::string ObjectAt(const Position& cursor, const Position& rayA, const Position& rayB, float xPercent,
                     float yPercent) {
    const DocumentContainer& doc = Doc();
    // Used alone for points through function curves; the surface kinds below add a test of Hide.
    auto world = [&](const auto& object) { return object.Pick(cursor, rayA, rayB); };
    std::string id = FirstHit(doc.gPoints, world);
    if (id.empty()) id = FirstHit(doc.gLines, world);
    if (id.empty()) id = FirstHit(doc.gArcs, world);
    if (id.empty()) id = FirstHit(doc.gCircles, world);
    if (id.empty()) id = FirstHit(doc.gRegions, world);
    if (id.empty()) id = FirstHit(doc.gFunCurves, world);
    // Hide is tested before Pick, so a hidden surface cannot take the click from a text or button
    // searched after it.
    auto shown = [&](const auto& object) { return !object.Hide && world(object); };
    if (id.empty()) id = FirstHit(doc.gSurfaces, shown);
    if (id.empty()) id = FirstHit(doc.gRotationSurfaces, shown);
    if (id.empty()) id = FirstHit(doc.gExtrudedSurfaces, shown);
    // Hidden texts, notes and buttons are not there to be double-clicked; a button by its handle.
    if (id.empty()) id = FirstHit(doc.gTexts, [&](const CText& t) { return !t.Hide && t.Pick(xPercent, yPercent); });
    if (id.empty())
        id = FirstHit(doc.gNotes, [&](const CNote& n) {
            return !n.Hide && OverlayBox::Contains(n.PosX, n.PosY, xPercent, yPercent);
        });
    if (id.empty()) id = FirstHit(doc.gButtons, [&](const CButton& b) { return !b.Hide && b.Pick(xPercent, yPercent); });
    if (id.empty())
        id = FirstHit(doc.gPlayers, [&](const CPlayer& p) { return PlayerWidget::Pick(p, xPercent, yPercent); });
    // The caption rows of the players' animations.
    for (long i = 1; id.empty() && i <= doc.gPlayers.count(); ++i) {
        // Both loops test id, so the first caption hit ends them, and nothing is walked when an
        // earlier search has already found an object.
        const auto player = doc.gPlayers.Item(i);
        // Animations are numbered from 1 to AniNum; a null one is passed over.
        for (int32_t k = 1; id.empty() && k <= player->AniNum; ++k)
            if (const auto a = player->anis(k); a && a->Pick(xPercent, yPercent)) id = a->ID;
    }
    return id;
}

// Sets the edit protocol first, because the dialogs read gEditMode and gEditID when they load,
// then picks the form by tag, by button type or by animation type. The ID "LN3" gives the tag "LN"
// and opens LinePropertiesDialog as a modal dialog. The result is what ShowDialog returns, or
// false when no dialog is opened.
bool ShowPropertiesOf(const std::string& id) {
    DocumentContainer& doc = Doc();
    doc.gEditMode = 1;
    doc.gEditID = id;
    // An ID shorter than two characters gives a shorter tag, which matches no row and ends in the
    // branch that switches the edit protocol off.
    const std::string_view tag = std::string_view(id).substr(0, 2);
    for (const KindDialog& dialog : kDialogs)
        if (dialog.tag == tag) return doc.Ui().ShowDialog(dialog.form, dialog.modal);
    if (tag == "BT") {
        const auto button = DocumentQueries::ElementWithID(doc.gButtons, id);
        if (!button) return false;
        if (button->BTType == kScrollButton) return doc.Ui().ShowDialog("ScrollButtonDialog", false);
        if (button->BTType == kCommandButton) return doc.Ui().ShowDialog("CommandButtonDialog", true);
        // Button types other than the two above share this form.
        return doc.Ui().ShowDialog("ButtonDialog", true);
    }
    if (tag != "AN") {
        // A note has no dialog: the edit protocol must not stay on for the next window.
        doc.gEditMode = 0;
        return false;
    }
    const auto animation = DocumentQueries::AnimationWithID(id);
    if (!animation) return false;
    for (const AnimationDialogRow& dialog : kAnimationDialogs)
        if (dialog.aniType == animation->AniType) {
            // Set before the dialog opens, so that the type is already in place while the dialog
            // loads.
            doc.gAniType = animation->AniType;
            return doc.Ui().ShowDialog(dialog.form, false);
        }
    return false;
}

void picDraw_DblClick(const Position& cursor, const Position& rayA, const Position& rayB, float xPercent,
                      float yPercent) {
    // With another tool active no search runs and the edit protocol stays untouched.
    if (Doc().gCommandType != ToolMode::Selection) return;
    const std::string id = ObjectAt(cursor, rayA, rayB, xPercent, yPercent);
    // An empty ID must stop here: ShowPropertiesOf would overwrite gEditID with it and set
    // gEditMode to 0.
    if (!id.empty()) ShowPropertiesOf(id);
}

}  // namespace PropertyDispatch

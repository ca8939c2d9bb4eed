// The 2D flexible point dialog's OK.
#include "commands/FlexiblePointDialog.h"

#include "commands/ConstructionFrame.h"
#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "figures/PointKind.h"
#include "kernel/PlanarGeometry.h"

namespace {

using namespace ConstructionFrame;
using DocumentQueries::ElementWithID;

constexpr float kDistance = 3;

}  // namespace

bool FlexiblePointDialog::Ok() {
    DocumentContainer& doc = Doc();
    if (doc.gSelPoints.count() < 2) return Refuse(kPrompt);
    float degrees = 0;
    if (!DialogFields::ReadNumber("Angle", angle, degrees)) return false;
    // An entry of 90 becomes 90 * 3.1416 / 180 = 1.5708. Para1 stores this value in radians, not
    // the degrees typed.
    const float radians = degrees * 3.1416f / 180;
    const auto a = ElementWithID(doc.gPoints, doc.gSelPoints.Item(1)->ID);
    const auto b = ElementWithID(doc.gPoints, doc.gSelPoints.Item(2)->ID);
    if (!a || !b) return RefuseObjectGone();
    // Without a distance between A and B the ray has no direction to turn, so this is settled
    // before the kernel call.
    if (a->x == b->x && a->y == b->y && a->z == b->z)
        return DialogFields::RefuseIllegalData("The two selected points coincide.");
    Position onRay, farOut;
    if (!Geometry::DirectedPoint2D(*a, *b, radians, kDistance, onRay, farOut)) return true;
    onRay.z = farOut.z = a->z;
    const auto f = AddLabelledPoint(onRay, PointKind::Flexible, a->ID, b->ID);
    f->Para1 = radians;
    f->Para2 = kDistance;
    // The helper has to be added first, because F's LKID3 takes its ID.
    const auto h = AddHiddenPoint(farOut);
    f->LKID3 = h->ID;
    // F already names A and B; these calls record the reverse direction on both parents, before
    // Done() takes the snapshot.
    ReferTo(*a, f->ID);
    ReferTo(*b, f->ID);
    Done();
    return true;
}

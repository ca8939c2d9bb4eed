// The sphere dialog's Select buttons and OK.
#include "commands/SphereDialog.h"

#include "common/AppTitle.h"
#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"
#include "document/DocumentLookup.h"
#include "document/DocumentHistory.h"
#include "document/FieldCursor.h"

#include <array>

namespace {

// Collects two point IDs and four angles as text and makes a sphere from them on OK. The Select
// methods only copy an ID into a field; Ok resolves the IDs against the document's points. Angles
// are read first, then the points, and an ID is taken only when both have passed, so a refusal
// leaves the document as it was.
std::string FirstSelectedPoint() {
    const CPoints& selected = Doc().gSelPoints;
    return selected.count() >= 1 ? selected.Item(1)->ID : std::string();
}

// Returns false in every case, so Ok can show the message and fail in one statement.
bool Refuse(const char* message) {
    Ui().MsgBox(message, UserInterface::OkOnly, AppTitle::kText);
    return false;
}

}  // namespace

void SphereDialog::SelectSpherePoint() { spherePoint = FirstSelectedPoint(); }

void SphereDialog::SelectCentre() { centrePoint = FirstSelectedPoint(); }

bool SphereDialog::Ok() {
    const std::string centreID(FieldCursor::Trim(centrePoint)), pointID(FieldCursor::Trim(spherePoint));
    std::array<float, 4> angles{};
    // The order fixes the meaning of angles[0] to angles[3] below and must match the captions.
    const std::array<const std::string*, 4> boxes{&minAngleA, &maxAngleA, &minAngleB, &maxAngleB};
    const char* captions[] = {"Min Angle A", "Max Angle A", "Min Angle B", "Max Angle B"};
    for (size_t k = 0; k < 4; ++k) {
        float degrees = 0;
        if (!DialogFields::ReadNumber(captions[k], *boxes[k], degrees)) return false;
        // Degrees become radians: 180 gives 3.1416 and 360 gives 6.2832.
        angles[k] = float(double(degrees) / 180 * 3.1416);
    }
    DocumentContainer& doc = Doc();
    const auto centre = DocumentQueries::ElementWithID(doc.gPoints, centreID);
    const auto point = DocumentQueries::ElementWithID(doc.gPoints, pointID);
    if (!centre || !point) return Refuse("The selected object is not exist.");

    CSphere made;
    made.ID = doc.TakeNextID("SP");
    made.Center = centre->ID;
    made.AngleAFrom = angles[0];
    made.AngleATo = angles[1];
    made.AngleBFrom = angles[2];
    made.AngleBTo = angles[3];
    made.Alpha = 0.3f;
    made.LKID = centreID;
    made.LKID2 = pointID;
    // InitPos runs on the element that Add returns, not on the local sphere, and before the
    // snapshot is taken.
    doc.gSpheres.Add(made, made.ID)->InitPos();
    DocumentIO::PushUndo();
    return true;
}

// The translation dialog's types, point choice and parameters.
#include "transform/TranslateDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"

// Holds the three ways of giving a translation and turns the chosen one into the fields of a
// Transformation. Choosing a type resets the two shared text rows to that type's captions and
// defaults, so texts typed for the former type are lost. The same two rows mean numbers for
// Cartesian and polar but point IDs for a vector, which is why reading them depends on the current
// type.
void TranslateDialog::ChooseType(MoveType chosen) {
    type = chosen;
    switch (chosen) {
        case MoveType::Cartesian:
            firstCaption = "dx";
            secondCaption = "dy";
            firstValue = "0";
            secondValue = "3";
            dz = "0";
            dzShown = true;
            transformItselfEnabled = true;
            selectEnabled = false;
            break;
        case MoveType::Polar:
            firstCaption = "Angle";
            secondCaption = "Distance";
            firstValue = "90";
            secondValue = "4";
            // Polar has no third row, and ReadParameters never reads dz for it, so the empty text
            // cannot fail there.
            dz = "";
            dzShown = false;
            transformItselfEnabled = true;
            selectEnabled = false;
            break;
        case MoveType::Vector:
            firstCaption = "Start Point";
            secondCaption = "End Point";
            // The hint stands in the value itself until TakeFirstPoint replaces it with an ID.
            firstValue = kVectorHint;
            secondValue = kVectorHint;
            dzShown = false;
            // A vector translation only makes new objects. Going back to another type enables
            // "Transform Itself" again but does not select it.
            transformItself = false;
            generateNew = true;
            transformItselfEnabled = false;
            selectEnabled = true;
            break;
    }
}

// Without a selected point the text stays as it was; with several, the first one counts.
void TranslateDialog::TakeFirstPoint(std::string& text) {
    const auto& selected = Doc().gSelPoints;
    if (selected.count() == 0) {
        Refuse(kNoPoint);
        return;
    }
    text = selected.Item(1)->ID;
}

// On false, parameters read before the failing one are already written, so the caller must not use
// the transformation.
bool TranslateDialog::ReadParameters(Transformation& transformation) {
    transformation.kind = TransType::Translation;
    transformation.moveType = static_cast<int32_t>(type);
    switch (type) {
        case MoveType::Cartesian:
            if (!DialogFields::ReadNumber(firstCaption, firstValue, transformation.para1) ||
                !DialogFields::ReadNumber(secondCaption, secondValue, transformation.para2) ||
                !DialogFields::ReadNumber("dz", dz, transformation.para3))
                return false;
            break;
        case MoveType::Polar: {
            float angle = 0;
            if (!DialogFields::ReadNumber(firstCaption, firstValue, angle) ||
                !DialogFields::ReadNumber(secondCaption, secondValue, transformation.para2))
                return false;
            // Degrees become radians with this fixed value of pi: 90 gives 90 / 180 * 3.1416 =
            // 1.5708.
            transformation.para1 = static_cast<float>(double(angle) / 180 * 3.1416);
            break;
        }
        case MoveType::Vector:
            transformation.vectorStart = Trimmed(firstValue);
            transformation.vectorEnd = Trimmed(secondValue);
            break;
    }
    return true;
}

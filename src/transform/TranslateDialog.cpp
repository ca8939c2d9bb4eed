// The translation dialog's types, point choice and parameters.
#include "transform/TranslateDialog.h"

#include "common/ShownNumber.h"
#include "document/DialogFields.h"
#include "document/DocumentContainer.h"

void TranslateDialog::ChooseType(MoveType chosen) {
    type = chosen;
    switch (chosen) {
        case MoveType::Cartesian:
            Label1 = "dx";
            Label2 = "dy";
            Text1 = "0";
            Text2 = "3";
            Text3 = "0";
            dzShown = true;
            option1Enabled = true;
            selectEnabled = false;
            break;
        case MoveType::Polar:
            Label1 = "Angle";
            Label2 = "Distance";
            Text1 = "90";
            Text2 = "4";
            Text3 = "";
            dzShown = false;
            option1Enabled = true;
            selectEnabled = false;
            break;
        case MoveType::Vector:
            Label1 = "Start Point";
            Label2 = "End Point";
            Text1 = kVectorHint;
            Text2 = kVectorHint;
            dzShown = false;
            Option1 = false;
            Option2 = true;
            option1Enabled = false;
            selectEnabled = true;
            break;
    }
}

void TranslateDialog::TakeFirstPoint(std::string& text) {
    const auto& selected = Doc().gSelPoints;
    if (selected.count() == 0) {
        Refuse(kNoPoint);
        return;
    }
    text = selected.Item(1)->ID;
}

bool TranslateDialog::ReadParameters(Transformation& transformation) {
    transformation.kind = TransType::Translation;
    transformation.moveType = static_cast<int32_t>(type);
    switch (type) {
        case MoveType::Cartesian:
            if (!ShownNumber::ReadSingle(Text1, transformation.para1) ||
                !ShownNumber::ReadSingle(Text2, transformation.para2) ||
                !ShownNumber::ReadSingle(Text3, transformation.para3))
                return DialogFields::RefuseIllegalData();
            break;
        case MoveType::Polar: {
            float angle = 0;
            if (!ShownNumber::ReadSingle(Text1, angle) || !ShownNumber::ReadSingle(Text2, transformation.para2))
                return DialogFields::RefuseIllegalData();
            transformation.para1 = static_cast<float>(double(angle) / 180 * 3.1416);
            break;
        }
        case MoveType::Vector:
            transformation.vectorStart = Trimmed(Text1);
            transformation.vectorEnd = Trimmed(Text2);
            break;
    }
    return true;
}

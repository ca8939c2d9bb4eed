// Adding to the keyed collection CButtons.
#include "annotations/CButtons.h"

// Fills a new button from the arguments before the collection receives it. Selected, Hide,
// HideObjs and ScrollNum are not passed and keep CButton's defaults.
std::shared_ptr<CButton> CButtons::Add(const std::string& ID, int16_t BTType, float PosX, float PosY, bool Status,
                                       std::vector<std::string> ObjIDs, const std::string& Label, int16_t PathType,
                                       const std::string& Para1, const std::string& key) {
    auto element = std::make_shared<CButton>();
    element->ID = ID;
    element->Label = Label;
    element->BTType = BTType;
    element->PosX = PosX;
    element->PosY = PosY;
    element->ObjIDs = std::move(ObjIDs);
    element->Status = Status;
    element->PathType = PathType;
    element->Para1 = Para1;
    // The base class must be named, since this class's own Add hides the inherited one.
    KeyedCollection<CButton>::Add(element, key);
    return element;
}

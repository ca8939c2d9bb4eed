// Adding to the keyed collection CTexts.
#include "annotations/CTexts.h"

// Fills a new text from the arguments and adds it under key. FontName, the style flags, Selected
// and Hide are not passed and keep CText's defaults; the drawn extents stay zero until Draw
// measures them.
std::shared_ptr<CText> CTexts::Add(const std::string& ID, float PosX, float PosY, float PosZ, int32_t TType,
                                   const std::string& Content, int32_t FontSize, int32_t ForeColor,
                                   const std::string& key) {
    auto element = std::make_shared<CText>();
    element->ID = ID;
    element->PosX = PosX;
    element->PosY = PosY;
    element->PosZ = PosZ;
    element->TType = TType;
    element->Content = Content;
    element->FontSize = FontSize;
    element->ForeColor = ForeColor;
    KeyedCollection<CText>::Add(element, key);
    return element;
}

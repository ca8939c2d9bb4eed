// Reading the fields common to every figure record.
#include "document/FigureRecordFields.h"

void FigureRecordFields::ReadFlags(FieldCursor& fields) {
    selected = fields.Flag();
    hide = fields.Flag();
    hideLabel = fields.Flag();
}

void FigureRecordFields::ReadSourceIDs(FieldCursor& fields, const ReadContext& context) {
    for (std::string& id : lkid) id = context.Reference(fields.Quoted());
}

void FigureRecordFields::ReadTransformation(FieldCursor& fields) {
    para1 = fields.Single();
    para2 = fields.Single();
    para3 = fields.Single();
    moveType = fields.Int32();
    transType = fields.Int32();
}

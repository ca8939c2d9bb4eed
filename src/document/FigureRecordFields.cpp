// Reading the fields common to every figure record.
#include "document/FigureRecordFields.h"

// Each Flag() takes one field, so the order of the statements is the order in the record; swapping
// two would raise no error but give the values to the wrong members.
void FigureRecordFields::ReadFlags(FieldCursor& fields) {
    selected = fields.Flag();
    hide = fields.Flag();
    hideLabel = fields.Flag();
}

void FigureRecordFields::ReadSourceIDs(FieldCursor& fields, const ReadContext& context, ReadContext::Names last) {
    for (size_t i = 0; i < lkid.size(); ++i)
        lkid[i] = context.Reference(fields.Quoted(), i < 2 ? ReadContext::Names::Object : last);
}

void FigureRecordFields::ReadTransformation(FieldCursor& fields) {
    para1 = fields.Single();
    para2 = fields.Single();
    para3 = fields.Single();
    moveType = fields.Int32();
    transType = fields.Int32();
}

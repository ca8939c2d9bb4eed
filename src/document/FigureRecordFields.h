// The fields every figure record, and the point record, carries besides its own: the three flags, the
// IDs of the objects it was made from, and how a transformation made it. A reader takes each group
// where its record has it, and sets them all on the figure once it is added.
#pragma once

#include "document/FieldCursor.h"
#include "document/ReadContext.h"

#include <array>
#include <cstdint>
#include <string>

struct FigureRecordFields {
    bool selected = false, hide = false, hideLabel = false;
    std::array<std::string, 4> lkid;
    float para1 = 0, para2 = 0, para3 = 0;
    int32_t moveType = 0, transType = 0;

    // Selected, Hide, HideLabel.
    void ReadFlags(FieldCursor& fields);
    // LKID to LKID4, each renumbered as the reading's mode says; LKID3 and LKID4 name as last does
    // (a point's are points: a triangle's third vertex, a vector's ends).
    void ReadSourceIDs(FieldCursor& fields, const ReadContext& context,
                       ReadContext::Names last = ReadContext::Names::Object);
    // Para1 to Para3, MoveType, TransType.
    void ReadTransformation(FieldCursor& fields);

    template <class Figure>
    void SetOn(Figure& figure) const {
        figure.Selected = selected;
        figure.Hide = hide;
        figure.HideLabel = hideLabel;
        figure.LKID = lkid[0];
        figure.LKID2 = lkid[1];
        figure.LKID3 = lkid[2];
        figure.LKID4 = lkid[3];
        figure.Para1 = para1;
        figure.Para2 = para2;
        figure.Para3 = para3;
        figure.MoveType = moveType;
        figure.TransType = transType;
    }
};

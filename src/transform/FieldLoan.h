// Lends an object's transformation fields to the figure and point operations that read them: the
// transformation's values are written for the call and the object's own put back afterwards, also
// when the call fails, so a source keeps its construction or its own image record.
#pragma once

#include "transform/Transformation.h"

#include <cstdint>
#include <string>

template <class Object>
class FieldLoan {
public:
    FieldLoan(Object& object, const Transformation& lent) : object_(object), kept_(Read(object)) { Write(object, lent); }
    ~FieldLoan() { Write(object_, kept_); }
    FieldLoan(const FieldLoan&) = delete;
    FieldLoan& operator=(const FieldLoan&) = delete;

private:
    static Transformation Read(const Object& o) {
        Transformation t;
        t.moveType = o.MoveType;
        t.para1 = o.Para1;
        t.para2 = o.Para2;
        t.para3 = o.Para3;
        t.element = o.LKID2;
        t.vectorStart = o.LKID3;
        t.vectorEnd = o.LKID4;
        return t;
    }
    static void Write(Object& o, const Transformation& t) {
        o.MoveType = t.moveType;
        o.Para1 = t.para1;
        o.Para2 = t.para2;
        o.Para3 = t.para3;
        o.LKID2 = t.element;
        o.LKID3 = t.vectorStart;
        o.LKID4 = t.vectorEnd;
    }

    Object& object_;
    Transformation kept_;
};

// The record readers, one per record tag, and the table through which the openers and the paste
// dispatch on a record's tag. Adding a kind is adding its reader and its row in the table.
#pragma once

#include "document/FieldCursor.h"
#include "document/ReadContext.h"

#include <cstdint>
#include <string_view>

namespace RecordReaders {

// Takes one record: converts every field, checks every count, then adds the object. A field that
// cannot be taken raises before anything is added.
using Reader = void (*)(FieldCursor& fields, const ReadContext& context);

// The passes of an opener in which a kind is read.
enum Pass : uint8_t {
    PointsPass = 1,   // first, before any figure
    MainPass = 2,     // every other kind, in the text's order
    NotesPass = 4,    // computed notes again, once every value exists
    PlayersPass = 8,  // animation players again
};

struct Kind {
    std::string_view tag;
    Reader read;
    uint8_t passes;
};

// The kind of a record tag (the first two characters of its ID), or null for a tag no pass reads.
const Kind* Find(std::string_view tag);

void ReadPoint(FieldCursor& fields, const ReadContext& context);
void ReadLine(FieldCursor& fields, const ReadContext& context);
void ReadCircle(FieldCursor& fields, const ReadContext& context);
void ReadArc(FieldCursor& fields, const ReadContext& context);
void ReadRegion(FieldCursor& fields, const ReadContext& context);
void ReadText(FieldCursor& fields, const ReadContext& context);
void ReadNote(FieldCursor& fields, const ReadContext& context);
void ReadButton(FieldCursor& fields, const ReadContext& context);
void ReadPlayer(FieldCursor& fields, const ReadContext& context);
void ReadFunCurve(FieldCursor& fields, const ReadContext& context);
void ReadSurface(FieldCursor& fields, const ReadContext& context);
void ReadSectorSurface(FieldCursor& fields, const ReadContext& context);
void ReadRibbon(FieldCursor& fields, const ReadContext& context);
void ReadSphere(FieldCursor& fields, const ReadContext& context);
// The swept surfaces are built by the opener once every record is read (their parents may come later).
void ReadRotationSurface(FieldCursor& fields, const ReadContext& context);
void ReadExtrudedSurface(FieldCursor& fields, const ReadContext& context);
// Intersecting lines are read empty; the opener rebuilds them once every surface is read.
void ReadIntersectionLine(FieldCursor& fields, const ReadContext& context);
void ReadLocus(FieldCursor& fields, const ReadContext& context);

}  // namespace RecordReaders

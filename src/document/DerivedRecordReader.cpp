// Reading the "FA", "RB" and "SP" records into sectors, ribbons and spherical surfaces, each rebuilt
// from the objects it names once it is added.
#include "document/RecordReaders.h"

#include "document/DocumentContainer.h"

#include <string>

namespace RecordReaders {

namespace {

// The eleven fields a sector and a ribbon share; the ID as written.
// The first object is named as first: a sector's apex is a point, a ribbon's first edge any object.
std::string_view ReadBlended(FieldCursor& fields, const ReadContext& context, ReadContext::Names first,
                             BlendedSurfaceFields& read) {
    const std::string_view writtenID = fields.Field();
    read.Alpha = fields.Single();
    read.ForeColor = fields.Int32();
    read.ForeColor2 = FieldCursor::ToInt32(fields.Quoted());
    read.FillStyle = FieldCursor::ToInt32(fields.Quoted());
    read.ColorName = fields.Text();
    read.DrawMode = fields.Int16();
    read.Selected = fields.Flag();
    read.Hide = fields.Flag();
    read.LKID = context.Reference(fields.Quoted(), first);
    read.LKID2 = context.Reference(fields.Quoted());
    return writtenID;
}

template <class Collection>
void AddBlended(Collection& collection, FieldCursor& fields, const ReadContext& context, ReadContext::Names first) {
    BlendedSurfaceFields read;
    read.ID = context.ObjectID(ReadBlended(fields, context, first, read));
    const auto added = collection.Add(read.ID, read.ForeColor, read.Alpha, read.LKID, read.LKID2, read.ID);
    static_cast<BlendedSurfaceFields&>(*added) = read;
    added->InitPos();
}

}  // namespace

void ReadSectorSurface(FieldCursor& fields, const ReadContext& context) {
    AddBlended(Doc().gSectorSurfaces, fields, context, ReadContext::Names::Point);
}

void ReadRibbon(FieldCursor& fields, const ReadContext& context) {
    AddBlended(Doc().gRibbonSurfaces, fields, context, ReadContext::Names::Object);
}

void ReadSphere(FieldCursor& fields, const ReadContext& context) {
    CSphere read;
    const std::string_view writtenID = fields.Field();
    read.Alpha = fields.Single();
    read.ForeColor = fields.Int32();
    read.ForeColor2 = FieldCursor::ToInt32(fields.Quoted());
    read.FillStyle = FieldCursor::ToInt32(fields.Quoted());
    read.ColorName = fields.Text();
    read.DrawMode = fields.Int16();
    read.R = fields.Single();
    read.Center = context.Reference(fields.Field(), ReadContext::Names::Point);
    read.AngleAFrom = fields.Single();
    read.AngleATo = fields.Single();
    read.AngleBFrom = fields.Single();
    read.AngleBTo = fields.Single();
    read.Selected = fields.Flag();
    read.Hide = fields.Flag();
    read.LKID = context.Reference(fields.Quoted(), ReadContext::Names::Point);
    read.LKID2 = context.Reference(fields.Quoted(), ReadContext::Names::Point);

    read.ID = context.ObjectID(writtenID);
    const auto added = Doc().gSpheres.Add(read, read.ID);
    added->ForeColor2 = read.ForeColor2;
    added->FillStyle = read.FillStyle;
    added->ColorName = read.ColorName;
    added->DrawMode = read.DrawMode;
    added->Selected = read.Selected;
    added->Hide = read.Hide;
    added->InitPos();
}

}  // namespace RecordReaders

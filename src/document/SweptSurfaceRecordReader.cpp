// Reading an "SR" record into a surface of rotation and an "SS" record into an extruded surface. The
// two records share their head and tail and differ in the block that names the parents and the sweep.
#include "document/RecordReaders.h"

#include "common/StepBounds.h"
#include "document/DocumentContainer.h"
#include "graphs/GraphRecordHead.h"

#include <string>

namespace RecordReaders {

namespace {

// The fields after the name, up to the colour map, and the steps.
void ReadHead(FieldCursor& fields, SweptSurface& s) {
    s.NameS = fields.Text();
    GraphRecordHead::ReadSurfaceLook(fields, s);
    s.StepU = fields.Int32();
    s.StepV = fields.Int32();
    StepBounds::Require(s.StepV, StepBounds::kSurfaceSteps, "The steps of a swept surface");
}

void ReadTail(FieldCursor& fields, SweptSurface& s) {
    s.ShowTex = fields.Flag();
    s.TexMode = fields.Int32();
    s.ShowTrans = fields.Flag();
    s.TransAlpha = fields.Single();
    s.TexName = fields.Text();
    s.Selected = fields.Flag();
    s.Hide = fields.Flag();
}

// Every field is taken before the surface is added, so a bad record adds nothing.
template <class Collection, class Object, class ReadSweep>
void ReadSwept(FieldCursor& fields, const ReadContext& context, Collection& collection, ReadSweep readSweep) {
    auto s = std::make_shared<Object>();
    const std::string_view writtenID = fields.Field();
    ReadHead(fields, *s);
    readSweep(*s);
    ReadTail(fields, *s);
    s->ID = context.ObjectID(writtenID);
    static_cast<KeyedCollection<Object>&>(collection).Add(s, s->ID);
}

}  // namespace

void ReadRotationSurface(FieldCursor& fields, const ReadContext& context) {
    ReadSwept<CRotationSurfaces, CRotationSurface>(fields, context, Doc().gRotationSurfaces, [&](CRotationSurface& s) {
        s.RotCenterID = context.Reference(fields.Text());
        s.RotObjID = context.Reference(fields.Text());
        s.RotAngle = fields.Text();
    });
}

void ReadExtrudedSurface(FieldCursor& fields, const ReadContext& context) {
    ReadSwept<CExtrudedSurfaces, CExtrudedSurface>(fields, context, Doc().gExtrudedSurfaces, [&](CExtrudedSurface& s) {
        s.ObjID = context.Reference(fields.Text());
        s.DX = fields.Text();
        s.DY = fields.Text();
        s.DZ = fields.Text();
    });
}

}  // namespace RecordReaders

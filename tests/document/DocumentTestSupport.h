// A document of every kind built so far, for the writer, reader and undo tests: points with labels
// that blanks, "@", ";;" and other scripts make hard to write, with links, children and parents;
// lines, circles, arcs and polygons on points of their own, with lying points and references; a 3D
// graph; a function curve with analyses, position lists and a lying point; a sector, a ribbon and a
// spherical surface; a surface of rotation and an extruded surface; texts.
// And the check that a document text is stable after one reading and writing; the records as they
// stand, a space curve's record, and a graph's steps written otherwise.
#pragma once

#include "document/DerivationOrder.h"
#include "document/DocumentContainer.h"
#include "document/DocumentOpener.h"
#include "document/DocumentWriter.h"
#include "document/FieldCursor.h"
#include "document/ReadContext.h"
#include "document/RecordReaders.h"
#include "figures/PointKind.h"
#include "figures/Position.h"
#include "graphs/CFunCurve.h"
#include "graphs/CSurface.h"
#include "graphs/SurfaceCodes.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace DocumentTest {

// Labels a user can type that the record format finds hard.
inline const std::vector<std::string>& HardLabels() {
    static const std::vector<std::string> labels = {
        "A", "two words", "a@ b", "x;;y", "@", "@@ @", "end@", " lead", "trail ", "Ωμέγα 三角形", "",
        "a  b", "semi;", ";;", "@ @ @", std::string(40, ' ') + "x", "\xEF\xB7\x90" "mark", "@x@ y"};
    return labels;
}

inline std::shared_ptr<Position> AddPoint(const std::string& id, float x, float y, float z, const std::string& label) {
    auto point = Doc().gPoints.Add(id, x, y, z, PointKind::Free, "", "", 0, id);
    point->PLabel = label;
    return point;
}

inline void Link(const std::string& pointID, const std::string& figureID, int16_t geType, int16_t role) {
    auto link = std::make_shared<CLinkObj>();
    link->ID = figureID;
    link->GEType = geType;
    link->Pos = role;
    Doc().gPoints.Item(pointID)->AddLinkObj(link);
}

// Builds the document; z is the coordinate every point gets (0 for a flat scene).
inline void BuildSample(float z = 0) {
    DocumentContainer& doc = Doc();
    const auto& labels = HardLabels();
    for (size_t i = 0; i < labels.size(); ++i) {
        auto point = AddPoint(DocumentContainer::FormatID("PT", static_cast<int32_t>(i + 1)), float(i) * 1.25f,
                              float(i % 5) - 2.1f, z * float(i), labels[i]);
        point->Size = static_cast<int16_t>(2 + i % 3);
        point->Para1 = 0.1f * float(i);
    }
    doc.gPoints.Item("PT0002")->AddChild("PT0003");
    doc.gPoints.Item("PT0003")->AddParent("PT0002");
    doc.gPoints.Item("PT0003")->LKID = "LN0030";
    doc.gPoints.Item("PT0004")->Selected = true;

    auto line = doc.gLines.Add("LN0030", 1, 2, 1, 255, Position::FigurePoint("PT0001"), Position::FigurePoint("PT0002"),
                               0, "", "", "LN0030");
    line->LLabel = labels[3];
    line->AddStruP(Position::FigurePoint("PT0003"), 0.25f);
    Link("PT0001", "LN0030", 2, 1);
    Link("PT0002", "LN0030", 2, 2);
    auto image = doc.gLines.Add("LN0031", 4, 3, 2, 65280, Position::FigurePoint("PT0004"),
                                Position::FigurePoint("PT0005"), 0, "LN0030", "PT0006", "LN0031");
    image->LLabel = labels[1];
    image->TransType = 1;
    image->MoveType = 3;
    image->LKID3 = "PT0006";
    image->LKID4 = "PT0007";
    image->Selected = true;

    auto circle = doc.gCircles.Add("CR0032", true, 2, 1, 16711680, 1, Position::FigurePoint("PT0008"),
                                   Position::FigurePoint("PT0009"), nullptr, 0, "CR0032");
    circle->CLabel = labels[9];
    circle->AddStruP(Position::FigurePoint("PT0010"), 1.5f);
    auto through = doc.gCircles.Add("CR0033", false, 1, 3, 0, 2, Position::FigurePoint("PT0001"),
                                    Position::FigurePoint("PT0004"), Position::FigurePoint("PT0008"), 0, "CR0033");
    through->SetR(2.5f);

    auto arc = doc.gArcs.Add("AR0034", 2, 2, 1, 255, 1, Position::FigurePoint("PT0011"),
                             Position::FigurePoint("PT0012"), Position::FigurePoint("PT0013"), nullptr, "AR0034");
    arc->Label = labels[4];
    doc.gIDNum = 40;
    auto threePoint = doc.gArcs.Add("AR0035", 1, 2, 1, 0, 2, Position::FigurePoint("PT0014"),
                                    std::make_shared<Position>(), Position::FigurePoint("PT0016"),
                                    Position::FigurePoint("PT0015"), "AR0035");
    threePoint->AddCenterPoint();
    threePoint->AddStruP(Position::FigurePoint("PT0017"), 0.75f);

    const std::vector<std::shared_ptr<Position>> vertices = {nullptr, Position::FigurePoint("PT0001"),
                                                             Position::FigurePoint("PT0005"),
                                                             Position::FigurePoint("PT0009"),
                                                             Position::FigurePoint("PT0012")};
    auto region = doc.gRegions.Add("RG0036", 12345, 0.3f, 4, vertices, "RG0036");
    region->Label = labels[2];
    region->Texture = "my texture ;; file@ x.bmp";
    region->RType = 2;
    region->LKID = "AR0035";
    region->StruPNum = 1;
    region->SetStruP(1, Position::FigurePoint("PT0018"));
    region->SetStruXScale(1, 0.5f);
    region->SetStruYScale(1, 0.25f);
    region->SetStruZScale(1, 0.125f);

    CSurface surface = CSurface::Init({"SF0040", "a @name ;; x@ ", 2, 3, "x", "y", "x*y", 4, 3, "-1", "1", "-PI/2", "2"});
    surface.FunForm = 2;
    surface.ColorName = "Rainbow";
    surface.TexName = "tex ture@ x.bmp";
    surface.TransAlpha = 0.3f;
    surface.ShowTangent = true;
    surface.TangentNum = 2;
    surface.TangentX.Set(1, "1");
    surface.TangentY.Set(1, "2.5");
    surface.TangentX.Set(2, "PI/4");
    surface.TangentY.Set(2, "a b");
    surface.LineColor = 255;
    surface.LineWidth = 3;
    surface.Hide = true;
    doc.gSurfaces.Add(surface, "SF0040");

    auto curve = CFunCurve::Init(0, labels[5] + labels[2], 0, 1, "x", "x^2 - 2 ;; @", "z@ ;;", 60, 1, "-PI", "2 @",
                                 -1, 1, 0x00FF00, 2);
    curve->ID = "C20046";
    curve->FunForm = 2;
    curve->LineStyle = 3;
    curve->DrawMode = 1;
    curve->Show2DCurve = curve->ShowRoot = curve->ShowCurvature = curve->ShowTangent = true;
    curve->RootColor = 0x400040, curve->RootSize = 2, curve->RootSymbol = 3;
    curve->CurvPosType = 1;
    curve->CurvPosExp = labels[7];
    curve->CurvX = {0.5f, -1.25f, 3};
    curve->QiePosExp = "a b@";
    curve->QieX = {1e-7f};
    curve->NmlX = {};
    curve->IntFrom = -0.1f, curve->IntTo = 1.0f / 3;
    curve->StruP = {doc.gPoints.Item("PT0017")};  // a curve read from a file holds the document's point
    doc.gFunCurves.Add(*curve, "C20046");
    doc.gIDNum = std::max(doc.gIDNum, 46);
    const std::string fanID = doc.TakeNextID("FA");
    auto fan = doc.gSectorSurfaces.Add(fanID, 255, 0.25f, "PT0001", "CR0032", fanID);
    fan->ColorName = labels[5];
    fan->ForeColor2 = 65280;
    fan->DrawMode = 1;
    fan->InitPos();
    const std::string ribbonID = doc.TakeNextID("RB");
    auto ribbon = doc.gRibbonSurfaces.Add(ribbonID, 0, 0.3f, "LN0030", "RG0036", ribbonID);
    ribbon->Hide = true;
    ribbon->ColorName = labels[2];
    ribbon->InitPos();
    CSphere sphere;
    sphere.ID = doc.TakeNextID("SP");
    sphere.Center = "PT0008";
    sphere.AngleATo = 6.2832f;
    sphere.AngleBFrom = 0.5f;
    sphere.AngleBTo = 3.1416f;
    sphere.Alpha = 0.3f;
    sphere.LKID = "PT0008";
    sphere.LKID2 = "PT0009";
    auto sphereAdded = doc.gSpheres.Add(sphere, sphere.ID);
    sphereAdded->ColorName = labels[7];
    sphereAdded->InitPos();
    // swept surfaces, written before what they are built on would be read in a file of another order
    auto rotation = doc.gRotationSurfaces.Add("SR0050", labels[5], "LN0030", "CR0032", " 2 * pi ", 30, 12, 5, 255, 0, 3, 3, 3,
                                     "SR0050");
    rotation->ColorName = "@ fiery;;";
    rotation->TexName = "tex ture@ x.bmp";
    rotation->ShowTex = true;
    rotation->TexMode = 2;
    rotation->TransAlpha = 0.25f;
    rotation->LineColor = 7;
    rotation->DrawMode = 1;
    rotation->GetPoints();
    auto extrusion = doc.gExtrudedSurfaces.Add("SS0051", labels[7], "RG0036", "0", "1 + 1", "@ ;;", 30, 30, 4, 0, 255, 1, 2, 1,
                                       "SS0051");
    extrusion->Hide = true;
    extrusion->GetPoints();
    doc.gIDNum = std::max(doc.gIDNum, 51);

    doc.gTexts.Add("TT0037", 3, 96, 0, 1, labels[1] + ' ' + labels[3], 1, 8388608, "TT0037");
    doc.gTexts.Add("TT0038", 12.5f, 40.25f, 0.5f, 1, labels[14] + "\nsecond line", 3, -2147483642, "TT0038")
        ->Selected = true;
    doc.gTexts.Add("TT0039", 0, 0, 0, 2, "", 0, 0, "TT0039")->Hide = true;

    doc.gNotes.Add("NT0040", 5, 85, 2, "VAR03", 1, "PT0001", "PT0002", "", "NT0040")->Selected = true;
    doc.gNotes.Add("NT0041", 5, 80, 0, "VAR04", 4, "LN0030", "RG0036", "", "NT0041")->Hide = true;
    doc.gNotes.Add("NT0042", 5, 75, 2, "Sum", 0, "VAR03 + " + labels[4] + " * 2", "", labels[5] + labels[3], "NT0042");
    doc.gButtons.Add("BT0043", 1, 40, 90, false, {"PT0001", "LN0030", ""}, labels[2], 1, "", "BT0043");
    doc.gButtons.Add("BT0044", 5, 40, 83, true, {"Edit-Select All", "View-Show/Hide Grid"}, labels[17], 1, "",
                     "BT0044")->Hide = true;
    doc.gButtons.Add("BT0045", 3, 40, 76, false, {}, "", 2, labels[6] + "\\Tutorials\\T0.qzl", "BT0045");
    doc.gIDNum = std::max(doc.gIDNum, 45);
    const std::string interID = doc.TakeNextID("IL");
    doc.gIntersectionLines.Add(interID, 255, "RG0036", ribbonID, interID)->InitLines();
    // A locus whose player the sample does not hold: its record carries its recorded steps.
    const std::string locusID = doc.TakeNextID("LO");
    std::vector<std::shared_ptr<Position>> trace{nullptr, std::make_shared<Position>(), std::make_shared<Position>()};
    trace[1]->SetCoordinates(1.5f, -2, 0.25f);
    trace[2]->SetCoordinates(-3, 1.0f / 3, 0);
    auto locus = doc.gLoci.Add(locusID, 16777215, 2, trace, "PT0001", "AC0099", 65280, 3, labels[5], locusID);
    locus->ACID = "AC0099";
    locus->DrawMode = 1;
    locus->Created = true;
    // Everything built on others stands where the order places it, as in any document the program
    // writes: a reading (a file's or an undo step's) places it so.
    DerivationOrder::OfDocument().RederiveAll(false);
}

// Whatever a text left in the document is itself a complete document: writing what was read and
// reading it again gives the same text, so a save, undo or reopen changes nothing further.
inline void ExpectWhatWasReadIsWhole(const std::string& text) {
    DocumentIO::OpenUnRe(text);
    const std::string kept = DocumentIO::GetUndoVar();
    ASSERT_TRUE(DocumentIO::OpenUnRe(kept)) << "read: " << text << "\nkept: " << kept;
    ASSERT_EQ(DocumentIO::GetUndoVar(), kept) << "read: " << text;
}

// Every object's record as its own Save writes it, the objects as they stand (no step 0, hover
// kept): the document's state, or a text another writer could leave.
inline std::string SavedRecords() {
    std::string text = DocumentIO::HeaderRecord();
    DocumentIO::ForEachWrittenCollection(Doc(), [&](const auto& collection) {
        for (const auto& object : collection) text += object->Save();
    });
    return text;
}

// Hands one record to a reader.
inline void Read(RecordReaders::Reader reader, const std::string& record, const ReadContext& context = {}) {
    FieldCursor fields(record);
    reader(fields, context);
}

// A space curve's record as the program writes it (the sample holds none), to append to its text.
inline std::string SpaceCurveRecord() {
    CSurface helix = CSurface::Init({"C30060", "helix", SurfaceCodes::SpaceCurve, SurfaceCodes::Cartesian, "cos(u)",
                                     "sin(u)", "u/4", 40, 40, "0", "2*PI", "0", "2*PI"});
    helix.FunForm = SurfaceCodes::Parametric;
    return helix.Save();
}

// The text with value written in place of the steps of a graph's record ("C2", "C3" or "SF"), the
// first (steps u) or the second (steps v) field of the two.
inline std::string WithSteps(const std::string& text, const std::string& id, int second, const std::string& value) {
    for (const std::string_view record : FieldCursor::SplitRecords(text)) {
        FieldCursor fields(record);
        if (fields.Field() != id) continue;
        fields.Text();  // the name
        if (id.rfind("C2", 0) == 0) {
            for (int i = 0; i < 4; ++i) fields.Int32();  // kind, form, coordinates, draw mode
            for (int i = 0; i < 3; ++i) fields.Text();   // the expressions
        } else {
            for (int i = 0; i < 12; ++i) fields.Int32();  // kind, form, coordinates and the look
            fields.Text();                                // the colour map
            for (int i = 0; i < 3; ++i) fields.Quoted();  // the expressions
        }
        const std::string_view steps = fields.At(fields.Index() + static_cast<size_t>(second));
        const size_t at = static_cast<size_t>(steps.data() - text.data());
        return text.substr(0, at) + value + text.substr(at + steps.size());
    }
    ADD_FAILURE() << "no record " << id;
    return text;
}

// The file's bytes, none when it cannot be read.
inline QByteArray FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace DocumentTest

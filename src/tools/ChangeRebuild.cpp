// The whole rebuild after a change: the drag's passes over every figure, then the derived surfaces.
#include "tools/ChangeRebuild.h"

#include "document/DocumentContainer.h"
#include "tools/DependentRebuild.h"

void ChangeRebuild::Run() {
    DependentRebuild::FigurePoints();
    DependentRebuild::CurveLyingPoints();
    DependentRebuild::LyingPointsOf([](const std::string&) { return true; });
    DependentRebuild::Constructions(false);
    DerivedSurfaces();
}

void ChangeRebuild::DerivedSurfaces() {
    const DocumentContainer& d = Doc();
    for (const auto& fan : d.gSectorSurfaces) fan->InitPos();
    for (const auto& ribbon : d.gRibbonSurfaces) ribbon->InitPos();
    for (const auto& sphere : d.gSpheres) sphere->InitPos();
    for (const auto& surface : d.gRotationSurfaces) surface->GetPoints();
    for (const auto& surface : d.gExtrudedSurfaces) surface->GetPoints();
    DependentRebuild::IntersectingLines();
}

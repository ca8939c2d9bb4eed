// Merging the model shapes.
#include "window/ModelCommands.h"

#include "document/DocumentOpener.h"
#include "window/ProgramFolder.h"

#include <array>

namespace ModelCommands {

namespace {

// Ties the menu items to their model files and merges a chosen model into the open document. A
// caller finds its entry through Models and passes it to Merge, which builds the path with PathOf
// and hands it to OpenModel together with the redraw flag.
constexpr std::array kModels{
    Model{"mnuDraw2Tri", "Triangle", true},
    Model{"mnuDraw2TriEqual", "Equilateral", true},
    Model{"mnuDraw2TriRight", "TriRightAngled", true},
    Model{"mnuDraw2Para4", "Parallelogram", true},
    Model{"mnuDraw2Rect", "Rectangle", true},
    Model{"mnuDraw2Square", "Square", false},
    Model{"mnuDraw2Trapezoid", "Trapezoid", true},
    Model{"mnuDrawCube", "Cube", true},
    Model{"mnuDrawPrism", "Pyramid", true},
    Model{"mnuDrawCone", "Cone", true},
    Model{"mnuDrawCylinder", "Cylinder", true},
    Model{"mnuDrawSphere", "Sphere", true},
};

}  // namespace

// The table has no end marker, so callers must stop at count. It is static, so the pointer stays
// valid.
const Model* Models(size_t& count) {
    count = kModels.size();
    return kModels.data();
}

// "Cube" becomes "Models/Cube.qzl" before the program folder is joined on.
std::string PathOf(std::string_view file) { return ProgramFolder::Join("Models/" + std::string(file) + ".qzl"); }

void Merge(const Model& model) { DocumentIO::OpenModel(PathOf(model.file), model.redraw); }

}  // namespace ModelCommands

// Colour and faces of the translucent derived surfaces.
#include "derived/TranslucentLook.h"

#include "document/DocumentContainer.h"
#include "figures/DrawMode.h"
#include "scene/ColorHelpers.h"
#include "scene/VertexPieces.h"

namespace TranslucentLook {

// Colours keep red in the low byte, so 0xFF0000 is blue.
int32_t Colour(int32_t drawMode, int32_t ownColour) {
    switch (drawMode) {
        case DrawMode::Own: return ownColour;
        case DrawMode::Selected: return 0xFF0000;  // blue
        // Read from the document at each call, so erasing follows a changed background.
        case DrawMode::Erased: return Doc().canvas.gBackColor;
        case DrawMode::Hover: return 0x00FF00;  // green
        default: return 0;
    }
}

void EmitTriangles(const std::vector<Corner>& corners, int32_t colour, float alpha, VertexPieces& out) {
    if (corners.size() < 3) return;
    float red = 0, green = 0, blue = 0;
    Colours::SplitColor(colour, red, green, blue);
    out.Use(DrawState::Faces(DrawState::Primitive::Triangles, false));
    out.Colour(red, green, blue, alpha);
    // Adding 2 to k, not subtracting it from the unsigned size, avoids wrap-around. An incomplete
    // last triangle is dropped: with 7 corners k takes 0 and 3, and the seventh is left out.
    for (size_t k = 0; k + 2 < corners.size(); k += 3)
        for (size_t j = k; j < k + 3; ++j) out.Add(corners[j][0], corners[j][1], corners[j][2]);
}

}  // namespace TranslucentLook

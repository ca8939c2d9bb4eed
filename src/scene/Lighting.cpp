// Loading the light into GL.
#include "scene/Lighting.h"

#include <GL/gl.h>

namespace {

// Loads the scene's light into GL lights 0 and 1 with shared colours, or switches lighting off.
void SetColours(GLenum light, const Lighting& l) {
    glLightfv(light, GL_DIFFUSE, l.Diffuse.data());
    glLightfv(light, GL_AMBIENT, l.Amission.data());
    glLightfv(light, GL_SPECULAR, l.Specular.data());
}

}  // namespace

void Lighting::SetLight() const {
    // When disabled, nothing is loaded and GL keeps the earlier light values.
    if (!Enabled) {
        glDisable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_LIGHT1);
        return;
    }
    glLightfv(GL_LIGHT0, GL_POSITION, Position.data());
    SetColours(GL_LIGHT0, *this);
    // The fixed w of 1 keeps the mirror light positional even if Position has w = 0; (100, 100,
    // 100) becomes (-100, -100, -100).
    const std::array<float, 4> mirrored = {-Position[0], -Position[1], -Position[2], 1};
    glLightfv(GL_LIGHT1, GL_POSITION, mirrored.data());
    SetColours(GL_LIGHT1, *this);
    const std::array<float, 4> ambient = {GlobalAmbient, GlobalAmbient, GlobalAmbient, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, TwoSides);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
}

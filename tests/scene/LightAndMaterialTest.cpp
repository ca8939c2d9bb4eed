// The light and the material presets as GL holds them after loading: the mirrored second light,
// the light model, switching lighting off, and the preset table with its edge numbers.
#include "scene/Lighting.h"
#include "scene/Material.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>

namespace {

using Rgba = std::array<float, 4>;

// Fits parameters of four floats, such as a position or a colour; a scalar would fill the first
// element and leave the rest 0.
Rgba Light(GLenum light, GLenum what) {
    Rgba v{};
    glGetLightfv(light, what, v.data());
    return v;
}

Rgba MaterialColour(GLenum what) {
    Rgba v{};
    glGetMaterialfv(GL_FRONT, what, v.data());
    return v;
}

class LightAndMaterial : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl_.IsValid());
        // glLightfv multiplies a position by the current modelview matrix; the identity keeps the
        // numbers read back equal to the fields.
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    // 8 by 8 is enough, as the tests query state and read no pixels.
    GlTestContext gl_{8, 8};
};

TEST_F(LightAndMaterial, AFreshLightIsOnWithAMirroredSecondLight) {
    Lighting light;
    light.SetLight();
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
    EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), (Rgba{100, 100, 100, 1}));
    // Mirrored through the origin: x, y and z change sign and w stays 1.
    EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), (Rgba{-100, -100, -100, 1}));
    for (GLenum colour : {GL_DIFFUSE, GL_AMBIENT, GL_SPECULAR}) {
        EXPECT_EQ(Light(GL_LIGHT0, colour), (Rgba{1, 1, 1, 1}));
        // GL's own defaults for the second light are black, so white here shows that its colours
        // were loaded from the fields.
        EXPECT_EQ(Light(GL_LIGHT1, colour), (Rgba{1, 1, 1, 1}));
    }
    GLfloat twoSide = 0;
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    EXPECT_EQ(twoSide, 1);
}

TEST_F(LightAndMaterial, ADirectionalFirstLightKeepsThePositionalMirrorAndTheAmbientIsAFullColour) {
    Lighting light;
    // A w of 0 makes the first light directional. The mirror negates x, y and z but has w 1, so it
    // becomes a light at the point (-10, 0, 0).
    light.Position = {10, 0, 0, 0};
    light.Diffuse = {0.5f, 0.25f, 1, 1};
    // One number serves for red, green and blue, with alpha fixed at 1: 0 loads as (0, 0, 0, 1).
    light.GlobalAmbient = 0;
    light.TwoSides = 0;
    light.SetLight();
    EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), (Rgba{10, 0, 0, 0}));
    EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), (Rgba{-10, 0, 0, 1}));
    EXPECT_EQ(Light(GL_LIGHT1, GL_DIFFUSE), (Rgba{0.5f, 0.25f, 1, 1}));
    Rgba ambient{};
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    EXPECT_EQ(ambient, (Rgba{0, 0, 0, 1}));
    GLfloat twoSide = 1;
    glGetFloatv(GL_LIGHT_MODEL_TWO_SIDE, &twoSide);
    EXPECT_EQ(twoSide, 0);
    light.GlobalAmbient = 1;
    light.SetLight();
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    EXPECT_EQ(ambient, (Rgba{1, 1, 1, 1}));
}

TEST_F(LightAndMaterial, SwitchingLightingOffDisablesBothLightsAndKeepsTheFields) {
    Lighting light;
    light.SetLight();
    // A changed field reaches GL only with the next SetLight, which here turns the lights off
    // without clearing the position.
    light.Enabled = false;
    light.SetLight();
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
    EXPECT_FALSE(glIsEnabled(GL_LIGHT1));
    EXPECT_EQ(light.Position, (Rgba{100, 100, 100, 1}));
}

TEST_F(LightAndMaterial, PresetsLoadBothFacesAndOtherNumbersReapplyTheFields) {
    Material material;
    // GL starts with a diffuse colour of 0.8, so reading zeros shows that the fields were loaded.
    material.SetMaterial(0);  // fresh: all zero
    EXPECT_EQ(MaterialColour(GL_DIFFUSE), (Rgba{0, 0, 0, 0}));
    GLfloat shininess = -1;
    glGetMaterialfv(GL_BACK, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 0);

    material.SetMaterial(4);
    EXPECT_STREQ(Material::Name(4), "Metal");
    EXPECT_EQ(MaterialColour(GL_AMBIENT), (Rgba{0.133333f, 0.092532f, 0, 0}));
    EXPECT_EQ(MaterialColour(GL_DIFFUSE), (Rgba{0.49697f, 0.344891f, 0, 0}));
    EXPECT_EQ(MaterialColour(GL_SPECULAR), (Rgba{1, 0.887978f, 0, 0}));
    Rgba back{};
    glGetMaterialfv(GL_BACK, GL_DIFFUSE, back.data());
    EXPECT_EQ(back, material.Diffuse);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_FLOAT_EQ(shininess, 118.690944f);

    material.SetMaterial(14);  // no preset: Metal again
    EXPECT_EQ(MaterialColour(GL_DIFFUSE), (Rgba{0.49697f, 0.344891f, 0, 0}));
    // MatType reads 0 although Metal's values are loaded, so it does not tell which preset is in
    // use.
    EXPECT_EQ(material.MatType, 0);
}

TEST_F(LightAndMaterial, NeonEmitsAndGlassIsTranslucent) {
    Material material;
    material.SetMaterial(5);
    EXPECT_EQ(material.Emission, (Rgba{0.018841f, 0.940276f, 1, 0}));
    EXPECT_EQ(material.Ambient, (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(MaterialColour(GL_EMISSION), (Rgba{0.018841f, 0.940276f, 1, 0}));
    material.SetMaterial(3);
    // All four colours carry the same alpha. It shows as translucency only with blending enabled.
    for (const Rgba& colour : {material.Ambient, material.Diffuse, material.Specular, material.Emission})
        EXPECT_FLOAT_EQ(colour[3], 0.34747f);
    EXPECT_STREQ(Material::Name(13), "Winter");
    EXPECT_STREQ(Material::Name(0), "");
}

}  // namespace

// Scene arrays kept up to date change by change against arrays built from nothing: both drawn as a
// frame draws them (lit, depth-tested, under an orthographic view of a square), their pixels compared.
#pragma once

#include "document/DocumentContainer.h"
#include "scene/SceneArrays.h"
#include "support/GlTestContext.h"

#include <GL/gl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class SceneArraysComparison {
public:
    // The view: the square -half..half, turned always or only in a 3D document.
    struct View {
        float half = 8;
        bool alwaysTurned = false;
    };
    // What a comparison found: the pixels that differ, the first of them (an index into the pixels),
    // and how many pixels of the arrays built from nothing show the background.
    struct Result {
        size_t differing = 0, first = 0, background = 0;
    };

    SceneArraysComparison(GlTestContext& gl, View view) : gl_(gl), view_(view) {}

    // The arrays drawn into the context; its pixels, four bytes each, from the bottom left.
    std::vector<uint8_t> Render(const SceneArrays& arrays) const {
        gl_.Clear(0.95f, 0.95f, 0.9f);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-view_.half, view_.half, -view_.half, view_.half, -20, 20);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        if (view_.alwaysTurned || Doc().view.gDimType == 3) glRotatef(35, 1, 0.6f, 0.2f);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHTING);
        arrays.Draw();
        glFinish();
        std::vector<uint8_t> rgba(size_t(gl_.Width()) * size_t(gl_.Height()) * 4);
        glReadPixels(0, 0, gl_.Width(), gl_.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // Brings kept up to date and compares what it draws with arrays rebuilt from the document.
    Result KeptAgainstBuilt(SceneArrays& kept) const {
        kept.Update();
        SceneArrays built;
        built.Rebuild();
        const std::vector<uint8_t> expected = Render(built);
        const std::vector<uint8_t> drawn = Render(kept);
        Result result;
        for (size_t i = drawn.size(); i >= 4;) {
            i -= 4;
            const bool same = drawn[i] == expected[i] && drawn[i + 1] == expected[i + 1] &&
                              drawn[i + 2] == expected[i + 2] && drawn[i + 3] == expected[i + 3];
            if (!same) {
                ++result.differing;
                result.first = i / 4;
            }
            result.background += expected[i] == 242 && expected[i + 1] == 242 && expected[i + 2] == 230;
        }
        return result;
    }

private:
    GlTestContext& gl_;
    View view_;
};

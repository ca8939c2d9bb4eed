// Compiling the scene list and displaying frames from it.
#include "scene/SceneDisplay.h"

#include "annotations/NoteValues.h"
#include "document/DocumentContainer.h"
#include "document/DocumentDrawing.h"
#include "graphs/CurveAnalyses.h"
#include "scene/AxesDrawing.h"
#include "scene/BitmapGlyphs.h"
#include "scene/ColorHelpers.h"
#include "scene/GLFonts.h"
#include "scene/GLText.h"
#include "scene/SceneView.h"
#include "scene/TextureCache.h"

#include <QOpenGLContext>

#include <cmath>
#if __has_include(<malloc.h>)
#include <malloc.h>
#endif
#include <string>

namespace {

// Ends a list being compiled whatever leaves the scope.
class ListCompilation {
public:
    explicit ListCompilation(GLuint list) { glNewList(list, GL_COMPILE); }
    ~ListCompilation() { glEndList(); }
    ListCompilation(const ListCompilation&) = delete;
    ListCompilation& operator=(const ListCompilation&) = delete;
};

// Compiles the list with what draw emits; an error deletes it and goes on.
template <class Draw>
void CompileInto(GLuint list, Draw&& draw) {
    try {
        ListCompilation compilation(list);
        draw();
    } catch (...) {
        glDeleteLists(list, 1);
        throw;
    }
}

// Expression text from its first "=" on, or all of it.
std::string FromEquals(const std::string& text) {
    const auto at = text.find('=');
    return at == std::string::npos ? text : text.substr(at);
}

std::string LegendText(const SceneGraph& graph) {
    const std::string s = FromEquals(graph.ExpressX());
    const std::string s2 = FromEquals(graph.ExpressY());
    const bool polar = graph.CoordType() == 2;
    switch (graph.FunForm()) {
        case 1: return s + "=0";
        case 2: return (polar ? "r=" : "y=") + s2;
        case 3: return polar ? "a=" + s + ", r=" + s2 : "x=" + s + ", y=" + s2;
        case 4: return s + "<=0";
        default: return s;
    }
}

template <class Collection>
void DrawEach(const Collection& collection) {
    const long count = collection.count();
    for (long i = 1; i <= count; ++i) collection.Item(i)->Draw();
}

bool HasLegendEntry(int32_t graphType) {
    return graphType == 0 || graphType == 23 || (graphType >= 41 && graphType <= 45);
}

}  // namespace

bool SceneDisplay::Initialize() {
    if (!QOpenGLContext::currentContext()) return false;
    KeepLargeBlocks();
    openingList_ = closingList_ = 0;
    glClearColor(1, 1, 1, 1);
    glEnable(GL_DITHER);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
    glEnable(GL_DEPTH_TEST);
    if (GLFonts* fonts = GLFonts::ForCurrentContext()) fonts->Initialize();
    return true;
}

// Every frame the renderer copies the scene's arrays into buffers it allocates and frees again; with
// the C library's defaults blocks of that size are mapped and unmapped each time, and the page faults
// of touching them cost more than drawing. Blocks up to the largest size it allows stay in the heap.
void SceneDisplay::KeepLargeBlocks() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);
#endif
}

void SceneDisplay::Resize(int logicalWidth, int logicalHeight, double devicePixelRatio) {
    auto& canvas = Doc().canvas;
    canvas.logicalWidth = logicalWidth;
    canvas.logicalHeight = logicalHeight;
    canvas.devicePixelRatio = devicePixelRatio;
    int32_t height = static_cast<int32_t>(std::lround(logicalHeight * devicePixelRatio));
    Doc().sceneView->gView.SetScreen(static_cast<int32_t>(std::lround(logicalWidth * devicePixelRatio)), height);
}

void SceneDisplay::Prepare() {
    NoteValues::UpdateAll();
    // What the curves' analyses add to the document is added before the scene is read; notes
    // first, since curves may use their values.
    CurveAnalyses::Update();
}

void SceneDisplay::DrawScene() {
    Prepare();
    Build(false);
}

void SceneDisplay::RebuildScene() {
    Prepare();
    Build(true);
}

void SceneDisplay::DrawPrepared() { Build(false); }

void SceneDisplay::Build(bool rebuild) {
    if (!Compile(rebuild)) return;
    TextureCache* textures = TextureCache::Find();
    if (textures && textures->UploadPending()) Compile(false);
    if (textures) textures->ReportFailures(Ui());
}

bool SceneDisplay::Compile(bool rebuild) {
    const GLuint lists = glGenLists(2);
    if (lists == 0) return false;
    try {
        CompileInto(lists, CompileOpening);
        CompileInto(lists + 1, CompileClosing);
    } catch (...) {
        glDeleteLists(lists, 2);
        throw;
    }
    try {
        if (rebuild)
            arrays_.Rebuild();
        else
            arrays_.Update();
    } catch (...) {
        glDeleteLists(lists, 2);
        throw;
    }
    if (openingList_ > 0) glDeleteLists(openingList_, 1);
    if (closingList_ > 0) glDeleteLists(closingList_, 1);
    openingList_ = lists;
    closingList_ = lists + 1;
    return true;
}

void SceneDisplay::CompileOpening() {
    auto& view = *Doc().sceneView;
    view.UpdateRotation();
    glMultMatrixf(view.gRotMatrix.data());
    // Labels drawn while lighting is on take their colour from the material.
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    AxesDrawing::DrawStyleBackground();
    AxesDrawing::DrawStyleGrid();
    AxesDrawing::DrawGrid();
    AxesDrawing::DrawPanels();
    AxesDrawing::DrawAxes();
}

void SceneDisplay::CompileClosing() {
    AxesDrawing::DrawCoordLines();
    if (Doc().view.gDimType == 3) Doc().gWorkPlane->Draw2();
    DrawOverlay();
}

void SceneDisplay::DrawOverlay() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 100, 0, 100, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    const int32_t dimType = Doc().view.gDimType;
    if (dimType == 1 || dimType == 3) {
        // The overlay lies over the scene: in perspective the scene's depths come nearer than the
        // overlay's, which would hide it. Drawn in order, it leaves the scene's depths to be read.
        glPushAttrib(GL_ENABLE_BIT);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        if (Doc().sceneView->gBoxSel) DrawSelectionBand();
        DrawOverlayObjects();
        if (Doc().view.gShowLegend) DrawLegend();
        glPopAttrib();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void SceneDisplay::DrawOverlayObjects() {
    const DocumentContainer& doc = Doc();
    const long players = doc.gPlayers.count();
    for (long i = 1; i <= players; ++i) {
        const auto player = doc.gPlayers.Item(i);
        player->Draw(player->Step);
    }
    DrawEach(doc.gTexts);
    DrawEach(doc.gNotes);
    DrawEach(doc.gButtons);
}

void SceneDisplay::DrawSelectionBand() {
    const auto& view = *Doc().sceneView;
    const auto& canvas = Doc().canvas;
    if (canvas.logicalWidth <= 0 || canvas.logicalHeight <= 0) return;
    const auto x1 = static_cast<float>(view.gBoxX1 / canvas.logicalWidth * 100);
    const auto y1 = static_cast<float>(100 - view.gBoxY1 / canvas.logicalHeight * 100);
    const auto x2 = static_cast<float>(view.gBoxX2 / canvas.logicalWidth * 100);
    const auto y2 = static_cast<float>(100 - view.gBoxY2 / canvas.logicalHeight * 100);
    Colours::SetGLColor(0);
    glLineWidth(1);
    glLineStipple(1, 0x5555);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    glVertex3f(x1, y1, 1);
    glVertex3f(x2, y1, 1);
    glVertex3f(x2, y1, 1);
    glVertex3f(x2, y2, 1);
    glVertex3f(x2, y2, 1);
    glVertex3f(x1, y2, 1);
    glVertex3f(x1, y2, 1);
    glVertex3f(x1, y1, 1);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

void SceneDisplay::DrawLegend() {
    const auto& graphs = Doc().sceneView->gScene.Graphs;
    const long count = graphs.count();
    int k = 0;
    for (long i = 1; i <= count; ++i) {
        const auto graph = graphs.Item(i);
        if (!HasLegendEntry(graph->GraphType())) continue;
        const auto y = static_cast<float>(90 - 3 * k);
        Colours::SetGLColor(graph->LineColor());
        glLineWidth(2);
        glBegin(GL_LINES);
        glVertex3f(5, y, 0);
        glVertex3f(8, y, 0);
        glEnd();
        GlText::DrawGLText(10, y - 0.5f, 0.1f, LegendText(*graph), 0);
        ++k;
    }
}

void SceneDisplay::Display() {
    auto& view = *Doc().sceneView;
    view.gLight.SetLight();
    glShadeModel(GL_SMOOTH);
    view.gView.Projection(0, 0, 0, 0, 1);
    auto& canvas = Doc().canvas;
    canvas.CaptureMatrices();
    canvas.SetRotation(view.gRotMatrix);
    // New notes and buttons are placed clear of what the overlay's captions cover at this scale.
    if (const GLFonts* fonts = GLFonts::Find())
        if (const BitmapGlyphs* glyphs = fonts->BitmapFont()) {
            canvas.textAscent = glyphs->Ascent();
            canvas.textDescent = glyphs->Descent();
        }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    if (openingList_ > 0) {
        glCallList(openingList_);
        arrays_.Draw();
        glCallList(closingList_);
    }
    glPopMatrix();
}

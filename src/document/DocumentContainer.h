// The document container: every object collection and the state shared by all parts of the program.
#pragma once

#include "animation/CPlayers.h"
#include "animation/CLoci.h"
#include "annotations/CButtons.h"
#include "annotations/CNotes.h"
#include "annotations/CTexts.h"
#include "common/UserInterface.h"
#include "derived/CSectorSurfaces.h"
#include "derived/CIntersectionLines.h"
#include "derived/CRibbonSurfaces.h"
#include "derived/CSpheres.h"
#include "derived/CExtrudedSurfaces.h"
#include "derived/CRotationSurfaces.h"
#include "document/CanvasState.h"
#include "document/ChangedObjects.h"
#include "document/DocumentFiles.h"
#include "document/RunMarkedPoints.h"
#include "document/SnapshotWriter.h"
#include "document/ToolMode.h"
#include "document/UndoStacks.h"
#include "figures/CArcs.h"
#include "figures/CCircles.h"
#include "figures/CLines.h"
#include "figures/CPoints.h"
#include "figures/CRegions.h"
#include "figures/Position.h"
#include "graphs/CFunCurves.h"
#include "graphs/CSurfaces.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class DerivationOrder;
class SceneView;

// Display state of the view, travelling in the document header.
struct ViewState {
    int32_t gDimType = 1;  // 1: 2D document, 3: 3D document
    bool gShowAxis = true;
    bool gShowGrid = false;
    bool gSnap = false;
    bool gShowCoord = false;
    bool gShowLegend = false;
};

class DocumentContainer {
public:
    DocumentContainer();
    DocumentContainer(DocumentContainer&&);
    DocumentContainer& operator=(DocumentContainer&&);
    ~DocumentContainer();

    // Restores every value of start-up; the user interface stays.
    void Reset();

    // The user interface core code asks; never null.
    UserInterface& Ui() const { return *ui_; }
    // Installs a user interface (not owned); null restores the silent one.
    void SetUi(UserInterface* ui);

    // An object ID: the kind tag and the serial in at least four digits ("PT0007", "LN12345").
    static std::string FormatID(std::string_view tag, int32_t serial);
    // The ID the next new object of a kind takes from gIDNum (which this does not raise).
    std::string NextID(std::string_view tag) const;
    // Raises gIDNum first and returns the ID it gives a new object of a kind.
    std::string TakeNextID(std::string_view tag);

    // Document state.
    int32_t gIDNum = 0;
    int32_t gVarNum = 0;
    std::string gLastLabel = "0";  // the last automatic point label; "0" for none
    int32_t gCommandType = ToolMode::Selection;  // ToolMode
    bool gShowErr = false;
    int32_t gEditMode = 0;
    std::string gEditID;
    int32_t gAniType = 0;  // the Transform menu's last choice: 1 translation or mirror, 2 rotation, 3 scaling
    float gNotePosX = 5;
    float gNotePosY = 90;
    // Frames a video export takes and how many a second (the Animation Options).
    int32_t gFrameNum = 10;
    int32_t gFrameRate = 10;

    // Points of the document, the selected points (copies with the same IDs) and the snap marker.
    CPoints gPoints;
    CPoints gSelPoints;
    std::shared_ptr<Position> gSnapPoint = std::make_shared<Position>();

    // Lines of the document and the selected lines (copies with the same IDs).
    CLines gLines;
    CLines gSelLines;

    // Polygons of the document, the selected polygons (copies with the same IDs) and the work plane,
    // a polygon in no collection onto whose plane 3D cursor positions are projected.
    CRegions gRegions;
    CRegions gSelRegions;
    std::shared_ptr<CRegion> gWorkPlane = CRegion::WorkPlane();

    // Circles of the document and the selected circles (copies with the same IDs).
    CCircles gCircles;
    CCircles gSelCircles;

    // Arcs of the document and the selected arcs (copies with the same IDs).
    CArcs gArcs;
    CArcs gSelArcs;

    // The other kinds of the document, each with the set of its selected objects (copies with the
    // same IDs). Animations live in their players only.
    CTexts gTexts;
    CTexts gSelTexts;
    CNotes gNotes;
    CNotes gSelNotes;
    CFunCurves gFunCurves;
    CFunCurves gSelFunCurves;
    CSurfaces gSurfaces;
    CSurfaces gSelSurfaces;
    CRotationSurfaces gRotationSurfaces;
    CRotationSurfaces gSelRotationSurfaces;
    CExtrudedSurfaces gExtrudedSurfaces;
    CExtrudedSurfaces gSelExtrudedSurfaces;
    CLoci gLoci;
    CLoci gSelLoci;
    CSectorSurfaces gSectorSurfaces;
    CSectorSurfaces gSelSectorSurfaces;
    CRibbonSurfaces gRibbonSurfaces;
    CRibbonSurfaces gSelRibbonSurfaces;
    CIntersectionLines gIntersectionLines;
    CIntersectionLines gSelIntersectionLines;
    CSpheres gSpheres;
    CSpheres gSelSpheres;
    CButtons gButtons;
    CButtons gSelButtons;
    CPlayers gPlayers;
    CPlayers gSelPlayers;

    ViewState view;
    CanvasState canvas;
    // The view state of the canvas (scene/SceneView, which its users include): never null.
    std::unique_ptr<SceneView> sceneView;
    UndoStacks undo;
    // Whoever changes a field a record writes, on an object a collection of the document holds,
    // marks the object here (adding or removing objects needs no mark); the next undo snapshot writes
    // again only the records of marked, added and moved objects.
    ChangedObjects changed;
    // The points a run left marks on (Position::LeftHost, RunStart): whoever gives a document point
    // one lists it here, so that the push visits them alone.
    RunMarkedPoints runMarked;
    SnapshotWriter snapshotWriter;
    DocumentFiles files;

private:
    friend class DerivationOrder;
    // The dependency order of this document's objects (DerivationOrder::OfDocument()): never null.
    std::unique_ptr<DerivationOrder> order_;
    std::unique_ptr<UserInterface> silentUi_;
    UserInterface* ui_;
};

// The one document container of the program.
DocumentContainer& Doc();

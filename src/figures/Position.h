// The point object: coordinates, identity, appearance, links to the figures built on it, its record,
// drawing, hit tests and transformations.
#pragma once

#include "common/BoundingBox.h"
#include "common/IndexedList.h"
#include "figures/CLinkObj.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class VertexPieces;

class Position {
public:
    float x = 0;
    float y = 0;
    float z = 0;
    int32_t ForeColor = 255;  // red
    int16_t Size = 2;         // set through SetSize from a Long
    int32_t Symbol = 1;
    bool HideLabel = false;
    std::string ID;
    int32_t name = 0;  // selection number; unused
    int32_t LinkNum = 0;
    int32_t DrawMode = 0;  // drawing state (DrawMode)
    int32_t ptype = 0;     // kind of point (PointKind)
    std::string LKID, LKID2, LKID3, LKID4;  // IDs of the objects the point was made from
    int32_t MoveType = 0;  // 1 polar, 2 Cartesian, 3 by the vector LKID3 to LKID4
    int16_t Pos = 0;
    bool Hide = false;
    // Not written: an intersection point's solution stood when the point was last placed. A drag or a
    // tick shows a hidden point again only when its solution returns, not one hidden by hand while its
    // solution stood. Every reading places it.
    bool SolutionStood = false;
    // Not written: an intersection point hidden while its solution stood, or kept hidden since; a drag
    // or a tick whose solution returns leaves it hidden.
    bool HiddenByHand = false;
    // Not written: where a point lying on a function curve stood when the document last left step 0
    // (animation/CurvePointStarts). Back at step 0 it starts from there: placed on the moved curve and
    // back, it would land a rounding or more away from where the text holds it. An edit made off step 0
    // moves it: RunLeft is where the run's last step left the point, and a point found elsewhere at a
    // push was placed by the edit, which makes that place its start. Whoever gives a document point a
    // start, or LeftHost below, lists it in Doc().runMarked (document/RunMarkedPoints).
    std::optional<std::array<float, 3>> RunStart;
    std::optional<std::array<float, 3>> RunLeft;
    // Not written: a point lying on an object that a step of a path other than that object carried
    // off it (animation/CAnimationPath). Neither its own placing nor its host's moves it from where
    // the steps put it, what is built on it following, until its path's step 0 or a move onto its
    // host (animation/PointOnHost) puts it back.
    bool LeftHost = false;
    bool Selected = false;
    std::string PLabel;
    float Para1 = 0, Para2 = 0, Para3 = 0;
    int32_t TransType = 0;  // 0 none, 1 translation, 2 rotation, 3 scaling, 4 mirror
    int32_t ChildNum = 0;
    int32_t ParentNum = 0;

    // The object record of the document text.
    std::string Save() const;

    // Stores a Long as the Integer Size; overflow outside -32768..32767, Size unchanged.
    void SetSize(int32_t size);

    // Sets x, y and z only.
    void SetCoordinates(float newX, float newY, float newZ);
    void CopyCoordinatesFrom(const Position& source) { SetCoordinates(source.x, source.y, source.z); }

    // A point of a figure's own that stands for the document point with this ID: its ID, coordinates
    // and kind. Figures hold such points, never the document's; an ID that names no document point
    // fails and nothing is made.
    static std::shared_ptr<Position> FigurePoint(const std::string& id);

    // Indexed entries; index 0 exists but is never used. The lists grow on demand, so only a
    // negative index fails (subscript error). Setting an entry leaves the counts alone.
    std::shared_ptr<CLinkObj> LinkObjs(int32_t index) const;
    void SetLinkObjs(int32_t index, std::shared_ptr<CLinkObj> link);
    std::string Child(int32_t index) const;
    void SetChild(int32_t index, const std::string& id);
    // A parent's ID as stored: a view of it stays good until the parents change.
    const std::string& Parent(int32_t index) const;
    void SetParent(int32_t index, const std::string& id);

    // Appends after the last entry in use and raises the count.
    void AddLinkObj(std::shared_ptr<CLinkObj> link);
    void AddChild(const std::string& id);
    void AddParent(const std::string& id);

    // Sets the x and y bounds of the box to the point; the z bounds stay.
    void GetBox(BoundingBox& boxBox) const;
    // What the marker is drawn from: nothing when hidden; else place, colour and size by draw mode,
    // symbol, dimension and, in space, how finely the sphere is cut.
    struct Drawing {
        bool shown = false;
        float x = 0, y = 0, z = 0;
        int size = 0;
        std::array<float, 3> rgb{};
        int32_t symbol = 0;
        int32_t dimType = 0;
        int slices = 0;
        bool operator==(const Drawing&) const = default;
    };
    Drawing DrawingNow() const;
    // The marker's vertices for the scene's arrays.
    static void Emit(const Drawing& drawing, VertexPieces& out);
    // Marker and label into the current GL context, by draw mode and the document's dimension;
    // nothing when hidden.
    void Draw() const;
    // The label alone: a run of points draws every marker, then every label, so that the labels'
    // bitmaps are drawn one after another.
    void DrawOwnLabel() const;
    // Whether the point shows a label with text (an empty one draws no pixel).
    bool ShowsLabel() const { return !Hide && !HideLabel && !PLabel.empty(); }
    // A point's label as DrawOwnLabel places it for a point at (x, y, z) in a document of the
    // dimension: beside the point in 2D, beside its sphere, in the sphere's frame, in 3D.
    static void DrawLabelAt(float x, float y, float z, int32_t dimType, const std::string& text);
    void SetDrawMode(int32_t eDrawMode) { DrawMode = eDrawMode; }
    // Closer than 0.2 to the line through the ray points posB and posE; posP is not used.
    bool Pick(const Position& posP, const Position& posB, const Position& posE) const;
    // The point's window position, from the canvas's captured matrices, lies in the rectangle
    // (window coordinates, origin bottom left, edges included).
    bool BoxSel(float x1, float y1, float x2, float y2) const;

    // Propagation: carries the point's move into the figures its link records name (the figures'
    // own points standing for this point), the points lying on them, one level further, and the
    // derived surfaces built on the point. None reads or moves the point itself: the caller has
    // moved it. Each figure point is moved at most once per call, whatever shares it. intSwitch 2
    // keeps the lying points of lines, polygons, circles in space and three-point arcs in place.
    void UpdateLinked(float DX, float DY, float DZ, int16_t intSwitch);
    // One level: sets the figure points standing for the document point strID to (x, y, z).
    void UpdateStru(const std::string& strID, float x, float y, float z);
    // Absolute twin of UpdateLinked: figure points are set to (x, y, z); polygons keep their lying points.
    void UpdateLinked1(float x, float y, float z, int16_t intSwitch);
    // For animation steps: figure points are set to the base plus the offset; no lying point moves.
    void UpdateLinked2(float x0, float y0, float Z0, float DX, float DY, float DZ);
    // Sets the figure points to (x, y, z) and nothing else.
    void StruUpdateLinked(float x, float y, float z);
    // Gives every figure named by the link records this draw mode.
    void DrawLinked(int32_t eDrawMode) const;

    // Applies the transformation stored in the point's fields: flag 1 moves the point itself, any
    // other flag adds a new image point to the document. An ID that names no object of the expected
    // kind raises an error and changes nothing.
    void Move0(int16_t intType);
    void Zoom0(int16_t intType);
    void RotateP0(int16_t intType);
    void RotL3D0(int16_t intType);
    void MirrorP0(int16_t intType);
    void MirrorL0(int16_t intType);
    void MirrorR0(int16_t intType);

    // The image of the point's coordinates under a transformation; only x, y and z are set.
    Position Move(int32_t mtMoveType, float x, float y, float z, const std::string& strLKID3,
                  const std::string& strLKID4) const;
    Position Zoom(float sngScale) const;
    Position RotateP(const std::string& strLKID2, float angle) const;
    Position MirrorP(const std::string& strLKID2) const;
    Position MirrorL(const std::string& strLKID2) const;
    Position MirrorR(const std::string& strLKID2) const;
    Position RotL3D(const std::string& strLKID2, float sngPara1) const;

private:
    // Flag 1: takes the image's coordinates. Otherwise adds the image point with the fields common
    // to every image and returns it, so that the caller copies the parameters of its kind.
    std::shared_ptr<Position> TakeImage(int16_t intType, const Position& image, int32_t transType);

    void ChooseLook(int32_t& color, int& size) const;
    // The label in black with the canvas's bitmap text.
    static void DrawLabel(float labelX, float labelY, float labelZ, const std::string& text);

    // Colour splitter: red, green and blue fractions of a colour, its parts truncated toward zero.
    static void GetRGB(int32_t color, float& red, float& green, float& blue);

    IndexedList<std::shared_ptr<CLinkObj>> linkObjs_;
    IndexedList<std::string> child_;
    IndexedList<std::string> parent_;
};

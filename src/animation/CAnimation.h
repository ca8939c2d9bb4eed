// One animation of a player: what it animates, its step window and its AN record.
#pragma once

#include "animation/HostRecord.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The kinds of animation, as the AN record stores them.
enum class AnimationKind : int32_t {
    Translation = 1,
    Rotation = 2,
    Scaling = 3,
    PointOnPath = 4,
    Colouring = 5,
    Parameter = 20,
};

class CAnimation {
public:
    // A point the animation moves, with its coordinates at the animation's start and, for a point
    // lying on an object, what the object recorded of it there.
    struct CollectedPoint {
        std::string ID;
        float InitX = 0, InitY = 0, InitZ = 0;
        HostRecord Host;
    };

    std::string ID;    // "AN" and four digits
    std::string ACID;  // the owning player's ID
    bool Hide = false;
    bool Selected = false;  // animations have no selection set
    // 1 translation, 2 rotation, 3 scaling, 4 point on a path, 5 colouring, 20 parameter
    int32_t AniType = 0;
    float TimeFrom = 0, TimeTo = 0;  // the active part of the run, fractions 0..1
    float RangeFrom1 = 0, RangeTo1 = 0;
    float RangeFrom2 = 0, RangeTo2 = 0;  // for a parameter: decimals and current value
    float RangeFrom3 = 0, RangeTo3 = 0;
    int16_t Steps = 0;  // a copy of the player's Steps
    int16_t Step = 0;   // set by the player before each Update
    float Para0 = 0;
    std::string Para1;               // the centre or axis ID, a moving point's ID or a parameter's name
    std::vector<std::string> Para2;  // the IDs of the animated objects (a path's ID for kind 4)
    std::string Para3 = "0", Para4 = "0";
    std::string Note;  // the caption row's text
    float PosX = 0, PosY = 0;
    std::vector<CollectedPoint> Points;  // the collected points
    // An intersection or tangent point as it stood when a translation, rotation or scaling collected
    // its points (at step 0, as the text holds it). Step 0 puts it back there before placing it again,
    // so that one whose parents do not meet at step 0 stands where the text holds it, whatever step
    // came before (not written).
    struct KeptCrossing {
        std::string ID;
        float x = 0, y = 0, z = 0;
    };
    std::vector<KeptCrossing> Crossings;
    CollectedPoint Start;  // a point on a path: the moving point where Init found it (not written)
    HostRecord StartHost;  // and what the object it lies on recorded of it there (not written)
    std::array<float, 3> Left{};  // and where the last Init or step left it (not written)

    AnimationKind Kind() const { return static_cast<AnimationKind>(AniType); }

    // The step window: floor(Steps × TimeFrom) and floor(Steps × TimeTo); overflow outside the
    // Integer range.
    int16_t StartStep() const;
    int16_t EndStep() const;

    // The AN record, as the animation reads at step 0 (no tag and no ";;"; ends with a blank). It
    // changes nothing.
    std::string Save() const;

    // Hit test of the caption row; y measured from the top, in percent.
    bool Pick(float x, float y) const;

    // Collects the document points the animation moves (each once) with their present coordinates
    // as the initial ones: the points named, the defining points of the lines, circles and polygons
    // named. A point on a path takes only its moving point's place into Start. All or nothing: an
    // exception leaves what was collected before.
    void Init();
    // Applies the animation at Step; runDirect is its player's (1 forward, -1 backward). Moves the
    // collected points of a translation, rotation or scaling and carries each move into what is built
    // on the point. An empty step window changes nothing. A point on a path and a colouring depend on
    // Step alone; a parameter takes its value and caption.
    void Update(int16_t runDirect);

    // A parameter at Step: the minimum up to the window's start, the maximum from its end, evenly
    // between; no division for an empty window.
    float ParameterValue() const;
    // "<name> = <value>" with RangeFrom2 decimals; with none, the value rounded and a point.
    std::string ParameterCaption(float value) const;
    // The one caption format of parameters, made, stepped or read: name, " = ", the value with the
    // number of decimals rounded, halves to the even one, at least 0.
    static std::string ParameterCaption(const std::string& name, float decimals, float value);
    // Sets a parameter's value (RangeTo2) and caption for Step; touches no object.
    void UpdateParameter();

    void InitPath();    // Init of a point on a path: Start and StartHost become where its moving point stands
    // Places the moving point at Step on its line, circle or curve, a path built on the point itself
    // taken as it stands at step 0; at step 0 (or before) the point first goes back to its start.
    void UpdatePath(int16_t runDirect = 1);
    void UpdateColour();  // colours the named points, lines, circles and polygons for Step
    void PutCrossingsBack() const;  // the kept intersection and tangent points where they were kept
    bool PathOrColourOffStepZero() const;  // whether writing must first put this one at step 0
    // A point on a path standing at step 0 whose moving point was moved since its Init or step left
    // it: moved by hand, so the run starts from there.
    bool PathPointMovedAtStepZero() const;
    void PathOrColourAtStepZero();  // the moving point from Start and StartHost, or the colours, at step 0
    // The moving point where Init found it, its host taking back what it recorded of it there, and
    // what is linked to it following; nothing for a point that is missing or not the one Init found.
    void PutPathPointAtStart();
    // Whether a point on a path is placed by the path at the step; false for a missing point or path.
    bool PathPlaces(int16_t step) const;
    // Records Step into every locus of this animation's player still recording: its PTNum, and, when
    // onRun, the traced point's place in the slot of Step when the point exists and 0 <= Step <= Steps.
    // A step that leaves what it drives where it stood before the run records no place, nor does a
    // step against the run's direction (runDirect -1 on a player whose run goes forward: the way back
    // of a back-and-forth run, a seek back), which passes places the run recorded going its way: worked
    // back, a place would differ from the run's, and a step back lands a translation, rotation or
    // scaling on the place of the step before.
    void RecordLoci(bool onRun = true, int16_t runDirect = 1) const;
};

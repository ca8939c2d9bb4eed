// One mouse move of a point drag: which document points the cursor's displacement moves, and moving
// them by point kind (points on an object slide along their host, flexible and vertical-extension
// points along their construction line), pushing every move into what is built on the point.
#pragma once

#include "tools/SelectState.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class PointDrag {
public:
    // stepX and stepY: the displacement not yet applied; cursorY the cursor's canvas y.
    PointDrag(SelectState& state, float stepX, float stepY, float cursorY);

    // The IDs of the points the displacement moves, each once: the selected points that can move
    // by themselves and, in a 2D document, the movable defining points of the selected lines,
    // circles, arcs and polygons. Hidden points are never listed.
    static std::vector<std::string> Gather();

    // Moves the listed points (in 3D only the one the press grabbed); each point moves at most once.
    void MoveAll(const std::vector<std::string>& ids);
    // The IDs of the points this drag step moved.
    std::vector<std::string> Moved() const { return {moved_.begin(), moved_.end()}; }

    // The foot of p on the unbounded line through the document points id1 and id2; null when
    // either is missing.
    static std::shared_ptr<Position> ProjectOnLine(const Position& p, const std::string& id1, const std::string& id2);

private:
    void Move(Position& p);
    void MoveOnHost(Position& p, float oldX, float oldY, float oldZ);
    void SlideVertical(Position& p, float oldX, float oldY, float oldZ);
    static void SlideOnConstruction(Position& p, float& distance, float oldX, float oldY, float oldZ);
    void MoveBase(Position& p);
    void RebuildDependant(const Position& base);
    void CarryFollowers(const Position& leader, float dx, float dy, float dz);
    // The selection copy of a point, when it is selected, moves by the given difference.
    static void MoveSelectionCopy(const std::string& id, float dx, float dy, float dz);

    SelectState& state_;
    float stepX_, stepY_, cursorY_;
    bool flat_;
    std::unordered_set<std::string> moved_;
};

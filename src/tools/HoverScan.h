// What a creation tool's mouse move does before its own work: the snap marker goes to the whole-number
// point nearest the cursor, the coordinate-lines point follows the cursor in 3D, and the one object
// under the cursor is highlighted while the others passed get their plain or selected look.
#pragma once

#include "figures/Position.h"

#include <string>

class HoverScan {
public:
    // The kind of object that ended the pass.
    enum class Hit { None, Point, Line, Circle, Arc, Curve };

    struct Settings {
        bool newestPointToo = true;    // the point tool leaves the newest point out
        std::string skipLineID;        // the line in progress
        std::string skipCircleID;      // the circle in progress
        bool coordinatePoint = false;  // move the coordinate-lines point
    };

    // Points, lines, circles, arcs and curves are tested in that order, each collection in its
    // order; the first hit ends the pass and takes the hover look off every other object. A pass
    // without a hit takes it off the polygons, which the selection tool highlights and this pass
    // never visits.
    static Hit Run(const Position& posP, const Position& pPos1, const Position& pPos2, const Settings& settings);
};

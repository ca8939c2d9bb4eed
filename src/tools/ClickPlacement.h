// Which document point a click of the line or circle tool stands on: an existing point under the
// cursor (on the pick ray or at the test coordinates), else a new point on the first figure under it
// that carries points, else a new free point: a vertex wins over the sides that meet there.
// Planning changes nothing; committing adds the new point with all its records at once.
#pragma once

#include "figures/Position.h"
#include "tools/HostHit.h"

#include <memory>
#include <optional>
#include <string>

class ClickPlacement {
public:
    struct Request {
        Request(const Position& cursor_, const Position& pPos1_, const Position& pPos2_, const Position& at_)
            : cursor(cursor_), pPos1(pPos1_), pPos2(pPos2_), at(at_) {}

        const Position& cursor;  // the press's point under the cursor; hosts are found and projected with it
        const Position& pPos1;
        const Position& pPos2;
        // Coordinates of the existing-point distance test and of a new free point; rounded to whole
        // numbers when snapping is on.
        const Position& at;
        std::string excludedPointID;  // never taken as an existing point
        std::string drawnFigureID;    // never taken as a host
    };

    static ClickPlacement Plan(const Request& request);

    bool TookExisting() const { return existing_ != nullptr; }
    bool MakesPoint() const { return !existing_; }

    // Adds the new point and its records, or takes the existing point; returns the document point.
    std::shared_ptr<Position> Commit();
    // Takes back the point Commit added and its records, while the document still holds it.
    void Revert();

private:
    std::shared_ptr<Position> existing_;
    std::optional<HostHit> host_;
    float x_ = 0, y_ = 0, z_ = 0;  // a new free point
    std::shared_ptr<Position> made_;
    std::string labelBefore_;
};

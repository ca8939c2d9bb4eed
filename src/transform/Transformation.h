// One transformation as a dialog gives it: its kind and parameters, the checks that it can run, the
// image of a point, and the operations that add image points and image figures.
#pragma once

#include "figures/Position.h"
#include "transform/TransformCodes.h"

#include <cstdint>
#include <string>

class CArc;
class CCircle;
class CLine;
class CRegion;

class Transformation {
public:
    TransType kind = TransType::Translation;
    // The fields of the transformation record, as the images store them.
    int32_t moveType = 0;
    float para1 = 0, para2 = 0, para3 = 0;
    std::string element;                // LKID2: centre, axis or mirror element
    std::string vectorStart, vectorEnd;  // LKID3, LKID4: the vector of a translation

    // The element's kind: the first two characters of its ID ("PT", "LN", "RG").
    std::string ElementTag() const;

    // The message that refuses the transformation, or null when it can run: a reference that names
    // no object of a kind it can use, or one that gives no finite image (an axis or mirror of no
    // length, a polygon without a plane).
    const char* Problem() const;

    // The image of a point's coordinates; nothing changes.
    Position ImageOf(const Position& point) const;

    // Adds the image point of a document point (its child) and returns it.
    std::shared_ptr<Position> AddImagePoint(Position& source) const;
    // Add the image figure of a document figure at the end of its collection; its own points carry
    // no IDs yet.
    void AddImage(CLine& source) const;
    void AddImage(CCircle& source) const;
    void AddImage(CArc& source) const;
    void AddImage(CRegion& source) const;

    // The circle kind a link record of an image circle's point carries, by role (2 the centre, 1 the
    // circle point): the source's, but 1 for the circle point of a translation.
    int32_t CircleLinkKind(int32_t sourceKind, int16_t role) const;

private:
    template <class Figure>
    void AddFigureImage(Figure& source) const;
};

// The run of a transformation dialog's OK over its Objects list: every point the listed objects
// stand on is moved once (transform itself), or each gets one image point shared by every image
// figure that uses it, with the link records that tie the image figures to their image points.
#pragma once

#include "transform/Transformation.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CLinkObj;
class Position;

class TransformProcedure {
public:
    enum class Mode : int16_t { TransformItself = 1, Generate = 2 };

    TransformProcedure(Transformation transformation, Mode mode);

    // Transforms the listed objects (IDs; a line naming no point, line, circle, arc or polygon of the
    // document is skipped). The transformation must be usable (Transformation::Problem).
    void Run(const std::vector<std::string>& objects);

private:
    // A defining point of a figure in its role, and the image figure's own point in that role.
    struct Role {
        std::shared_ptr<Position> source;
        std::vector<std::shared_ptr<Position>> imageParts;  // the image's points standing for it
        int16_t pos = 0;
    };

    template <class Figure>
    void ListFigure(Figure& figure, const std::shared_ptr<Figure>& image, const std::vector<Role>& roles,
                    const CLinkObj& link);
    void ListObject(const std::string& id);
    // Gives the image figure's points the ID of the role's image point (made now unless the point
    // already has one in this run) and adds the link record to that image point.
    void TieRole(const Role& role, CLinkObj link);
    void MoveInPlace(Position& point) const;

    Transformation t_;
    Mode mode_;
    std::vector<std::string> selected_;  // listed points, in list order
    std::vector<std::string> moved_;     // defining points of the listed figures, each once
    std::vector<std::string> images_;    // generate mode: the image point of each moved point
};

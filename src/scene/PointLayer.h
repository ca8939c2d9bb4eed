// The point markers' arrays and the points' labels: the labels are bitmaps, drawn after every marker
// once the markers' pen is gone (lit, so that their colour comes from the material, as before).
#pragma once

#include "figures/Position.h"
#include "scene/ArrayLayer.h"

#include <string>
#include <vector>

class PointLayer : public ArrayLayer<Position> {
public:
    void Prepare(const std::vector<Position*>& points, bool rebuild);
    void Commit() override;
    void Draw() const override;

private:
    struct Label {
        float x, y, z;
        int32_t dimType;
        std::string text;
    };

    std::vector<Label> labels_, nextLabels_;
};

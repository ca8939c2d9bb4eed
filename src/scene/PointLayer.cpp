// Point markers and their labels.
#include "scene/PointLayer.h"

#include "document/DocumentContainer.h"

// Each label is copied by value together with the dimension type, so drawing later reads neither
// the points nor the view again. The copies go to nextLabels_, so an error here leaves the labels
// being drawn untouched.
void PointLayer::Prepare(const std::vector<Position*>& points, bool rebuild) {
    ArrayLayer<Position>::Prepare(points, rebuild);
    nextLabels_.clear();
    const int32_t dimType = Doc().view.gDimType;
    for (const Position* point : points)
        if (point->ShowsLabel()) nextLabels_.push_back({point->x, point->y, point->z, dimType, point->PLabel});
}

void PointLayer::Commit() {
    ArrayLayer<Position>::Commit();
    labels_.swap(nextLabels_);
}

void PointLayer::Draw() const {
    ArrayLayer<Position>::Draw();
    for (const Label& label : labels_) Position::DrawLabelAt(label.x, label.y, label.z, label.dimType, label.text);
}

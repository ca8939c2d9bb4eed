// A kind of object that has no Drawing yet and draws itself with its own Draw() (the kinds whose
// drawing is still to come). It is drawn at its place among the arrays, from the objects held at
// the last update; a kind that draws should emit into the arrays instead (docs/ARCHITECTURE.md).
#pragma once

#include "scene/SceneLayer.h"

#include <memory>
#include <vector>

template <class T>
class OwnDrawLayer : public SceneLayer {
public:
    template <class Collection>
    void Prepare(const Collection& collection) {
        next_.clear();
        for (const auto& element : collection) next_.push_back(element);
    }
    void Commit() override { objects_.swap(next_); }
    void Draw() const override {
        for (const auto& object : objects_) object->Draw();
    }
    void DrawArrays(OutlinePen&) const override {}
    size_t Emitted() const override { return 0; }

private:
    std::vector<std::shared_ptr<T>> objects_, next_;
};

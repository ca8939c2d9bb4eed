// Walking the document into the scene's layers, and drawing them.
#include "scene/SceneArrays.h"

#include "document/DocumentDrawing.h"
#include "scene/ArrayLayer.h"
#include "scene/OutlinePen.h"
#include "scene/OwnDrawLayer.h"
#include "scene/PointLayer.h"

#include <GL/gl.h>

#include <type_traits>

namespace {

// The layer type is chosen at compile time: Position gets the layer with labels, a type with a
// nested Drawing gets vertex arrays, and the rest draw themselves.
template <class T>
using LayerFor = std::conditional_t<std::is_same_v<T, Position>, PointLayer,
                                    std::conditional_t<requires { typename T::Drawing; }, ArrayLayer<T>, OwnDrawLayer<T>>>;

// The layer at the index, made on the first walk.
template <class Layer>
Layer& LayerAt(std::vector<std::unique_ptr<SceneLayer>>& layers, size_t index) {
    // Layers are appended one at a time, so the index may be at most the current size. The cast
    // below is unchecked: it holds only while each walk meets the same collections in the same
    // order, so that a slot keeps the layer type it was made with.
    if (index == layers.size()) layers.push_back(std::make_unique<Layer>());
    return static_cast<Layer&>(*layers[index]);
}

template <class Collection>
auto Objects(const Collection& collection) {
    // The pointers are borrowed; the collection must keep its objects alive while the layer
    // prepares.
    std::vector<typename Collection::Ptr::element_type*> objects;
    objects.reserve(size_t(collection.count()));
    for (const auto& element : collection) objects.push_back(element.get());
    return objects;
}

}  // namespace

SceneArrays::SceneArrays() = default;
SceneArrays::~SceneArrays() = default;

void SceneArrays::Update() { Refresh(false); }

void SceneArrays::Rebuild() { Refresh(true); }

void SceneArrays::Refresh(bool rebuild) {
    size_t index = 0;
    bool snapShown = false;
    DocumentQueries::WalkSceneRuns(
        [&](auto& collection) {
            using T = typename std::remove_cvref_t<decltype(collection)>::Ptr::element_type;
            auto& layer = LayerAt<LayerFor<T>>(layers_, index++);
            if constexpr (std::is_base_of_v<ArrayLayer<T>, LayerFor<T>>)
                layer.Prepare(Objects(collection), rebuild);
            else
                layer.Prepare(collection);
        },
        [&](Position& snap) {
            // The index is not advanced here because the snap marker takes the slot after the last
            // collection. That needs the walk to report it after all the collections.
            LayerAt<PointLayer>(layers_, index).Prepare({&snap}, rebuild);
            snapShown = true;
        });
    // Without a snap marker its layer is still prepared, with no points, so that a marker from an
    // earlier update does not stay on screen.
    if (!snapShown) LayerAt<PointLayer>(layers_, index).Prepare({}, rebuild);
    // Committing starts only after every Prepare has returned; merging the two loops would let an
    // error leave some layers new and others old.
    for (const auto& layer : layers_) layer->Commit();
}

namespace {

// Lines that keep the width or the dashes last set take them from the runs before them in the frame,
// starting from these.
void StartFrameState() {
    glLineWidth(1);
    glLineStipple(1, 0xFFFF);
}

}  // namespace

void SceneArrays::DrawAll() {
    SceneArrays arrays;
    arrays.Rebuild();
    arrays.Draw();
}

void SceneArrays::Draw() const {
    StartFrameState();
    for (const auto& layer : layers_) layer->Draw();
}

void SceneArrays::DrawArrays() const {
    StartFrameState();
    OutlinePen pen;
    for (const auto& layer : layers_) layer->DrawArrays(pen);
}

size_t SceneArrays::Emitted() const {
    size_t count = 0;
    for (const auto& layer : layers_) count += layer->Emitted();
    return count;
}

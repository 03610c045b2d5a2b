/*
 * Supplies the key that renderers are sorted by, and a material on demand.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/scene/scene_object.h"

namespace engine {

Renderer::SortKey Renderer::GetSortKey() const {
    // The key sorts upwards, so z is negated to put the greatest first.
    return {Object().Layer(), sortingLayer, sortingOrder, -Object().Position().z};
}

Material& Renderer::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

}  // namespace engine

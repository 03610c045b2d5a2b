/*
 * Creates a renderer's material on first request and returns the same one afterwards.
 */
#include "engine/render/renderer.h"

namespace engine {

Material& Renderer::GetMaterial() {
    if (!material) material = std::make_shared<Material>();
    return *material;
}

}  // namespace engine

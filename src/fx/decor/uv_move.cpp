#include "fx/decor/uv_move.h"

#include "engine/core/random.h"
#include "engine/render/renderers/renderer.h"

namespace Korvane::Vardelle {
namespace {

float Scrolled(float offset, float speed) {
    return offset > 2 || offset < 0 ? 1 : offset + speed;
}

}  // namespace

void UVMove::OnStart() {
    renderer = Object().Get<Renderer>();
    // A material of its own, or all who share it would scroll along.
    renderer->material = std::make_shared<Material>(renderer->GetMaterial());
    renderer->material->textureOffset.x = LookRandom().Value();
}

void UVMove::Update() {
    if (!Run || !renderer) return;
    Vec2& offset = renderer->GetMaterial().textureOffset;
    if (horizontal) offset.x = Scrolled(offset.x, horizontalSpeed);
    if (vertical) offset.y = Scrolled(offset.y, verticalSpeed);
}

}  // namespace Korvane::Vardelle

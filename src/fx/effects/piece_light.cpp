#include "fx/effects/piece_light.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "pieces/item_type.h"

namespace Korvane::Vardelle {

void TintLikePiece(Ref<SceneObject> effect, int color) {
    if (!effect) return;
    // A piece's own light would be lost among the pieces.
    constexpr float kPaleness = 0.2f;
    const Color tint = Lerp(kPieceLights[std::clamp(color, 1, kColorCount) - 1], kWhite, kPaleness);
    for (const Ref<ParticleSystem>& system : effect->GetAllInChildren<ParticleSystem>()) system->color = tint;
}

}  // namespace Korvane::Vardelle

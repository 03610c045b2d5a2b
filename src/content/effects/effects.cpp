/*
 * Turns lists of emitters into catalog templates. A plain effect only emits; a heavy one is
 * registered twice, in full and in a lighter form, and each copy carries a timer computed from its
 * own emitters. AddEffects then calls the families, which register their templates through these
 * helpers or directly.
 */
#include "content/effects/effects.h"

#include <algorithm>

#include "content/content.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "fx/effects/fx_self_destroy.h"
#include "fx/effects/particle_manager.h"

namespace Korvane::Vardelle {
namespace Fx {
namespace {

/// Half the particles and none of the light, whose large quads cost most.
Effect Lighter(Effect effect) {
    // With the light gone, the rest is halved, rounding up: a burst of 7 becomes 4 and one of 3
    // becomes 2, while 1 and 2 stay.
    std::erase_if(effect, [](const Emitter& emitter) { return emitter.additive; });
    for (Emitter& emitter : effect) {
        // One of a pair that flies both ways would take the direction between them.
        if (emitter.burst > 2) emitter.burst = (emitter.burst + 1) / 2;
        emitter.rate /= 2;
    }
    return effect;
}

// The time at which the last particle dies, taking the longest possible life. A burst delayed by
// 0.45 s with lives of 0.3 to 0.45 s gives 0.9. Looping isn't considered, so this suits only
// effects that end.
float LengthOf(const Effect& effect) {
    float length = 0;
    for (const Emitter& emitter : effect) {
        const float lastBirth = emitter.delay + (emitter.rate > 0 ? emitter.duration : 0);
        length = std::max(length, lastBirth + emitter.life.high);
    }
    return length;
}

void AddRecycledEffect(Catalog& catalog, std::string_view path, Effect effect) {
    // The template owns its copy of the effect, as it runs long after the caller's list is gone.
    catalog.AddTemplate(path, [effect = std::move(effect)](SceneObject& root) {
        Emit(root, effect);
        root.Add<FXSelfDestroy>().destroyTime = LengthOf(effect);
    });
}

}  // namespace

void Emit(SceneObject& object, const Effect& effect, int order) {
    object.SetLayer(RenderLayer::FX);
    for (const Emitter& emitter : effect) AddParticles(object, emitter, emitter.additive ? order - 1 : order);
}

void AddEffect(Catalog& catalog, std::string_view path, Effect effect) {
    catalog.AddTemplate(path, [effect = std::move(effect)](SceneObject& root) { Emit(root, effect); });
}

void AddHeavyEffect(Catalog& catalog, std::string_view path, const Effect& effect) {
    AddRecycledEffect(catalog, path, effect);
    // The light form's path is derived from the full one by ParticleManager, so the two names
    // can't drift apart.
    AddRecycledEffect(catalog, ParticleManager::LightFormOf(path), Lighter(effect));
}

}  // namespace Fx

void AddEffects(Catalog& catalog) {
    Fx::AddMatchEffects(catalog);
    Fx::AddSpecialEffects(catalog);
    Fx::AddRainbowEffects(catalog);
    Fx::AddComboEffects(catalog);
    Fx::AddObstacleEffects(catalog);
    Fx::AddMarkersAndTrails(catalog);
    Fx::AddBoosterAnimations(catalog);
    Fx::AddWords(catalog);
}

}  // namespace Korvane::Vardelle

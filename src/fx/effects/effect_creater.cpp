#include "fx/effects/effect_creater.h"

#include "engine/assets/asset.h"
#include "engine/scene/scene.h"
#include "fx/effects/particle_manager.h"

namespace Korvane::Vardelle {
namespace {

/// The background's bubbles, which a slow device does without.
constexpr std::string_view kDispensableEffect = "effect_bg_paopao";

}  // namespace

void EffectCreater::OnStart() {
    effect = Instantiate(prefab, Object());
    if (!effect) return;
    effect->SetLocalPosition({});
    if (prefab->Name() == kDispensableEffect) ParticleMgr::AddToLowPerformanceDisableList(effect);
}

}  // namespace Korvane::Vardelle

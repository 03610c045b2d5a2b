/*
 * Counts time and returns the effect to its pool once `destroyTime` is exceeded; a table gives the
 * seconds for the effects that `ParticleManager` equips with this component.
 */
#include "fx/effects/fx_self_destroy.h"

#include <utility>

#include "engine/core/time.h"
#include "fx/effects/particle_manager.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle {
namespace {

constexpr std::pair<std::string_view, float> selfDestroyMap[] = {
    {Configure::effect_xiaochu, 2},
    {Configure::effect_daoju_xiaochu, 2},
    {Configure::effect_jellyfish_glow, 3},
};

}  // namespace

std::optional<float> FXSelfDestroy::RecycleTimeOf(std::string_view effectPath) {
    for (const auto& [recycledPath, seconds] : selfDestroyMap) {
        if (recycledPath == effectPath) return seconds;
    }
    return std::nullopt;
}

void FXSelfDestroy::Update() {
    timer += Time::Delta();
    if (timer <= destroyTime) return;
    // The component stays on the pooled effect, so its next showing must count from zero.
    timer = 0;
    ParticleManager::Instance().RecycleParticle(path, Object());
}

}  // namespace Korvane::Vardelle

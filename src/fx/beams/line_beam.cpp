#include "fx/beams/line_beam.h"

#include <fmt/core.h>

#include "fx/effects/particle_manager.h"
#include "pieces/item_type.h"
#include "shell/config/paths/effect_paths.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kBeamSeconds = 2;

}  // namespace

void ShowLineBeam(Vec3 position, Line line, int color) {
    const std::string path =
        fmt::format("{}{}", Configure::effect_shuxiao1, std::clamp(color, 1, kColorCount) - 1);
    const Ref<SceneObject> beam =
        ParticleManager::Instance().SpawnParticle(path, position, nullptr, kBeamSeconds);
    if (beam && line == Line::Row) beam->SetLocalRotation(RotationZ(90));
}

}  // namespace Korvane::Vardelle

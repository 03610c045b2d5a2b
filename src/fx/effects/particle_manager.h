#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/string_map.h"
#include "fx/pool_queue.h"
#include "shell/prelude.h"

namespace engine {
class Template;
}

namespace Korvane::Vardelle {

enum class DevicePerformanceLevel;

/// Shows every particle effect by its asset path and ends it. The few that come in bursts are recycled.
/// On a slow device it takes the lighter forms and switches decoration off.
class ParticleManager final : public Component {
public:
    /// For `destroyAfter`: destroyed five seconds after the spawn.
    static constexpr float kDefaultLifetime = -1;
    /// For `destroyAfter`: the caller ends it.
    static constexpr float kKeep = -2;

    static ParticleManager& Instance();

    /// Shows an effect on the layer FX, at a world position or, with a parent, at a local one. It is
    /// destroyed after `destroyAfter` seconds, unless it carries an `FXSelfDestroy`, which recycles it.
    /// A path with no template is a fault and gives an empty handle.
    Ref<SceneObject> SpawnParticle(std::string_view path, Vec3 spawnPos, Ref<SceneObject> parent = nullptr,
                                   float destroyAfter = kDefaultLifetime);

    /// Keeps the effect, inactive, for the next spawn of `path`.
    void RecycleParticle(std::string_view path, SceneObject& go);

    /// The lighter form when that is wanted and exists, else the plain one; null when neither does.
    const Template* GetPrefabObject(std::string_view path) const;
    std::string GetSimplifyPrefabPath(std::string_view path) const;
    /// Where the lighter form of an effect is looked for.
    static std::string LightFormOf(std::string_view path);

    /// Deactivates `go`, for good, when the device is or becomes slow.
    void AddToLowPerformanceDisableList(Ref<SceneObject> go);

    void OnStart() override;

private:
    void OnPerformanceLevelChange(DevicePerformanceLevel level);

    bool useSimplifyVersion = false;
    StringMap<PoolQueue> goPools;
    std::vector<Ref<SceneObject>> lowPerformanceDisableList;
};

namespace ParticleMgr {

inline ParticleManager& GetInstance() {
    return ParticleManager::Instance();
}

inline void AddToLowPerformanceDisableList(Ref<SceneObject> go) {
    GetInstance().AddToLowPerformanceDisableList(go);
}

}  // namespace ParticleMgr
}  // namespace Korvane::Vardelle

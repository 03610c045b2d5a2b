/*
 * Spawns effects from a pool or a template, places and plays them, then arranges their end: a
 * delayed destruction, a return to the pool through `FXSelfDestroy`, or nothing when the caller
 * keeps them. Pools are keyed by the path that the caller asked for, while the template behind
 * that path depends on the device's performance level. A change of level therefore empties the
 * pools, whose instances may have the other form. Recycled effects wait as inactive children of
 * this object.
 */
#include "fx/effects/particle_manager.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "fx/effects/fx_self_destroy.h"
#include "shell/device/device_info.h"
#include "shell/events/messenger.h"
#include "shell/resources/res_mgr.h"
#include "shell/util/util.h"

namespace Korvane::Vardelle {
namespace {

constexpr float kDefaultLifetimeSeconds = 5;
constexpr std::string_view kPlainFolder = "/Common/";
constexpr std::string_view kLightFolder = "/simplify/";
constexpr std::string_view kLightSuffix = "_ld";

bool DeviceIsSlow() {
    return DeviceInfo::GetPerformanceLevel() == DevicePerformanceLevel::Low;
}

void ScheduleEnd(SceneObject& effect, std::string_view path, float destroyAfter) {
    if (const std::optional<float> recycleTime = FXSelfDestroy::RecycleTimeOf(path)) {
        effect.GetOrAdd<FXSelfDestroy>().destroyTime = *recycleTime;
    }
    // This also finds a recycler that the template brought along. Such an effect ignores
    // `destroyAfter`, even `kKeep`, since a delayed destruction would take it away from its pool.
    if (const Ref<FXSelfDestroy> recycler = effect.Get<FXSelfDestroy>()) {
        recycler->path = path;
    } else if (destroyAfter != ParticleManager::kKeep) {
        Destroy(effect,
                destroyAfter == ParticleManager::kDefaultLifetime ? kDefaultLifetimeSeconds : destroyAfter);
    }
}

}  // namespace

ParticleManager& ParticleManager::Instance() {
    return Service<ParticleManager>("ParticleManager");
}

void ParticleManager::OnStart() {
    const auto& levelChange = MessageEvents::Parameters::DevicePerformanceLevelChange;
    Messenger::AddListener(levelChange, this, &ParticleManager::OnPerformanceLevelChange);
    Messenger::MarkAsPermanent(levelChange);
    useSimplifyVersion = DeviceIsSlow();
}

Ref<SceneObject> ParticleManager::SpawnParticle(std::string_view path, Vec3 spawnPos, Ref<SceneObject> parent,
                                                float destroyAfter) {
    const auto pool = goPools.find(path);
    Ref<SceneObject> effect = pool == goPools.end() ? nullptr : TakeOldest(pool->second);
    // A path without a pool and a pool with nothing to give both lead to a new instance.
    if (!effect) effect = Instantiate(GetPrefabObject(path));
    if (!effect) {
        ReportFault("The effect \"{}\" is missing", path);
        return nullptr;
    }

    effect->SetParent(parent);
    // The position is relative to the parent, which must be set first.
    effect->SetLocalPosition(spawnPos);
    Util::SetLayerRecursively(*effect, RenderLayer::FX);
    // `RecycleParticle` left a pooled effect inactive, so it is woken before its particles play.
    effect->SetActive(true);
    PlayParticles(*effect);
    ScheduleEnd(*effect, path, destroyAfter);
    return effect;
}

void ParticleManager::RecycleParticle(std::string_view path, SceneObject& go) {
    go.SetActive(false);
    go.SetParent(Object());
    go.SetLocalRotation({});
    goPools[std::string{path}].emplace_back(go);
}

const Template* ParticleManager::GetPrefabObject(std::string_view path) const {
    ResMgr& resources = ResMgr::GetInstance();
    const Template* wanted = resources.LoadAssetSync(GetSimplifyPrefabPath(path));
    return wanted ? wanted : resources.LoadAssetSync(path);
}

std::string ParticleManager::GetSimplifyPrefabPath(std::string_view path) const {
    return useSimplifyVersion ? LightFormOf(path) : std::string{path};
}

std::string ParticleManager::LightFormOf(std::string_view path) {
    std::string result{path};
    if (path.find(kPlainFolder) == std::string_view::npos) return result;
    // "fx/Common/star" becomes "fx/simplify/star_ld". The search goes on behind the inserted
    // folder; a path without the plain folder has already been returned, with no suffix.
    for (std::size_t at = 0; (at = result.find(kPlainFolder, at)) != std::string::npos;
         at += kLightFolder.size()) {
        result.replace(at, kPlainFolder.size(), kLightFolder);
    }
    return result.append(kLightSuffix);
}

void ParticleManager::AddToLowPerformanceDisableList(Ref<SceneObject> go) {
    if (go && DeviceIsSlow()) go->SetActive(false);
    std::erase(lowPerformanceDisableList, nullptr);
    lowPerformanceDisableList.push_back(go);
}

void ParticleManager::OnPerformanceLevelChange(DevicePerformanceLevel level) {
    useSimplifyVersion = level == DevicePerformanceLevel::Low;
    if (useSimplifyVersion) {
        // The list is emptied as it is read: what is switched off here is not switched on again at
        // a faster level.
        for (const Ref<SceneObject>& decoration : std::exchange(lowPerformanceDisableList, {})) {
            if (decoration) decoration->SetActive(false);
        }
    }
    goPools.clear();
    // Clearing the pools drops only their handles; the instances are still children of this
    // object.
    for (const Ref<SceneObject>& recycled : Object().Children()) Destroy(recycled);
}

}  // namespace Korvane::Vardelle

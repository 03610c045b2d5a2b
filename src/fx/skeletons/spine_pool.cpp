/*
 * Lends out skeleton objects and takes them back, so that they are reused rather than made anew. A
 * skeleton is either queued under its path and skin or listed as in use. `GetSpine` moves it to
 * the list, and `SpinePoolObject::Recircle` brings it back through `RecircleSpine`.
 */
#include "fx/skeletons/spine_pool.h"

#include "engine/anim/skeletons/skeleton.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "fx/skeletons/spine_pool_object.h"
#include "shell/resources/res_mgr.h"

namespace Korvane::Vardelle {

Ref<SceneObject> SpinePool::GetSpine(std::string_view path, std::string_view skin,
                                     std::string_view animation) {
    Ref<SceneObject> spine = TakeOldest(pools[{std::string{path}, std::string{skin}}]);
    // A new one waits out of sight as well, until its caller has placed it.
    if (!spine) spine = Instantiate(ResMgr::GetInstance().LoadAssetSync(path), Object());
    if (!spine) {
        ReportFault("The skeleton \"{}\" is missing", path);
        return nullptr;
    }

    SpinePoolObject& tag = spine->GetOrAdd<SpinePoolObject>();
    tag.path = path;
    tag.skin = skin;
    tag.animPlaying = animation;
    // Without this, `Recircle` would take a reused skeleton for a parked one and ignore its
    // return.
    tag.inPool = false;
    Prepare(*spine, path);
    if (const Ref<Skeleton> skeleton = spine->Get<Skeleton>()) {
        skeleton->SetSkin(skin);
        skeleton->SetEnabled(true);
    }

    // Drops the handles of skeletons that were destroyed while in use.
    std::erase(listObjectUsing, nullptr);
    listObjectUsing.push_back(spine);
    return spine;
}

void SpinePool::RecircleSpine(SceneObject& spine, const PathAndSkin& key) {
    spine.SetParent(Object());
    spine.SetLocalPosition({});
    spine.SetRotation({});
    pools[key].emplace_back(spine);
    std::erase(listObjectUsing, Ref{spine});
}

void SpinePool::RecircleAllUsingSpineObject() {
    // A copy, because each return erases its entry from `listObjectUsing`.
    const std::vector<Ref<SceneObject>> newestFirst(listObjectUsing.rbegin(), listObjectUsing.rend());
    for (const Ref<SceneObject>& spine : newestFirst) {
        if (spine) spine->Get<SpinePoolObject>()->Recircle();
    }
}

void SpinePool::DestroyAll() {
    // At once: one that lived to the end of the frame could be returned and handed out again meanwhile.
    pools.clear();
    for (const Ref<SceneObject>& spine : Object().Children()) DestroyImmediate(spine);
    // These are the ones that their callers moved out from under the pool's object.
    for (const Ref<SceneObject>& spine : std::exchange(listObjectUsing, {})) DestroyImmediate(spine);
}

}  // namespace Korvane::Vardelle

/*
 * Returns a skeleton to the pool that serves its path, under the path and skin that the tag was
 * given when it was handed out. The `inPool` flag makes a repeated return do nothing until
 * `SpinePool::GetSpine` clears it.
 */
#include "fx/skeletons/spine_pool_object.h"

#include "engine/anim/skeletons/skeleton.h"
#include "fx/skeletons/spine_manager.h"
#include "fx/skeletons/sprite_spine_manager.h"

namespace Korvane::Vardelle {
namespace {

// Decides by path alone, so the tag need not remember its pool.
SpinePool& PoolOf(std::string_view path) {
    if (SpriteSpineManager::Serves(path)) return SpriteSpineManager::Instance();
    return SpineManager::Instance();
}

}  // namespace

void SpinePoolObject::Recircle() {
    const Ref<Skeleton> skeleton = Object().Get<Skeleton>();
    if (inPool || !skeleton) return;
    inPool = true;
    // A return that is still pending must not take it from its next user.
    CancelCalls(&SpinePoolObject::Recircle);
    skeleton->ClearTracks();
    skeleton->SetEnabled(false);
    Object().SetName(skin);
    PoolOf(path).RecircleSpine(Object(), {path, skin});
}

void SpinePoolObject::SetAnimation(std::string_view animName, bool loop) {
    Object().Get<Skeleton>()->Play(animName, loop);
}

}  // namespace Korvane::Vardelle

#pragma once

#include <deque>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The objects of one kind that wait in a pool, oldest first.
using PoolQueue = std::deque<Ref<SceneObject>>;

/// Takes the oldest out, or gives an empty handle. Those that a former user has destroyed since are dropped.
inline Ref<SceneObject> TakeOldest(PoolQueue& queue) {
    Ref<SceneObject> object;
    for (; !object && !queue.empty(); queue.pop_front()) object = queue.front();
    return object;
}

}  // namespace Korvane::Vardelle

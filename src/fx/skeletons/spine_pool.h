#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fx/pool_queue.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// A pool of skeleton objects by template path and skin, kept for the whole run. A returned skeleton stays
/// active: it is parked under the pool's object, far out of sight, with its animation switched off.
class SpinePool : public Component {
public:
    /// An object of that template and skin: the one parked longest, or else a new one. The caller parents
    /// and places it, starts its animations, and returns it with `SpinePoolObject::Recircle`. A path with no
    /// template is a fault and gives an empty handle.
    Ref<SceneObject> GetSpine(std::string_view path, std::string_view skin, std::string_view animation);

    /// Returns every skeleton that was handed out.
    void RecircleAllUsingSpineObject();

    void OnCreate() override { Object().SetPosition(parkingPosition); }

protected:
    explicit SpinePool(Vec3 parkingPosition) : parkingPosition(parkingPosition) {}

    /// Destroys the parked skeletons and those in use.
    void DestroyAll();

    /// Readies a skeleton that is being handed out.
    virtual void Prepare(SceneObject& /*spine*/, std::string_view /*path*/) {}

private:
    friend class SpinePoolObject;

    using PathAndSkin = std::pair<std::string, std::string>;

    void RecircleSpine(SceneObject& spine, const PathAndSkin& key);

    Vec3 parkingPosition;
    std::map<PathAndSkin, PoolQueue> pools;
    std::vector<Ref<SceneObject>> listObjectUsing;
};

}  // namespace Korvane::Vardelle

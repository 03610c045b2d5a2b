#pragma once

#include <string>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Pins its object to a bone of a skeleton in the world or in the interface. The object is scaled to
/// nothing until it is first placed, and stays where it is once the skeleton is gone.
class AttachToSpineBone final : public Component {
public:
    void Set(Ref<SceneObject> spine, std::string bone);

    void OnCreate() override { Object().SetLocalScale(0); }
    /// Late, so that it follows the pose that is drawn in this frame.
    void LateUpdate() override;

private:
    Ref<SceneObject> goSpine;
    std::string boneName;
};

}  // namespace Korvane::Vardelle

#pragma once

#include "shell/prelude.h"

namespace engine {
class Template;
}

namespace Korvane::Vardelle {

/// Puts a decorative effect under its object when it starts.
class EffectCreater final : public Component {
public:
    const Template* prefab = nullptr;
    Ref<SceneObject> effect;

    void OnStart() override;
};

}  // namespace Korvane::Vardelle

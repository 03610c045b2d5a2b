#pragma once

#include "shell/prelude.h"

namespace engine {
class Renderer;
}

namespace Korvane::Vardelle {

/// Scrolls the picture of its object's renderer, from a random place.
class UVMove final : public Component {
public:
    bool Run = true;
    bool horizontal = true;
    bool vertical = true;
    /// Parts of the picture for each frame.
    float horizontalSpeed = 0.01f;
    float verticalSpeed = 0.01f;

    void OnStart() override;
    void Update() override;

private:
    Ref<Renderer> renderer;
};

}  // namespace Korvane::Vardelle

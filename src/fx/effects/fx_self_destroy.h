#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Hands its effect back to the `ParticleManager` after a fixed time.
class FXSelfDestroy final : public Component {
public:
    /// The recycle time of the effects that get this component when they are spawned.
    static std::optional<float> RecycleTimeOf(std::string_view effectPath);

    /// The path that the effect was last spawned with.
    std::string path;
    float destroyTime = 5;

    void Update() override;

private:
    float timer = 0;
};

}  // namespace Korvane::Vardelle

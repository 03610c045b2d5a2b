#pragma once

#include <string>
#include <string_view>

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// Tags a pooled skeleton with what it was made from, and takes it back to its pool.
class SpinePoolObject final : public Component {
public:
    std::string path;
    std::string skin;
    /// The animation that it was asked for with. The caller starts it.
    std::string animPlaying;
    bool inPool = false;

    /// Parks the object in its pool. Does nothing when it is parked already or has no skeleton.
    void Recircle();

    void SetAnimation(std::string_view animName, bool loop);
};

}  // namespace Korvane::Vardelle

#pragma once

#include "engine/core/per_game.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class SmallLevelPage final : public Component {
public:
    /// The chapter that is being played.
    static int BigLevelIndex() { return PerGame<Statics>().bigLevelIndex; }

private:
    struct Statics {
        int bigLevelIndex = 0;
    };
};

}  // namespace Korvane::Vardelle

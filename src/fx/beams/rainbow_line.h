#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

/// The beam that a rainbow shoots at a piece.
class RainbowLine final : public Component {
public:
    Vec3 StartPos;
    Vec3 EndPos;

    void StartMove(float delay);
};

}  // namespace Korvane::Vardelle

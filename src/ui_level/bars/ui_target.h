#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UITarget final : public Component {
public:
    void Init();
    void UpdateTargetAmount();
};

}  // namespace Korvane::Vardelle

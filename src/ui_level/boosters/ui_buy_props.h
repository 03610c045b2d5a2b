#pragma once

#include "board/core/booster_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UIBuyProps final : public Component {
public:
    void Show(BoosterType type);
};

}  // namespace Korvane::Vardelle

#pragma once

#include "board/core/booster_type.h"
#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UIBoosterItem final : public Component {
public:
    void Select();
    void Deselect();
    void RefreshView();

    BoosterType boosterType = BoosterType::None;
};

}  // namespace Korvane::Vardelle

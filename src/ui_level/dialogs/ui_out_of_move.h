#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UIOutOfMove final : public Component {
public:
    void ShowNoMoreTime();
};

}  // namespace Korvane::Vardelle

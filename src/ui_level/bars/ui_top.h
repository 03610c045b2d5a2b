#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UITop final : public Component {
public:
    void UpdateTime(int seconds);
};

}  // namespace Korvane::Vardelle

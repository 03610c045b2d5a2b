#pragma once

#include "shell/prelude.h"

namespace Korvane::Vardelle {

class UIPause final : public Component {
public:
    void Show();

    bool isShow = false;
};

}  // namespace Korvane::Vardelle
